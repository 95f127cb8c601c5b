#pragma once

#include <QString>

#include <stdexcept>

namespace tirvo {

/// A script asked for something that can't be done, such as a tap on a view that isn't there.
class ScriptError : public std::runtime_error
{
public:
    explicit ScriptError(const QString& why) : std::runtime_error(why.toStdString()) {}
};

} // namespace tirvo
