/*
 * Keeps a packed picture and, when it has a file, swaps in pixels decoded to the size shown on the
 * screen. fit() runs when the frame changes, when the scene tidies and after each decode, and acts
 * on what missingFit() finds lacking in m_fit. Decoding runs on the scene's fitter, one job at a
 * time for an item, and hold() takes the result. updatePaintNode() makes a texture from m_image,
 * and decodes on the spot only for a window that isn't exposed.
 */
#include "display/PictureItem.h"

#include "display/FrameReader.h"
#include "display/Scene.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <algorithm>

namespace tirvo {
namespace {

/// A picture may be stretched by this much before it is decoded again.
constexpr double Tolerance = 1.03;
/// One that has begun to grow gets room to go on.
constexpr double Headroom = 1.4;
/// Seen edge on in perspective, a box has no bounds.
constexpr QSizeF Largest(16384, 16384);

} // namespace

PictureItem::PictureItem(Scene& scene, const Picture& picture, double rounding)
    : m_scene(scene), m_picture(picture.packed()), m_rounding(rounding), m_image(picture.atHand())
{
    setFlag(ItemHasContents);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
    // The scene keeps a bare pointer and calls fit() through it, so the destructor must take it
    // back.
    if (!picture.file().isEmpty())
        scene.keepFitted(*this);
}

PictureItem::~PictureItem()
{
    m_scene.forget(*this);
}

void PictureItem::showMoment(qint64 milliseconds)
{
    const int frame = m_picture.frameAt(milliseconds);
    if (std::exchange(m_frame, frame) != frame)
        fit();
}

void PictureItem::fit()
{
    if (!inSight()) {
        // A decode that is still running shares the reader, so letting go here doesn't free it
        // under the worker.
        m_animation.reset();
        return hold(m_picture.atHand(), std::nullopt);
    }
    const auto missing = missingFit();
    if (!missing || m_decoding)
        return;
    if (!window()->isExposed())
        return update();

    m_decoding = true;
    m_scene.fitter().run(decoding(*missing), m_lifetime.guard([this, missing](const QImage& image) {
        m_decoding = false;
        hold(image, missing);
        // Looks again, since the frame, the size or the sight may have changed meanwhile. Frames
        // that passed during the decode are skipped.
        fit();
    }));
}

void PictureItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        m_scene.scheduleTidying();
}

bool PictureItem::inSight() const
{
    // fit() and missingFit() rely on this test before they use window(), which is null outside a
    // window.
    if (!window() || !isVisible())
        return false;
    const QSizeF margin = QSizeF(window()->size()) * Scene::Margin;
    return QRectF(QPointF(), window()->size())
        .adjusted(-margin.width(), -margin.height(), margin.width(), margin.height())
        .intersects(mapRectToScene(boundingRect()));
}

/// In the pixels of the screen.
QSize PictureItem::shownSize() const
{
    const QSizeF size = mapRectToScene(boundingRect()).size() * window()->devicePixelRatio();
    return size.boundedTo(Largest).toSize().expandedTo({1, 1});
}

std::optional<PictureItem::Fit> PictureItem::missingFit() const
{
    if (m_picture.file().isEmpty() || !inSight())
        return std::nullopt;
    const QSize needed = shownSize().boundedTo(m_picture.size().toSize());
    if (!m_fit)
        return Fit{m_frame, needed};
    // Each side is compared: with 100 by 100 held, a need of 103 is met by stretching, 104 asks
    // for 140, and 200 asks for 200. A smaller need keeps the present size.
    if (needed.boundedTo(m_fit->size * Tolerance) != needed)
        return Fit{m_frame, needed.expandedTo(m_fit->size * Headroom)};
    return m_fit->frame == m_frame ? std::nullopt : std::optional(Fit{m_frame, m_fit->size});
}

/// The work of making that fit, to be done on any one thread at a time.
std::function<QImage()> PictureItem::decoding(Fit fit)
{
    if (m_picture.animated()) {
        if (!m_animation)
            m_animation = std::make_shared<FrameReader>(m_picture.file());
        return [reader = m_animation, fit] { return shrunk(reader->frame(fit.frame), fit.size); };
    }
    // A picture that has just come brings its pixels with it.
    const Picture whole = m_image.size() == m_picture.size() ? Picture(m_image) : m_picture;
    return [whole, fit] { return shrunk(whole.image(), fit.size); };
}

void PictureItem::hold(const QImage& image, std::optional<Fit> fit)
{
    m_fit = fit;
    if (image.cacheKey() != std::exchange(m_image, image).cacheKey())
        update();
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // A window that nobody sees is being grabbed, and can wait for its pixels.
    if (!window()->isExposed() && !m_decoding) {
        // This is not done while a job runs, since both could use the same reader at once.
        if (const auto missing = missingFit()) {
            m_image = decoding(*missing)();
            m_fit = missing;
        }
    }
    if (boundingRect().isEmpty() || m_image.isNull()) {
        delete old;
        return nullptr;
    }

    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    // The key is that of m_image, not of the rounded copy, which has a new key each time it is
    // made.
    if (!old || m_drawnKey != m_image.cacheKey()) {
        const QImage image = imageToDraw();
        // The node then frees its former texture when it gets another.
        node->setOwnsTexture(true);
        node->setTexture(window()->createTextureFromImage(image));
        node->setSourceRect(image.rect());
        m_drawnKey = m_image.cacheKey();
    }
    node->setFiltering(m_picture.edges() == Picture::Edges::Sharp ? QSGTexture::Nearest
                                                                  : QSGTexture::Linear);
    node->setRect(boundingRect());
    return node;
}

QImage PictureItem::imageToDraw() const
{
    if (m_rounding <= 0)
        return m_image;

    // The software renderer clips to rectangles only, so the corners are cut into a copy.
    const QRectF box = boundingRect();
    const QSize size =
        m_picture.file().isEmpty() ? box.size().toSize().expandedTo({1, 1}) : m_image.size();
    QImage rounded(size, QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);
    // At most half the shorter side: a box of 100 by 50 asked for 40 gets 25, which becomes 50 in
    // an image of 200 by 100. The divisions below need a box that isn't empty, which
    // updatePaintNode() has made sure of.
    const double radius = std::min({m_rounding, box.width() / 2, box.height() / 2});
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.drawRoundedRect(rounded.rect(), radius * size.width() / box.width(),
                            radius * size.height() / box.height());
    return rounded;
}

} // namespace tirvo
