#pragma once

#include "display/Animator.h"
#include "display/Input.h"
#include "display/Worker.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <unordered_map>

namespace tirvo {

class PictureItem;

/// The inside of the stage: the QML engine, the items, and the nodes that go with them.
class Scene : public QQmlEngine
{
public:
    /// Where the viewer's eye is, in the units of an item's parent and from the item's origin.
    struct Eye
    {
        QPointF centre;
        double distance;
    };

    explicit Scene(Ticker& ticker);
    ~Scene() override;

    static Scene& of(const QQuickItem* item);

    QQuickItem* root() const { return m_root.get(); }
    Animator& animator() { return m_animator; }
    Input& input() { return m_input; }
    /// For pixels that are about to be seen, which must not wait behind the app's slow work.
    Worker& fitter() { return m_fitter; }

    Node& nodeOf(QQuickItem* item);
    /// A null item gives an empty clip.
    Clip clipOf(QQuickItem* item) { return item ? nodeOf(item).handle() : Clip(); }
    QUrl urlOf(const QString& name) const;
    Clip make(const QString& name);
    /// Takes an item made elsewhere into the scene's care.
    Clip adopt(QQuickItem* item);

    void setEye(Eye eye) { m_eye = eye; }
    Eye eyeFor(const QQuickItem* item);

    /// How far beyond the stage things are kept ready to be drawn, in shares of its size.
    static constexpr double Margin = 0.2;

    // Culling, perspective and the pictures' pixels depend on where parents stand, so they are
    // renewed once before drawing rather than on each move.
    void keepProjected(Node& node);
    void keepCulled(QQuickItem* holder) { m_culledHolders += holder; }
    void keepFitted(PictureItem& picture) { m_pictures.insert(&picture); }
    void forget(PictureItem& picture) { m_pictures.remove(&picture); }
    void scheduleTidying();
    void tidy();

private:
    void cull(QQuickItem* holder);

    Input m_input{*this};
    Animator m_animator;
    Eye m_eye{{}, 1e9};
    QHash<QString, QUrl> m_library;
    std::unordered_map<QString, QQmlComponent> m_components;
    std::unordered_map<const QQuickItem*, std::shared_ptr<Node>> m_nodes;
    QList<Clip> m_projected;
    QList<QPointer<QQuickItem>> m_culledHolders;
    QSet<PictureItem*> m_pictures;
    Worker m_fitter;
    std::unique_ptr<QQuickItem> m_root;
};

} // namespace tirvo
