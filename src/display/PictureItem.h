#pragma once

#include "display/Lifetime.h"
#include "display/Picture.h"

#include <QQuickItem>

namespace tirvo {

class FrameReader;
class Scene;

/// Draws a picture stretched over its box, with rounded corners when asked. Of a picture that has
/// its file, it holds only as many pixels as the window shows, and none while it is out of sight.
class PictureItem : public QQuickItem
{
public:
    PictureItem(Scene& scene, const Picture& picture, double rounding);
    ~PictureItem() override;

    const Picture& picture() const { return m_picture; }
    void showMoment(qint64 milliseconds);
    /// Sends for the pixels that the item's place calls for, or lets go of them.
    void fit();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    /// One frame at one size.
    struct Fit
    {
        int frame = 0;
        QSize size;
    };

    bool inSight() const;
    QSize shownSize() const;
    std::optional<Fit> missingFit() const;
    std::function<QImage()> decoding(Fit fit);
    void hold(const QImage& image, std::optional<Fit> fit);
    QImage imageToDraw() const;

    Scene& m_scene;
    Picture m_picture;
    double m_rounding;
    int m_frame = 0;

    QImage m_image;
    std::optional<Fit> m_fit; ///< what the image is, unless it is only what was at hand
    qint64 m_drawnKey = 0;
    std::shared_ptr<FrameReader> m_animation;
    bool m_decoding = false;
    Lifetime m_lifetime;
};

} // namespace tirvo
