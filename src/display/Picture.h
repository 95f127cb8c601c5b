#pragma once

#include <QImage>

#include <optional>

namespace tirvo {

/// A still picture, or the frames of an animation. Copies are cheap.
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

    QSizeF size() const { return image().size(); }
    const QImage& image() const { return m_frames.first().image; }
    Edges edges() const { return m_edges; }

    bool animated() const { return m_frames.size() > 1; }
    /// The frame that shows so long after the start; an animation loops.
    const QImage& imageAt(qint64 milliseconds) const;

private:
    struct Frame
    {
        QImage image;
        qint64 until = 0; ///< milliseconds from the start
    };

    Picture() = default;
    static std::optional<Picture> read(const QByteArray& bytes, int mostFrames);

    QList<Frame> m_frames;
    Edges m_edges = Edges::Smooth;
};

} // namespace tirvo
