#pragma once

#include "device/Storage.h"

namespace tirvo {

/// This installation's 16 hexadecimal digits, drawn at random on the first run. They lie beside the
/// app's own folder, so that they survive a log-out.
QString deviceId(Storage& privateStorage);

} // namespace tirvo
