/*
 * Hosts the stage in a desktop window and turns mouse and keyboard into what a phone would feel.
 * Pointer moves are reported as a place relative to the window, Ctrl+R swaps the stage's sides,
 * and Ctrl+wheel sends pinches to the stage's input. Events are otherwise left to StageWindow.
 */
#include "device/desktop/PhoneWindow.h"

#include "display/Stage.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace tirvo {
namespace {

/// Leaves room for the title bar.
constexpr double ScreenShare = 0.92;
constexpr double PinchANotch = 1.15;
constexpr int PinchPause = 250;

/// The zoom at which the stage fits the screen, upright and turned.
double fittingZoom(QSizeF stage)
{
    // The stage's longer side is measured against the screen's shorter one, so turning needs no
    // new zoom. A stage of 1080 by 1920 on 1920 by 1040 has room for 956.8, a zoom of 0.4983,
    // which the rounding brings to 538 / 1080.
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    const double room = ScreenShare * std::min(screen.width(), screen.height());
    const double zoom = std::min(1.0, room / std::max(stage.width(), stage.height()));
    // Whole pixels, or the window's own colour would show along two edges.
    return std::floor(stage.width() * zoom) / stage.width();
}

bool hasGpu()
{
    // Device nodes count as system files for QDir, so without that filter the list would be empty.
    return !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty() ||
           QFile::exists("/dev/nvidiactl");
}

} // namespace

PhoneWindow::PhoneWindow(Stage& stage, std::function<void(QPointF)> pointed)
    : StageWindow(stage, fittingZoom(stage.size())), m_stage(stage), m_pointed(std::move(pointed)),
      m_pacer(stage.ticker()), m_pinchEnd(stage.ticker())
{
    setTitle("Tirvo");
    // The same minimum both ways holds for the stage upright and turned.
    const int shortestSide = std::min(width(), height()) / 2;
    setMinimumSize({shortestSide, shortestSide});
}

void PhoneWindow::chooseRenderer()
{
    // A backend named in the environment wins over this choice.
    if (!hasGpu() && qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        setGraphicsApi(QSGRendererInterface::Software);
}

bool PhoneWindow::event(QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        const QPointF place = static_cast<QMouseEvent*>(event)->position();
        // The left or top edge gives -1, the middle 0 and the far edge 1. The event still goes on
        // to the stage below.
        m_pointed({2 * place.x() / width() - 1, 2 * place.y() / height() - 1});
    }
    return StageWindow::event(event);
}

void PhoneWindow::keyPressEvent(QKeyEvent* event)
{
    // The modifiers must match exactly, so Ctrl+Shift+R goes to the stage. Repeats of a held
    // Ctrl+R are swallowed, or the window would keep turning.
    if (event->keyCombination() != (Qt::ControlModifier | Qt::Key_R))
        StageWindow::keyPressEvent(event);
    else if (!event->isAutoRepeat())
        resizeStage(m_stage.size().transposed());
}

void PhoneWindow::wheelEvent(QWheelEvent* event)
{
    if (!event->modifiers().testFlag(Qt::ControlModifier))
        return StageWindow::wheelEvent(event);

    Input& input = m_stage.input();
    // Notches multiply: two forward give 1.15 * 1.15 = 1.3225, and two back give the inverse.
    input.pinched.notify(std::pow(PinchANotch, notchesOf(*event)), Input::PinchPhase::Moving);
    // A wheel has no release, so a timer ends the pinch. Its last factor of 1 leaves the zoom
    // alone.
    m_pinchEnd.after(PinchPause, [&input] { input.pinched.notify(1, Input::PinchPhase::Ended); });
}

} // namespace tirvo
