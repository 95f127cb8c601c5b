/*
 * Shows a stage in a window at a given zoom and turns window events into the stage's input. Mouse
 * and touch events end in event() and don't reach Qt Quick's own delivery; takeMouse() and
 * takeTouch() make them press, move and release one pointer in stage positions. Size passes both
 * ways, from resizeStage() to the window and from resizeEvent() to the stage. m_span holds the
 * last distance between two fingers, and is 0 before a pinch.
 */
#include "display/StageWindow.h"

#include "display/Stage.h"

#include <QQuickItem>
#include <private/qquickwindow_p.h>
#include <private/qsgabstractsoftwarerenderer_p.h>

namespace tirvo {

StageWindow::StageWindow(Stage& stage, double zoom) : m_stage(stage), m_zoom(zoom)
{
    stage.item()->setParentItem(contentItem());
    stage.item()->setScale(zoom);
    resize(sizeFor(stage.size()));
    // With a threaded render loop the signal comes from the render thread while the main thread is
    // held, so a queued call would come too late for this frame.
    connect(this, &QQuickWindow::beforeSynchronizing, this, &StageWindow::redrawWhole,
            Qt::DirectConnection);
}

/// Left to redraw only what has changed, the software renderer fails to erase an item that moves
/// wholly under an opaque one in a single frame.
void StageWindow::redrawWhole()
{
    const QQuickWindowPrivate& inside = *QQuickWindowPrivate::get(this);
    // Whatever is tidied just before a frame asks for one more, in which nothing has changed.
    if (!inside.dirtyItemList || !inside.renderer)
        return;
    if (rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        static_cast<QSGAbstractSoftwareRenderer*>(inside.renderer)->markDirty();
}

void StageWindow::resizeStage(QSizeF size)
{
    m_stage.resize(size);
    // The stage goes first, so that the resize event finds the window matching it and doesn't put
    // a rounded size in its place.
    resize(sizeFor(size));
}

bool StageWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        takeMouse(*static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonDblClick:
        // Qt also sends the second press as an ordinary one, so acting on this event would press
        // twice.
        return true;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        takeTouch(*static_cast<QTouchEvent*>(event));
        return true;
    default:
        return QQuickWindow::event(event);
    }
}

void StageWindow::resizeEvent(QResizeEvent* event)
{
    QQuickWindow::resizeEvent(event);
    // A window size that is only the stage's, rounded, leaves the stage as it is.
    if (size() != sizeFor(m_stage.size()))
        m_stage.resize((QSizeF(size()) / m_zoom).toSize());
}

void StageWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        QQuickWindow::keyPressEvent(event);
    else if (!event->isAutoRepeat())
        m_stage.input().enter();
}

void StageWindow::wheelEvent(QWheelEvent* event)
{
    m_stage.input().wheel(toStage(event->position()), notchesOf(*event));
}

double StageWindow::notchesOf(const QWheelEvent& event)
{
    // A delta of 240 gives 2, and a touchpad's 30 gives 0.25, which whole-number division would
    // lose.
    return event.angleDelta().y() / double(QWheelEvent::DefaultDeltasPerStep);
}

void StageWindow::takeMouse(const QMouseEvent& event)
{
    const QPointF position = toStage(event.position());
    if (event.type() == QEvent::MouseMove && event.buttons().testFlag(Qt::LeftButton))
        m_stage.input().move(position);
    else if (event.type() == QEvent::MouseButtonPress && event.button() == Qt::LeftButton)
        m_stage.input().press(position);
    else if (event.type() == QEvent::MouseButtonRelease && event.button() == Qt::LeftButton)
        m_stage.input().release(position);
}

void StageWindow::takeTouch(const QTouchEvent& event)
{
    Input& input = m_stage.input();
    const QList<QEventPoint>& fingers = event.points();
    if (event.type() == QEvent::TouchBegin) {
        input.press(toStage(fingers.first().position()));
    } else if (event.type() != QEvent::TouchUpdate) {
        // Released where the pointer last was, since a pinch moves the fingers without moving the
        // pointer.
        input.release(input.pointer());
        if (std::exchange(m_span, 0) > 0)
            input.pinched.notify(1, Input::PinchPhase::Ended);
    } else if (fingers.size() > 1) {
        takePinch(fingers);
    } else if (m_span == 0) {
        // Once a pinch has set the span, a finger left on its own doesn't move the pointer for the
        // rest of the touch.
        input.move(toStage(fingers.first().position()));
    }
}

void StageWindow::takePinch(const QList<QEventPoint>& fingers)
{
    const double span = QLineF(fingers[0].position(), fingers[1].position()).length();
    // The factor is from one event to the next: spans of 100, 110 and 121 give 1.1 twice. The
    // first span is only stored.
    if (m_span > 0 && span > 0)
        m_stage.input().pinched.notify(span / m_span, Input::PinchPhase::Moving);
    m_span = span;
}

} // namespace tirvo
