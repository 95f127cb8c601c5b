/*
 * Draws frames on demand and times them. One function runs a local event loop until the window
 * reports a finished frame, and both the picture's constructor and its swing go through it. The
 * picture is an image node under a transform node, and a new angle only replaces the matrix.
 */
#include "bench/app/Frames.h"

#include <QEventLoop>
#include <QPainter>
#include <QQuickItem>
#include <QSGImageNode>

namespace tirvo::bench {
namespace {

/// Up to this angle the picture still covers nearly all of the window.
constexpr int WidestAngle = 20;

QImage opaquePicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QLinearGradient colours(0, 0, size.width(), size.height());
    colours.setStops({{0, Qt::darkRed}, {1, Qt::yellow}});
    QPainter(&image).fillRect(image.rect(), colours);
    return image;
}

} // namespace

void drawFrame(QQuickWindow& window)
{
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    window.update();
    // The window must be on show, or no frame comes and the loop never ends.
    loop.exec();
}

class TurnedPicture::Item : public QQuickItem
{
public:
    explicit Item(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

    void turnTo(double angle)
    {
        m_angle = angle;
        update();
    }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override
    {
        // Qt hands back the node of the last frame, or null at first, so the texture is kept from
        // frame to frame.
        auto* turned = old ? static_cast<QSGTransformNode*>(old) : makeNodes();
        // The last step written is the first applied to a point: at a width of 400, x = 0 moves to
        // -200, is turned about the upright middle line and moves back by 200.
        QTransform turn = QTransform::fromTranslate(width() / 2, height() / 2);
        turn.rotate(m_angle, Qt::YAxis).translate(-width() / 2, -height() / 2);
        turned->setMatrix(QMatrix4x4(turn));
        return turned;
    }

private:
    QSGTransformNode* makeNodes() const
    {
        QSGImageNode* picture = window()->createImageNode();
        picture->setTexture(window()->createTextureFromImage(opaquePicture(size().toSize())));
        picture->setOwnsTexture(true);
        picture->setFiltering(QSGTexture::Linear);
        picture->setSourceRect(boundingRect());
        picture->setRect(boundingRect());
        auto* turned = new QSGTransformNode;
        turned->appendChildNode(picture);
        return turned;
    }

    double m_angle = 0;
};

TurnedPicture::TurnedPicture(QSize size) : m_item(new Item(m_window.contentItem()))
{
    m_item->setSize(size);
    m_window.resize(size);
    m_window.show();
    // The first frame makes the nodes in the item's size, which must be set by then. Drawing it
    // here keeps that cost out of the first swing.
    drawFrame(m_window);
}

Samples TurnedPicture::swing()
{
    Samples times;
    for (int angle = 1; angle <= WidestAngle; ++angle) {
        times += processorTime([this, angle] {
            m_item->turnTo(angle);
            drawFrame(m_window);
        });
    }
    return times;
}

} // namespace tirvo::bench
