#include "display/Picture.h"

#include <QBuffer>
#include <QImageReader>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <algorithm>

namespace tirvo {
namespace {

/// A 50-megapixel photo fits; so do all frames of an animation together.
constexpr qint64 MostPixels = 52'000'000;
/// Qt's own limit is lower than those pixels need.
constexpr int MostMegabytes = 256;
constexpr int MostFrames = 600;
constexpr int ShortestDelay = 20;
constexpr int QuietZone = 4;
constexpr int MediumErrorCorrection = 4;

/// Told from the first bytes, so that no other decoder ever sees what the server sent.
QByteArray formatOf(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG"))
        return "png";
    if (bytes.startsWith("\xFF\xD8"))
        return "jpeg";
    return bytes.startsWith("GIF8") ? "gif" : "";
}

QImage readyToDraw(const QImage& image)
{
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

} // namespace

Picture::Picture(QImage image, Edges edges) : m_frames{{std::move(image)}}, m_edges(edges) {}

std::optional<Picture> Picture::decode(const QByteArray& bytes)
{
    return read(bytes, 1);
}

std::optional<Picture> Picture::decodeAnimation(const QByteArray& bytes)
{
    return read(bytes, MostFrames);
}

std::optional<Picture> Picture::read(const QByteArray& bytes, int mostFrames)
{
    const QByteArray format = formatOf(bytes);
    if (format.isEmpty())
        return std::nullopt;

    QImageReader::setAllocationLimit(MostMegabytes);
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isEmpty())
        return std::nullopt;

    const qint64 room = std::min<qint64>(mostFrames, MostPixels / size.width() / size.height());
    Picture picture;
    qint64 until = 0;
    for (QImage image; picture.m_frames.size() < room && reader.read(&image);) {
        until += std::max(ShortestDelay, reader.nextImageDelay());
        picture.m_frames.append({readyToDraw(image), until});
        if (!reader.supportsAnimation())
            break;
    }
    return picture.m_frames.isEmpty() ? std::nullopt : std::optional(picture);
}

std::optional<Picture> Picture::qrCode(const QString& text)
{
    ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
    writer.setMargin(QuietZone).setEccLevel(MediumErrorCorrection);
    if (std::ranges::any_of(text, [](QChar c) { return c.unicode() > 0x7F; }))
        writer.setEncoding(ZXing::CharacterSet::UTF8);

    ZXing::BitMatrix modules;
    try {
        modules = writer.encode(text.toStdWString(), 0, 0);
    } catch (const std::exception&) {
        return std::nullopt;
    }

    QImage image(modules.width(), modules.height(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, modules.get(x, y) ? Qt::black : Qt::white);
    }
    return Picture(image, Edges::Sharp);
}

QByteArray Picture::png() const
{
    QBuffer buffer;
    image().save(&buffer, "png");
    return buffer.data();
}

const QImage& Picture::imageAt(qint64 milliseconds) const
{
    if (!animated())
        return image();
    const qint64 moment = milliseconds % m_frames.last().until;
    return std::ranges::upper_bound(m_frames, moment, {}, &Frame::until)->image;
}

} // namespace tirvo
