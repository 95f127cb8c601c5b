#include "display/FrameReader.h"

namespace tirvo {
namespace {

/// Qt's own limit is lower than a 50-megapixel photo needs.
constexpr int MostMegabytes = 256;

/// Told from the first bytes, so that no other decoder ever sees what the server sent.
QByteArray formatOf(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG"))
        return "png";
    if (bytes.startsWith("\xFF\xD8"))
        return "jpeg";
    return bytes.startsWith("GIF8") ? "gif" : "";
}

} // namespace

FrameReader::FrameReader(const QByteArray& file)
{
    QImageReader::setAllocationLimit(MostMegabytes);
    m_reader.setAutoDetectImageFormat(false);
    m_reader.setAutoTransform(true);
    m_file.setData(file);
    m_file.open(QBuffer::ReadOnly);
    rewind();
}

QImage FrameReader::frame(int index)
{
    if (index < m_next)
        rewind();
    QImage image;
    while (m_next <= index) {
        ++m_next;
        if (!m_reader.read(&image))
            return {};
    }
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                            : QImage::Format_RGB32);
    return image;
}

void FrameReader::rewind()
{
    m_next = 0;
    m_file.seek(0);
    if (const QByteArray format = formatOf(m_file.data()); !format.isEmpty()) {
        m_reader.setDevice(&m_file);
        m_reader.setFormat(format);
    }
}

QImage shrunk(const QImage& image, QSize most)
{
    if (image.isNull())
        return image;
    return image.scaled(image.size().boundedTo(most), Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

} // namespace tirvo
