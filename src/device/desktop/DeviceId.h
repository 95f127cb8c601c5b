#pragma once

#include "device/Storage.h"

namespace tirvo {

/// This installation's 16 hexadecimal digits, drawn at random on the first run. They lie beside the
/// app's own folder, so that they survive a log-out. One is made only where there is none, and
/// kept: nothing when the one there cannot be read, or a new one cannot be stored, as the server
/// knows the member by it, and another would strand them there.
std::optional<QString> deviceId(Storage& privateStorage);

/// Why a start stops without one.
inline const QString UnreadableDeviceId =
    "TIRVO_HOME's device id cannot be read or stored, and is never replaced.";

} // namespace tirvo
