/*
 * Owns the items and their nodes, makes views from the QML files in the resources, and renews what
 * depends on place just before a frame. make() loads a view by name, adopt() puts it under the
 * root's ownership, and nodeOf() gives an item the same node for as long as it lives.
 * scheduleTidying() polishes the root, whose updatePolish() calls tidy(), so that many requests
 * before a frame end in one pass.
 */
#include "display/Scene.h"

#include "display/ClipItem.h"
#include "display/PictureItem.h"

#include <QDirIterator>

// Written by the build. Calling it keeps the linker from dropping this library's QML types.
void qml_register_types_Tirvo_Display();

namespace tirvo {
namespace {

constexpr char ViewFolder[] = ":/views";

class RootItem : public QQuickItem
{
public:
    explicit RootItem(Scene& scene) : m_scene(scene) { setTransformOrigin(TopLeft); }

protected:
    void updatePolish() override { m_scene.tidy(); }

private:
    Scene& m_scene;
};

QHash<QString, QUrl> libraryViews()
{
    QHash<QString, QUrl> views;
    for (QDirIterator files(ViewFolder, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QFileInfo file = files.nextFileInfo();
        const QString name = file.baseName().toLower();
        Q_ASSERT_X(!views.contains(name), qPrintable(name), "two views share this name");
        // The file ":/views/a/Foo.qml" becomes "qrc:/views/a/Foo.qml" under the key "foo".
        views[name] = QUrl("qrc" + file.filePath());
    }
    return views;
}

} // namespace

Scene::Scene(Ticker& ticker)
    : m_animator(ticker), m_library(libraryViews()), m_root(std::make_unique<RootItem>(*this))
{
    qml_register_types_Tirvo_Display();
    addImportPath(ViewFolder);
}

Scene::~Scene()
{
    // Items that say they are hidden as they die must not wake the animator.
    m_root->setVisible(false);
    // Done while the other members still exist, since dying items reach into m_nodes and
    // m_pictures. reset() clears the pointer before it deletes, which scheduleTidying() relies on.
    m_root.reset();
}

Scene& Scene::of(const QQuickItem* item)
{
    // The cast is unchecked: it holds only for an item whose QML engine is a Scene.
    return *static_cast<Scene*>(qmlEngine(item));
}

Node& Scene::nodeOf(QQuickItem* item)
{
    auto& node = m_nodes[item];
    if (!node) {
        node = std::make_shared<Node>(*this, item);
        // An item made later at the same address must get a node of its own, so the entry leaves
        // the map with its item. Whoever still shares the old node sees it marked as removed.
        connect(item, &QObject::destroyed, this,
                [this, item] { m_nodes.extract(item).mapped()->removed = true; });
    }
    return *node;
}

QUrl Scene::urlOf(const QString& name) const
{
    const auto found = m_library.find(name.toLower());
    if (found == m_library.end())
        qFatal("There is no view named %s", qPrintable(name));
    return *found;
}

Clip Scene::make(const QString& name)
{
    QQmlComponent& component = m_components.try_emplace(name, this, urlOf(name)).first->second;
    auto* item = qobject_cast<QQuickItem*>(component.create());
    if (!item)
        qFatal("%s", qPrintable(component.errorString()));
    return adopt(item);
}

Clip Scene::adopt(QQuickItem* item)
{
    // This is ownership, not place: the item is drawn nowhere until it also gets a parent item.
    item->setParent(m_root.get());
    return clipOf(item);
}

Scene::Eye Scene::eyeFor(const QQuickItem* item)
{
    // Only the parents' places and scales count: each turned clip is projected on its own.
    QPointF origin = item->position();
    double scale = 1;
    for (QQuickItem* up = item->parentItem(); up && up != root(); up = up->parentItem()) {
        const double factor = nodeOf(up).value(Node::Property::ScaleX);
        origin = origin * factor + up->position();
        scale *= factor;
    }
    if (qFuzzyIsNull(scale))
        return {{}, m_eye.distance};
    // An item at (10, 0) in a parent at (100, 50) scaled by 2 has its origin at (120, 50). An eye
    // at (220, 50) and distance 1000 then becomes (50, 0) and 500.
    return {(m_eye.centre - origin) / scale, m_eye.distance / scale};
}

void Scene::keepProjected(Node& node)
{
    if (!m_projected.contains(node.handle()))
        m_projected += node.handle();
}

void Scene::scheduleTidying()
{
    // There is none while the scene ends.
    if (m_root)
        m_root->polish();
}

void Scene::tidy()
{
    m_projected.removeIf(
        [this](const Clip& clip) { return !clip || !nodeOf(clip.item()).turned(); });
    for (const Clip& clip : std::as_const(m_projected))
        nodeOf(clip.item()).project();

    m_culledHolders.removeAll(nullptr);
    for (QQuickItem* holder : std::as_const(m_culledHolders)) {
        if (holder->isVisible())
            cull(holder);
    }

    for (PictureItem* picture : std::as_const(m_pictures))
        picture->fit();
}

void Scene::cull(QQuickItem* holder)
{
    const double margin = Margin * root()->height();
    // On a stage 1000 high, with a holder neither moved nor scaled, rows that touch the span from
    // -200 to 1200 stay.
    const QRectF view =
        holder->mapRectFromItem(root(), root()->boundingRect().adjusted(0, -margin, 0, margin));
    for (QQuickItem* row : holder->childItems()) {
        Node& node = nodeOf(row);
        if (node.clip && node.clip->growing()) {
            node.setCulled(false);
            continue;
        }
        if (!node.rowBounds)
            node.rowBounds = node.bounds();
        node.setCulled(row->y() + node.rowBounds->bottom() < view.top() ||
                       row->y() + node.rowBounds->top() > view.bottom());
    }
}

} // namespace tirvo
