#include "device/desktop/CodeReader.h"

#include <QPainter>

#include <ZXing/ReadBarcode.h>

namespace tirvo {
namespace {

constexpr int QuietMargin = 32;

/// On white, with a margin: a picture may be transparent, or cropped close to its code.
QImage onPaper(const QImage& picture)
{
    QImage paper(picture.size() + 2 * QSize(QuietMargin, QuietMargin), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(QuietMargin, QuietMargin, picture);
    return paper.convertToFormat(QImage::Format_Grayscale8);
}

} // namespace

std::optional<QString> readCode(const QImage& picture)
{
    if (picture.isNull())
        return std::nullopt;
    const QImage grey = onPaper(picture);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(),
                                ZXing::ImageFormat::Lum, int(grey.bytesPerLine()));
    try {
        const ZXing::Result result = ZXing::ReadBarcode(view);
        if (result.isValid() && !result.text().empty())
            return QString::fromStdString(result.text());
    } catch (const std::exception&) {
        // The library throws on some damaged codes, which are no codes to us.
    }
    return std::nullopt;
}

} // namespace tirvo
