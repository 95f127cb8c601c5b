#pragma once

#include <QImage>

#include <optional>

namespace tirvo {

/// A still picture, or an animation. Copies are cheap.
class Picture
{
public:
    enum class Edges { Smooth, Sharp };

    explicit Picture(QImage image, Edges edges = Edges::Smooth);

    /// Reads a PNG, a JPEG (turned upright) or the first frame of a GIF. Anything else gives
    /// nothing, as does a picture too large to hold.
    static std::optional<Picture> decode(const QByteArray& bytes);
    /// Reads a GIF with as many of its frames as may be held.
    static std::optional<Picture> decodeAnimation(const QByteArray& bytes);
    /// Black on white, with a quiet zone of four modules. Nothing when the text doesn't fit a code.
    static std::optional<Picture> qrCode(const QString& text);

    QByteArray png() const;

    QSizeF size() const { return m_size; }
    /// The first frame. A packed picture decodes it anew each time.
    QImage image() const;
    Edges edges() const { return m_edges; }

    /// A large picture or an animation keeps the file that it was read from.
    const QByteArray& file() const { return m_file; }
    /// For keeping: the same picture without the pixels that its file can give again.
    Picture packed() const;
    /// What there is to show without decoding: the first frame, or a small blur of a packed one.
    const QImage& atHand() const { return m_image.isNull() ? m_blur : m_image; }

    bool animated() const { return m_frameEnds.size() > 1; }
    /// The frame that shows so long after the start, counted from 0; an animation loops.
    int frameAt(qint64 milliseconds) const;

private:
    static std::optional<Picture> read(const QByteArray& bytes, int mostFrames);

    QImage m_image;
    QSize m_size;
    QByteArray m_file;
    QImage m_blur;
    QList<qint64> m_frameEnds; ///< in milliseconds from the start
    Edges m_edges;
};

} // namespace tirvo
