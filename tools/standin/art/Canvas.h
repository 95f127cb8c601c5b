#pragma once

#include <QImage>
#include <QPainter>

namespace tirvo::standin {

/// A transparent picture with a painter and the few strokes that all the sample art is made of.
class Canvas
{
public:
    explicit Canvas(QSize size);

    QPainter& painter() { return m_painter; }
    QPointF centre() const { return QRectF(m_image.rect()).center(); }

    void wash(const QColor& top, const QColor& bottom);
    void disc(QPointF centre, double radius, const QBrush& brush);
    void ring(QPointF centre, double radius, double width, const QBrush& brush);
    /// A disc that fades to nothing at its rim.
    void glow(QPointF centre, double radius, const QColor& colour);
    /// A Material Icons glyph, by its name.
    void icon(const QString& name, QPointF centre, int size, const QBrush& brush);
    /// One centred line, made smaller when it would be wider than the picture.
    void text(const QString& line, QPointF centre, int size, const QColor& colour);

    QImage finish();

private:
    QImage m_image;
    QPainter m_painter;
};

/// A colour by hue in degrees and by saturation and lightness in percent.
QColor tone(int hue, int saturation, int lightness, int alpha = 255);
QColor white(int alpha);
QLinearGradient fade(double top, const QColor& from, double bottom, const QColor& to);
QFont typeface(int size, QFont::Weight weight);

QByteArray png(const QImage& picture);
QByteArray jpeg(const QImage& picture);

} // namespace tirvo::standin
