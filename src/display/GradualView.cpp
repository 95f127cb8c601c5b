/*
 * Builds a QML view without holding up the stage: each tick checks whether the component has
 * loaded, then gives its incubator a slice of time, and at last hands the finished clip to the
 * callback.
 */
#include "display/GradualView.h"

#include "display/Scene.h"

namespace tirvo {
namespace {

constexpr int MillisecondsAFrame = 11;

} // namespace

GradualView::GradualView(Scene& scene, Ticker& ticker, const QString& name,
                         std::function<void(const Clip&)> made)
    : m_scene(scene), m_made(std::move(made)),
      m_component(&scene, scene.urlOf(name), QQmlComponent::Asynchronous), m_steps(ticker)
{
    scene.setIncubationController(&m_controller);
    m_steps.everyFrame([this] { step(); });
}

void GradualView::step()
{
    if (m_component.isError() || m_incubator.isError())
        qFatal("%s", qPrintable(QDebug::toString(m_component.errors() + m_incubator.errors())));

    if (m_incubator.isReady()) {
        // Stopped before the callback runs, so that the view is handed over once.
        m_steps.stop();
        m_made(m_scene.adopt(qobject_cast<QQuickItem*>(m_incubator.object())));
    } else if (m_component.isReady()) {
        // Null only until create() is called, which must happen once.
        if (m_incubator.isNull())
            m_component.create(m_incubator);
        m_controller.incubateFor(MillisecondsAFrame);
    }
}

} // namespace tirvo
