/*
 * Draws each sample code in black on white with its text underneath, and saves it as a PNG under
 * the code's name. The encoder supplies a bare grid of modules; the scale, the quiet zone and the
 * caption are added here.
 */
#include "standin/art/CodePictures.h"

#include "standin/art/Canvas.h"
#include "standin/samples/Codes.h"

#include <QDir>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

namespace tirvo::standin {
namespace {

constexpr int QuietZone = 64;
constexpr int CaptionHeight = 40;

ZXing::BarcodeFormat formatOf(Symbology symbology)
{
    if (symbology == Symbology::QrCode)
        return ZXing::BarcodeFormat::QRCode;
    return symbology == Symbology::Ean13 ? ZXing::BarcodeFormat::EAN13
                                         : ZXing::BarcodeFormat::Code128;
}

QImage codePicture(const SampleCode& code)
{
    // Asking for 1 by 1 without a margin gives the smallest grid, one cell to a module, so that
    // the sizes below are exact.
    const ZXing::BitMatrix modules = ZXing::MultiFormatWriter(formatOf(code.symbology))
                                         .setMargin(0)
                                         .encode(code.text.toStdWString(), 1, 1);
    // Linear codes are a single row of modules, so the height of 200 makes their bars.
    const QSize module = code.symbology == Symbology::QrCode ? QSize(14, 14) : QSize(4, 200);
    // A QR code of 21 modules gives 21 * 14 + 128 = 422 across and 422 + 40 = 462 down.
    const QSize size(modules.width() * module.width() + 2 * QuietZone,
                     modules.height() * module.height() + 2 * QuietZone + CaptionHeight);

    Canvas canvas(size);
    canvas.wash(Qt::white, Qt::white);
    for (int y = 0; y < modules.height(); ++y) {
        for (int x = 0; x < modules.width(); ++x) {
            const QPoint corner(QuietZone + x * module.width(), QuietZone + y * module.height());
            if (modules.get(x, y))
                canvas.painter().fillRect(QRect(corner, module), Qt::black);
        }
    }
    canvas.text(code.text, QPointF(canvas.centre().x(), size.height() - 28), 24, Qt::black);
    return canvas.finish();
}

} // namespace

bool writeCodePictures(const QString& folder)
{
    // Stops at the first picture that cannot be saved; the codes after it are not written.
    return QDir().mkpath(folder) && std::ranges::all_of(sampleCodes(), [&](const SampleCode& code) {
               return codePicture(code).save(QDir(folder).filePath(code.name + ".png"));
           });
}

} // namespace tirvo::standin
