/*
 * Checks how codes are read from pictures, and how the scanner and the photo sheets behave with a
 * camera, without one and with one that fails. The fixture builds both services over the same
 * stage, fake camera and temporary folder, and their results run into one list, so a test checks
 * the order and number of answers as well as their text. A test sets whether the camera is present
 * before it opens a sheet, then pushes frames by hand through the handler that the sheet gave to
 * the camera.
 */
#include "SheetTest.h"
#include "device/desktop/CodeReader.h"
#include "device/desktop/DesktopPhotos.h"
#include "device/desktop/DesktopScanner.h"
#include "display/Text.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

namespace tirvo {
namespace {

using ZXing::BarcodeFormat;

/// Black on nothing, with no margin.
QImage codePicture(BarcodeFormat format, const QString& text)
{
    // With no quiet zone and a transparent ground, the picture is read only if readCode copes with
    // both. UTF-8 is needed for the Thai text.
    const ZXing::BitMatrix bits = ZXing::MultiFormatWriter(format)
                                      .setMargin(0)
                                      .setEncoding(ZXing::CharacterSet::UTF8)
                                      .encode(text.toStdWString(), 400, 200);
    QImage image(bits.width(), bits.height(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, bits.get(x, y) ? Qt::black : Qt::transparent);
    }
    return image;
}

TEST(CodeReader, ReadsEachKindUprightOrTurned)
{
    // The last digit of an EAN-13 must check: 8 + 3×8 + 5 + 3×1 = 40 is a multiple of ten, so it
    // is 0 here.
    const std::pair<BarcodeFormat, QString> codes[] = {{BarcodeFormat::QRCode, "SLIP0001 ใบเสร็จ"},
                                                       {BarcodeFormat::EAN13, "8850000000010"},
                                                       {BarcodeFormat::Code128, "BK-0412"}};
    for (const auto& [format, text] : codes) {
        const QImage picture = codePicture(format, text);
        EXPECT_EQ(readCode(picture), text);
        EXPECT_EQ(readCode(picture.transformed(QTransform().rotate(90))), text);
    }
    EXPECT_FALSE(readCode(QImage::fromData(tinyPng(Qt::gray, {1, 1}))));
}

struct FakeCamera : VideoSource
{
    // Both handlers are kept even when no camera is present, and a new start replaces those of the
    // one before. A null feed is how the sheets learn that there is no camera.
    std::unique_ptr<Feed> start(std::function<void(const QImage&)> onFrame,
                                Action onFailure) override
    {
        framed = std::move(onFrame);
        failed = std::move(onFailure);
        return present ? std::make_unique<Feed>() : nullptr;
    }

    void show(const QImage& frame) const { fire(framed, frame); }

    bool present = false;
    std::function<void(const QImage&)> framed;
    Action failed;
};

class CaptureTest : public SheetTest
{
protected:
    void scan()
    {
        // A scan that ends without a code is recorded as a word, so that a cancelled scan can be
        // told from one that has not answered.
        scanner.scan(
            {"Cancel", 0xB53C3C, 0xFFFFFF, "mappin"},
            [this](const std::optional<QString>& code) { got += code.value_or("cancelled"); });
    }

    Photos::Delivered keep()
    {
        return [this](const QString& path) { got += path; };
    }

    // The folder and camera stand before the scanner and photos, which are built from them and so
    // are also destroyed first.
    QTemporaryDir folder;
    FakeCamera camera;
    DesktopScanner scanner{stage(), camera, folder.path()};
    DesktopPhotos photos{stage(), camera, phone().dialogs, phone().system, folder.path()};
    QStringList got;
};

TEST_F(CaptureTest, TheScannerReadsCameraFramesUntilOneHoldsACode)
{
    camera.present = true;
    scan();
    EXPECT_FALSE(reads("No camera"));
    // A frame without a code must leave the scan running: the list later holds the code of the
    // second frame alone.
    camera.show(QImage::fromData(tinyPng()));
    net();
    camera.show(codePicture(BarcodeFormat::EAN13, "8850000000010"));
    net();
    EXPECT_EQ(got, QStringList{"8850000000010"});
    EXPECT_FALSE(top());

    scan();
    // This camera did start, so the failure comes through the handler and must lead to the same
    // words as a missing camera.
    fire(camera.failed);
    EXPECT_TRUE(reads("No camera"));
}

TEST_F(CaptureTest, WithoutACameraTheScannerTakesAPictureOrATypedCode)
{
    codePicture(BarcodeFormat::QRCode, "SLIP42").save(folder.filePath("receipt.png"));
    // Opening for writing creates the file, and the temporary closes it at once with nothing in
    // it. Such a picture holds no code, yet the sheet must stay open for another choice.
    QFile(folder.filePath("empty.png")).open(QIODevice::WriteOnly);
    scan();
    tapText("Choose a picture");
    tapText("empty.png");
    EXPECT_TRUE(reads("No code in that picture"));
    tapText("Choose a picture");
    tapText("receipt.png");

    // Two calls in a row may bring only one answer: the four scans of this test leave three
    // entries. The first Enter finds nothing typed and must not answer, and the spaces around the
    // typed code are dropped.
    scan();
    scan();
    app().key("Enter");
    top().field("entry").setText(" BK-0412 ");
    app().key("Enter");

    scan();
    tapText("Cancel");
    EXPECT_EQ(got, (QStringList{"SLIP42", "BK-0412", "cancelled"}));
    EXPECT_FALSE(top());
}

TEST_F(CaptureTest, APhotoIsSavedToTheRollFromWhereItCanBePicked)
{
    photos.take(keep());
    EXPECT_EQ(dialog().title, "No camera");
    choose("OK");

    camera.present = true;
    photos.take(keep());
    // No frame has arrived yet, so this press must take nothing. Only the one after the frame
    // delivers a path.
    tapPart("shutter");
    camera.show(QImage::fromData(tinyPng(Qt::red, {64, 48})));
    tapPart("shutter");
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(QImage(got[0]).size(), QSize(64, 48));

    // Cancelling a pick calls nobody. The list ends with two equal paths, one from the shot and
    // one from the second pick.
    photos.pick(keep());
    tapText("Cancel");
    photos.pick(keep());
    tapText(QFileInfo(got[0]).fileName());
    EXPECT_EQ(got, (QStringList{got[0], got[0]}));
}

TEST_F(CaptureTest, TheChooserReachesEveryFileOfALargeFolder)
{
    QDir(folder.path()).mkdir("holiday");
    // A hundred files are more than the sheet shows at once, and the capital suffix must count as
    // a picture too. Going up and in again comes before the scroll to the last name.
    for (int number = 100; number < 200; ++number)
        QFile(folder.filePath(QString("holiday/%1.JPG").arg(number))).open(QIODevice::WriteOnly);
    photos.pick(keep());
    tapText("holiday");
    tapPart("up");
    tapText("holiday");
    stage().input().wheel(top()["scroll"].stageRect().center(), -1000);
    tapText("199.JPG");
    EXPECT_EQ(got, QStringList{folder.filePath("holiday/199.JPG")});
}

} // namespace
} // namespace tirvo
