#pragma once

#include <QString>

#include <optional>

namespace tirvo {

/// Decodes the backslash escapes of a JSON string; any other keeps its backslash. A "\u" without
/// four hexadecimal digits gives nothing.
std::optional<QString> unescapeString(const QString& input);

} // namespace tirvo
