#pragma once

#include "display/Text.h"
#include "support/AppTest.h"

namespace tirvo {

/// A bare stage with no app on it, for views written out in the test.
class StageTest : public AppTest
{
protected:
    /// Puts a `Clip` with this QML body on the stage.
    Clip show(const QString& body);

    Stage& stage() { return app().stage(); }
    Input& input() { return stage().input(); }
};

} // namespace tirvo
