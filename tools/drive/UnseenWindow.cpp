/*
 * Gives a window that is never shown the focus and keys that a platform would: the constructor
 * creates and activates it, and strike sends each key's press and release straight to it.
 */
#include "drive/UnseenWindow.h"

#include <QCoreApplication>
#include <private/qquickwindow_p.h>
#include <qpa/qwindowsysteminterface.h>

namespace tirvo {

UnseenWindow::UnseenWindow(Stage& stage) : StageWindow(stage, 1)
{
    create();
    QWindowSystemInterface::handleWindowActivated(this, Qt::ActiveWindowFocusReason);
    // Has the activation handled before the constructor returns.
    QWindowSystemInterface::flushWindowSystemEvents();
}

void UnseenWindow::layOut()
{
    QQuickWindowPrivate::get(this)->polishItems();
}

void UnseenWindow::strike(int key, const QString& text)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(this, &event);
    }
}

} // namespace tirvo
