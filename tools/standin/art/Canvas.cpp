/*
 * Paints into one image through a painter that stays open from the constructor until finish, which
 * ends it and so has to come after all drawing. The pen is off by default, so shapes have no
 * outline; ring and text bring a pen of their own. The free functions supply colours, gradients
 * and fonts, and encode finished images.
 */
#include "standin/art/Canvas.h"

#include <QBuffer>
#include <QPainterPath>

namespace tirvo::standin {
namespace {

/// For a PNG this chooses quick compression.
constexpr int Quality = 85;

QByteArray encoded(const QImage& picture, const char* format)
{
    QBuffer buffer;
    // A null image leaves the buffer empty, so the caller gets empty bytes.
    if (!picture.isNull())
        picture.save(&buffer, format, Quality);
    return buffer.data();
}

} // namespace

Canvas::Canvas(QSize size) : m_image(size, QImage::Format_ARGB32_Premultiplied)
{
    m_image.fill(Qt::transparent);
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setPen(Qt::NoPen);
}

void Canvas::wash(const QColor& top, const QColor& bottom)
{
    m_painter.fillRect(m_image.rect(), fade(0, top, m_image.height(), bottom));
}

void Canvas::disc(QPointF centre, double radius, const QBrush& brush)
{
    m_painter.setBrush(brush);
    m_painter.drawEllipse(centre, radius, radius);
}

void Canvas::ring(QPointF centre, double radius, double width, const QBrush& brush)
{
    QPainterPath circle;
    circle.addEllipse(centre, radius, radius);
    // The stroke straddles the circle: radius 50 and width 10 cover 45 to 55.
    m_painter.strokePath(circle, QPen(brush, width));
}

void Canvas::glow(QPointF centre, double radius, const QColor& colour)
{
    QColor clear = colour;
    clear.setAlpha(0);
    QRadialGradient light(centre, radius);
    light.setStops({{0, colour}, {1, clear}});
    disc(centre, radius, light);
}

// The name is set as text, and the font's ligatures turn a word such as "school" into its single
// glyph. The outline is then centred by its drawn bounds, not by the font's metrics.
void Canvas::icon(const QString& name, QPointF centre, int size, const QBrush& brush)
{
    QFont font("Material Icons");
    font.setPixelSize(size);
    QPainterPath glyph;
    // Keeps overlapping contours filled, where the default odd-even rule would leave holes.
    glyph.setFillRule(Qt::WindingFill);
    glyph.addText(0, 0, font, name);
    m_painter.fillPath(glyph.translated(centre - glyph.boundingRect().center()), brush);
}

void Canvas::text(const QString& line, QPointF centre, int size, const QColor& colour)
{
    // On a picture 600 wide the room is 528, so a line that measures 660 at size 50 is drawn at 50
    // * 528 / 660 = 40.
    const double room = m_image.width() * 0.88;
    const double width = QFontMetricsF(typeface(size, QFont::Bold)).horizontalAdvance(line);
    m_painter.save();
    m_painter.setFont(typeface(width > room ? int(size * room / width) : size, QFont::Bold));
    m_painter.setPen(colour);
    // The rectangle has no size, so the line is centred on the point and needs TextDontClip to
    // show at all.
    m_painter.drawText(QRectF(centre, centre), Qt::AlignCenter | Qt::TextDontClip, line);
    m_painter.restore();
}

QImage Canvas::finish()
{
    m_painter.end();
    return m_image;
}

QColor tone(int hue, int saturation, int lightness, int alpha)
{
    // Adding 360 lets a hue be as low as -360: -30 becomes 330. A saturation of 50 percent becomes
    // 127.
    return QColor::fromHsl((hue + 360) % 360, saturation * 255 / 100, lightness * 255 / 100, alpha)
        .toRgb();
}

QColor white(int alpha)
{
    return {255, 255, 255, alpha};
}

QLinearGradient fade(double top, const QColor& from, double bottom, const QColor& to)
{
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setStops({{0, from}, {1, to}});
    return gradient;
}

QFont typeface(int size, QFont::Weight weight)
{
    QFont font(QStringList{"Noto Sans", "Noto Sans Thai"});
    font.setPixelSize(size);
    font.setWeight(weight);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QByteArray png(const QImage& picture)
{
    return encoded(picture, "PNG");
}

QByteArray jpeg(const QImage& picture)
{
    return encoded(picture, "JPEG");
}

} // namespace tirvo::standin
