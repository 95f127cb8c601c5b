#pragma once

#include <private/qquickrectangle_p.h>

namespace tirvo {

/// The `Box` of QML: a `Rectangle` that stays smooth at any scale. The software renderer pieces its
/// own round corners together from pictures, which come out jagged and seamed when scaled.
class BoxItem : public QQuickRectangle
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Box)

public:
    using QQuickRectangle::QQuickRectangle;

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    bool needsPainting() const;
    QBrush fill() const;
};

} // namespace tirvo
