#pragma once

#include "core/Settings.h"
#include "device/Phone.h"
#include "display/Stage.h"

namespace tirvo {

/// The whole app: it owns every screen, panel and service, and wires them together.
class AppRoot
{
public:
    AppRoot(const Settings&, const Phone&, Stage&) {}

    void AppStart() {}
};

} // namespace tirvo
