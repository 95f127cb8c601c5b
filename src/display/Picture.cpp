/*
 * Decodes image files, makes QR codes, and decides which pictures keep their file. read() does the
 * work for both decoders, under one limit on pixels and frames. A large or animated picture keeps
 * its file and a small blur, which lets packed() drop the pixels and image() decode them again.
 * frameAt() searches the end times that read() adds up.
 */
#include "display/Picture.h"

#include "display/FrameReader.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <algorithm>

namespace tirvo {
namespace {

/// A 50-megapixel photo fits; so do all frames of an animation together.
constexpr qint64 MostPixels = 52'000'000;
constexpr int MostFrames = 600;
constexpr int ShortestDelay = 20;
/// Up to this side, pixels cost less to keep than to decode again.
constexpr int SmallSide = 256;
constexpr int BlurSide = 64;
constexpr int QuietZone = 4;
constexpr int MediumErrorCorrection = 4;

} // namespace

Picture::Picture(QImage image, Edges edges)
    : m_image(std::move(image)), m_size(m_image.size()), m_edges(edges)
{}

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
    FrameReader reader(bytes);
    const QSize size = reader.size();
    if (size.isEmpty())
        return std::nullopt;
    // Dividing twice keeps the product of the sides from overflowing an int. A picture of 1000 by
    // 1000 gets 52 frames at most; one of 10000 by 10000 gets 0, so no frame is decoded and the
    // result is empty.
    const qint64 room = std::min<qint64>(mostFrames, MostPixels / size.width() / size.height());
    Picture picture(room > 0 ? reader.frame(0) : QImage());
    if (picture.m_image.isNull())
        return std::nullopt;

    qint64 end = 0;
    // The length of the list is also the number of the next frame to read, and the room is tested
    // before that frame is decoded.
    do {
        end += std::max(ShortestDelay, reader.delay());
        picture.m_frameEnds += end;
    } while (picture.m_frameEnds.size() < room && reader.animation() &&
             !reader.frame(int(picture.m_frameEnds.size())).isNull());

    if (picture.animated() || std::max(size.width(), size.height()) > SmallSide) {
        picture.m_file = bytes;
        picture.m_blur = shrunk(picture.m_image, {BlurSide, BlurSide});
    }
    return picture;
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

QImage Picture::image() const
{
    return m_image.isNull() ? FrameReader(m_file).frame(0) : m_image;
}

Picture Picture::packed() const
{
    Picture copy = *this;
    // Without a file the pixels are the only copy, so they stay.
    if (!m_file.isEmpty())
        copy.m_image = {};
    return copy;
}

int Picture::frameAt(qint64 milliseconds) const
{
    if (!animated())
        return 0;
    const qint64 moment = milliseconds % m_frameEnds.last();
    // Finds the first end later than the moment: with ends at 20, 120 and 220, 250 wraps to 30 and
    // gives frame 1, and so does exactly 20.
    return int(std::ranges::upper_bound(m_frameEnds, moment) - m_frameEnds.begin());
}

} // namespace tirvo
