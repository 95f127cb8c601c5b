#pragma once

#include "app/AppRoot.h"
#include "app/CoreRoom.h"
#include "support/AppTest.h"

namespace tirvo {

/// A running app, and over it a holder named "host" for the views that no screen creates.
class HostTest : public AppTest
{
protected:
    HostTest()
    {
        startAsMember();
        host = stage().makeHolder();
        host.setName("host");
        core().root.add(host);
        server.forgetRequests();
        app().events();
    }

    CoreRoom& core() { return app().root().core(); }
    Stage& stage() { return app().stage(); }

    Clip host;
};

} // namespace tirvo
