#pragma once

#include "display/StageWindow.h"

namespace tirvo {

/// A stage's window that is never shown and draws only when it is grabbed, yet has the keyboard.
class UnseenWindow : public StageWindow
{
public:
    explicit UnseenWindow(Stage& stage);

    /// Lets the views lay themselves out, as they would before being drawn.
    void layOut();
    void strike(int key, const QString& text = {});
};

} // namespace tirvo
