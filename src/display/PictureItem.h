#pragma once

#include "display/Picture.h"

#include <QQuickItem>

namespace tirvo {

/// Draws a picture stretched over its box, with rounded corners when asked.
class PictureItem : public QQuickItem
{
public:
    PictureItem(Picture picture, double rounding);

    const Picture& picture() const { return m_picture; }
    void showMoment(qint64 milliseconds);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QImage imageToDraw() const;

    Picture m_picture;
    QImage m_image;
    qint64 m_drawnKey = 0;
    double m_rounding;
};

} // namespace tirvo
