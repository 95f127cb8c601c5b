#pragma once

#include "drive/SeenTexts.h"
#include "support/AppTest.h"

namespace tirvo {

/// A phone with no app on it, for the things that it shows by itself.
class SheetTest : public AppTest
{
protected:
    Stage& stage() { return app().stage(); }
    Clip top() { return stage().overlay().children().value(stage().overlay().childCount() - 1); }

    void tapAt(QPointF position)
    {
        app().press(position);
        app().release(position);
        net();
    }

    /// Taps a child of what the phone opened last.
    void tapPart(const QString& path) { tapAt(top()[path].stageRect().center()); }
    bool reads(const QString& text) { return app().texts().contains(text); }
};

} // namespace tirvo
