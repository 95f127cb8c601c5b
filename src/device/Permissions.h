#pragma once

#include <QStringList>

#include <functional>

namespace tirvo {

enum class Access { NotAsked, Granted, Denied };

/// The runtime permissions that the user grants or refuses.
class Permissions
{
public:
    virtual ~Permissions() = default;

    virtual bool supported() const = 0;
    virtual bool granted(const QStringList& names) const = 0;
    virtual void request(const QStringList& names) = 0;

    virtual Access locationAccess() const = 0;
    /// `changed`, which may be empty, runs when the user has changed the access.
    virtual void requestLocationAccess(std::function<void()> changed) = 0;
};

} // namespace tirvo
