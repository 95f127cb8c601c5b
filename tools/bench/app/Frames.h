#pragma once

#include "bench/Figures.h"

#include <QQuickWindow>

namespace tirvo::bench {

/// Runs the event loop until the window has drawn and flushed whatever has changed.
void drawFrame(QQuickWindow& window);

/// The yardstick of frames: a plain window with one picture of its own size, turned in perspective.
class TurnedPicture
{
public:
    explicit TurnedPicture(QSize size);

    /// The times of a few frames, each at another angle.
    Samples swing();

private:
    class Item;

    QQuickWindow m_window;
    Item* m_item;
};

} // namespace tirvo::bench
