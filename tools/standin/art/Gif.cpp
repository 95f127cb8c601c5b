/*
 * Encodes a loop of grey drawings as a GIF in memory. The green channel of a pixel serves directly
 * as its index into a 256-entry colour map sampled from the loop's gradient, so frames need no
 * quantising. The screen header with that map comes first, then the repeat block, then the frames
 * in order; a failed step skips the rest and the result is empty.
 */
#include "standin/art/Gif.h"

#include "standin/art/Canvas.h"

#include <gif_lib.h>

#include <array>
#include <numbers>

namespace tirvo::standin {
namespace {

constexpr int ColourBits = 8;
constexpr int ColourCount = 1 << ColourBits;

// Paints the gradient across a strip 256 pixels wide and one high; pixel i becomes the colour for
// grey i.
std::array<GifColorType, ColourCount> palette(const QGradientStops& stops)
{
    QLinearGradient gradient(0, 0, ColourCount, 0);
    gradient.setStops(stops);
    Canvas canvas({ColourCount, 1});
    canvas.painter().fillRect(0, 0, ColourCount, 1, gradient);
    const QImage strip = canvas.finish();

    std::array<GifColorType, ColourCount> colours{};
    for (int i = 0; i < ColourCount; ++i) {
        const QRgb rgb = strip.pixel(i, 0);
        colours[i] = {GifByteType(qRed(rgb)), GifByteType(qGreen(rgb)), GifByteType(qBlue(rgb))};
    }
    return colours;
}

// The encoder's write callback. Returning the full count tells it that every byte was taken.
int append(GifFileType* file, const GifByteType* bytes, int count)
{
    static_cast<QByteArray*>(file->UserData)->append(reinterpret_cast<const char*>(bytes), count);
    return count;
}

/// The format's application block for repeating, with a count of 0.
bool putEndlessLoop(GifFileType* file)
{
    const GifByteType count[] = {1, 0, 0};
    return EGifPutExtensionLeader(file, APPLICATION_EXT_FUNC_CODE) &&
           EGifPutExtensionBlock(file, 11, "NETSCAPE2.0") &&
           EGifPutExtensionBlock(file, sizeof count, count) && EGifPutExtensionTrailer(file);
}

bool putFrame(GifFileType* file, const QImage& frame, const Loop& loop)
{
    // With a threshold, index 0 becomes transparent and each frame is cleared before the next, or
    // old dots would show through the gaps. With 36, grey 35 turns into index 0 and grey 36 stays.
    const bool clear = loop.clearBelow > 0;
    const GraphicsControlBlock control{clear ? DISPOSE_BACKGROUND : DISPOSE_DO_NOT, false,
                                       loop.centisecondsPerFrame, clear ? 0 : NO_TRANSPARENT_COLOR};
    GifByteType block[4];
    const int length = int(EGifGCBToExtension(&control, block));
    bool good = EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, length, block) &&
                EGifPutImageDesc(file, 0, 0, frame.width(), frame.height(), false, nullptr);

    std::vector<GifPixelType> line(frame.width());
    for (int y = 0; good && y < frame.height(); ++y) {
        // Reads the line as 32-bit pixels, so the drawing must come in such a format.
        const auto* pixels = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        std::transform(pixels, pixels + frame.width(), line.begin(),
                       [&](QRgb rgb) { return qGreen(rgb) < loop.clearBelow ? 0 : qGreen(rgb); });
        good = EGifPutLine(file, line.data(), frame.width());
    }
    return good;
}

} // namespace

QByteArray gif(const Loop& loop)
{
    QByteArray bytes;
    GifFileType* file = EGifOpen(&bytes, append, nullptr);
    if (!file)
        return {};
    auto colours = palette(loop.colours);
    const ColorMapObject map{ColourCount, ColourBits, false, colours.data()};
    EGifSetGifVersion(file, true);
    bool good =
        EGifPutScreenDesc(file, loop.size.width(), loop.size.height(), ColourBits, 0, &map) &&
        putEndlessLoop(file);
    // The phase stops one step short of a full turn: of 30 frames the last is at 29/30, as a full
    // turn would repeat frame 0.
    for (int frame = 0; good && frame < loop.frames; ++frame)
        good = putFrame(file, loop.draw(2 * std::numbers::pi * frame / loop.frames), loop);
    // Closing comes first in the condition, so the encoder is released after a failure too.
    return EGifCloseFile(file, nullptr) && good ? bytes : QByteArray();
}

} // namespace tirvo::standin
