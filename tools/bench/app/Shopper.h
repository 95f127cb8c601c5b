#pragma once

#include "app/CoreRoom.h"
#include "bench/Figures.h"

class QQuickWindow;

namespace tirvo::bench {

/// Uses the app in its real window. A move that doesn't have its effect
/// ends the program, so that no figure is taken of the wrong thing.
class Shopper
{
public:
    enum class Drawing { EveryFrame, OnlyAtRest };

    Shopper(CoreRoom& core, QQuickWindow& window) : m_core(core), m_window(window) {}

    /// Lets the app run by itself, in real time. Gives the frames that it drew.
    int watch(int milliseconds);
    void watchUntilCardRests();

    /// From now on the clock moves only as frames are played, so none is skipped or waited for.
    void takeOverClock();
    /// The time of each frame: the app's own work, drawing and flushing.
    Samples play(int frames);

    void open(ScreenId screen, Drawing drawing = Drawing::OnlyAtRest);
    void visitEveryScreen(Drawing drawing);
    void tap(const QString& path);
    /// Drags that list up or down by `distance` stage pixels, and lets it glide.
    Samples flick(const QString& path, double distance);

    /// Opens the orders with so many of them. Gives the time from reading them to their first
    /// frame.
    double openOrders(int count);

    CoreRoom& core() const { return m_core; }
    QQuickWindow& window() const { return m_window; }

private:
    void awaitWork() const;
    void settle(Drawing drawing);

    CoreRoom& m_core;
    QQuickWindow& m_window;
};

/// Tells the server that the phone is the main sample member's, before the app starts.
void logIn(const Phone& phone, const Settings& settings);
/// Ends the program unless `that` is so.
void expect(bool so, const QString& that);

} // namespace tirvo::bench
