/*
 * Makes the pictures that tests feed to the app, and reads QR codes back from what it draws.
 */
#include "support/Pictures.h"

#include "display/Picture.h"

#include <ZXing/ReadBarcode.h>

namespace tirvo {

QByteArray tinyPng(QColor colour, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return Picture(image).png();
}

QStringList qrCodesIn(const QImage& image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // The view reads the pixels of `grey` in place, so `grey` must outlive it. Rows of a `QImage`
    // are padded to four bytes, hence the explicit row length.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(),
                                ZXing::ImageFormat::Lum, int(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    QStringList texts;
    for (const ZXing::Result& code : ZXing::ReadBarcodes(view, hints))
        texts += QString::fromStdString(code.text());
    // The same code shown twice counts as one text.
    texts.removeDuplicates();
    return texts;
}

} // namespace tirvo
