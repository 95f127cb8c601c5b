#pragma once

#include "core/Caches.h"
#include "core/Haptics.h"
#include "core/Language.h"
#include "core/Metrics.h"
#include "core/Navigation.h"
#include "core/Network.h"
#include "core/Operations.h"
#include "core/Server.h"
#include "core/Touch.h"

namespace tirvo {

/// What every screen needs for its life cycle. Anything more, a screen asks for by itself.
struct ScreenKit
{
    Stage& stage;
    const Metrics& metrics;
    const Language& language;
    const Haptics& haptics;
    Touch& touch;
    Navigation& navigation;
    Network& network;
    Server& server;
    Caches& caches;
    Operations& operations;
};

} // namespace tirvo
