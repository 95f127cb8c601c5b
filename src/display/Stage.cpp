/*
 * Joins the ticker, the scene and two holders into one stage, and passes most calls on to the
 * scene. The root item and the overlay both have the stage's size, so the constructor and resize()
 * set the two together. The content holder is given none.
 */
#include "display/Stage.h"

#include "display/ClipItem.h"
#include "display/GradualView.h"
#include "display/Scene.h"

#include <QtMath>

namespace tirvo {

Stage::Stage(QSizeF size)
    : m_scene(std::make_unique<Scene>(m_ticker)), m_content(makeHolder()), m_overlay(makeHolder())
{
    item()->setSize(size);
    m_overlay.item()->setSize(size);
    clipOf(item()).add(m_content);
    clipOf(item()).add(m_overlay);
}

Stage::~Stage() = default;

Clip Stage::make(const QString& name)
{
    return m_scene->make(name);
}

void Stage::makeGradually(const QString& name, std::function<void(const Clip&)> made)
{
    m_gradual = std::make_unique<GradualView>(*m_scene, m_ticker, name, std::move(made));
}

Clip Stage::makeHolder()
{
    return m_scene->adopt(new ClipItem);
}

Clip Stage::clipOf(QQuickItem* item)
{
    return m_scene->clipOf(item);
}

QSizeF Stage::size() const
{
    return item()->size();
}

void Stage::resize(QSizeF size)
{
    if (size == this->size() || size.isEmpty())
        return;
    item()->setSize(size);
    m_overlay.item()->setSize(size);
    m_scene->scheduleTidying();
    // This comes last, so that listeners find the new sizes in place.
    resized.notify();
}

double Stage::zoom() const
{
    return item()->scale();
}

void Stage::setPerspective(double fieldOfView, QPointF centre)
{
    // The field of view must lie between 0 and 180 degrees. With centre.x() at 540, 90 degrees
    // gives a distance of 540, and 60 degrees about 935.
    m_scene->setEye({centre, centre.x() / qTan(qDegreesToRadians(fieldOfView / 2))});
}

Input& Stage::input()
{
    return m_scene->input();
}

QQuickItem* Stage::item() const
{
    return m_scene->root();
}

} // namespace tirvo
