/*
 * Tells bindings of a new frame or phase only when the value differs, and starts culling and
 * looping once QML has set the properties.
 */
#include "display/ClipItem.h"

#include "display/Scene.h"

namespace tirvo {

void ClipItem::setFrame(int frame)
{
    if (std::exchange(m_frame, frame) != frame)
        Q_EMIT frameChanged();
}

void ClipItem::setPhase(double phase)
{
    if (std::exchange(m_phase, phase) != phase)
        Q_EMIT phaseChanged();
}

void ClipItem::componentComplete()
{
    QQuickItem::componentComplete();
    if (m_culling)
        Scene::of(this).keepCulled(this);
    if (m_looping) {
        Q_ASSERT(m_frames > 0);
        // With 4 frames, played values 3, 4 and 5 show frames 4, 1 and 2.
        Scene::of(this).animator().loopWhileSeen(
            this, [this](qint64 played) { setFrame(int(played % m_frames) + 1); });
    }
}

} // namespace tirvo
