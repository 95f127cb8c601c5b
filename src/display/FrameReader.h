#pragma once

#include <QBuffer>
#include <QImageReader>

namespace tirvo {

/// Decodes a PNG, a JPEG (turned upright) or a GIF frame by frame, ready to be drawn.
class FrameReader
{
public:
    explicit FrameReader(const QByteArray& file);

    /// Empty for any other kind of file.
    QSize size() const { return m_reader.size(); }
    bool animation() const { return m_reader.supportsAnimation(); }

    /// Counted from 0, and quickest in order. Null when there is no such frame.
    QImage frame(int index);
    /// For how many milliseconds the frame last read shows.
    int delay() const { return m_reader.nextImageDelay(); }

private:
    void rewind();

    QBuffer m_file;
    QImageReader m_reader;
    int m_next = 0;
};

/// The image, squeezed smoothly wherever it is wider or taller than `most`.
QImage shrunk(const QImage& image, QSize most);

} // namespace tirvo
