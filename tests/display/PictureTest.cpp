/*
 * Checks which bytes become a Picture, and how pictures look once a holder on the stage shows
 * them. Images are made in memory, so no test depends on a picture file, and results are judged by
 * exact pixels of a screenshot. The same GIF bytes give a still picture through decode() and a
 * moving one through decodeAnimation().
 */
#include "display/Picture.h"
#include "support/StageTest.h"
#include "support/Warnings.h"

namespace tirvo {
namespace {

using Pictures = StageTest;

/// One pixel: red for 100 ms, then blue for 200 ms.
const QByteArray Blinker =
    QByteArray::fromHex("474946383961 0100 0100 800000 ff0000 0000ff"
                        "21f904 00 0a00 0000 2c 00000000 0100 0100 00 0202440100"
                        "21f904 00 1400 0000 2c 00000000 0100 0100 00 02024c0100"
                        "3b");

TEST_F(Pictures, OnlyWholePicturesOfKnownKindsAndSaneSizesAreDecoded)
{
    // A warning would otherwise fail the test, so this has to live until the last refused input
    // has been tried.
    const ToleratedWarnings decoderComplaints;
    const QByteArray png = tinyPng(Qt::green, {30, 20});
    EXPECT_EQ(Picture::decode(png).value().size(), QSizeF(30, 20));

    // A GIF keeps its width and height in bytes 6 to 9, low byte first, so this copy claims 32767
    // x 32767 pixels with hardly any data behind them.
    const QByteArray giant = QByteArray(Blinker).replace(6, 4, "\xff\x7f\xff\x7f");
    const QByteArray refused[] = {"", "<html>404</html>", "P1 1 1 0", png.left(50), giant};
    for (const QByteArray& bytes : refused)
        EXPECT_FALSE(Picture::decode(bytes)) << bytes.left(8).toHex().data();
}

TEST_F(Pictures, AFiftyMegapixelPhotoFits)
{
    // 8160 x 6120 is 49.9 million pixels. One bit each keeps the image near 6 MB, and fill() is
    // needed because a new QImage holds uninitialised data.
    QImage photo(8160, 6120, QImage::Format_Mono);
    photo.fill(0);
    EXPECT_TRUE(Picture::decode(Picture(photo).png()));
}

TEST_F(Pictures, APictureCoversItsPlaceWithTheHoldersRounding)
{
    const Clip holder = show("rounding: 50");
    holder.addPicture(Picture::decode(tinyPng(Qt::blue)).value(), {100, 100, 200, 100});

    EXPECT_EQ(holder.bounds(), QRectF(100, 100, 200, 100));
    EXPECT_EQ(holder.picture()->size(), QSizeF(8, 8));
    const QImage shot = app().shot();
    EXPECT_EQ(shot.pixelColor(295, 150), Qt::blue);
    // This point is about 66 pixels from the corner circle's centre at (150, 150), beyond the
    // radius of 50, so the rounding must cut it.
    EXPECT_NE(shot.pixelColor(103, 103), Qt::blue);
}

TEST_F(Pictures, ALargePictureIsSharpWheneverItComesBackOrGrows)
{
    // With columns one pixel wide, a blurred or reduced copy changes pixels and fails the exact
    // comparison.
    QImage stripes(600, 600, QImage::Format_RGB32);
    for (int y = 0; y < stripes.height(); ++y) {
        for (int x = 0; x < stripes.width(); ++x)
            stripes.setPixelColor(x, y, x % 2 ? Qt::black : Qt::white);
    }
    const Clip holder = show("");
    holder.addPicture(Picture::decode(Picture(stripes).png()).value(), stripes.rect());

    for (const Pose& away : {Pose{.y = 9000}, Pose{.scale = 0.1}}) {
        holder.set(away);
        // Draws once while the picture is away or small, so that the return starts from that
        // state.
        app().shot();
        holder.set({.y = 0, .scale = 1});
        EXPECT_EQ(app().shot().copy(stripes.rect()).convertToFormat(stripes.format()), stripes);
    }
}

TEST_F(Pictures, AnAnimationLoopsByItsDelays)
{
    EXPECT_FALSE(Picture::decode(Blinker).value().animated());
    show("").addPicture(Picture::decodeAnimation(Blinker).value(), {0, 0, 100, 100});

    // At 60 frames a second blue is due at frame 6 (100 ms) and the loop back to red at frame 18
    // (300 ms). The counts add up to frames 5, 6 and 18.
    for (const auto& [count, colour] : {std::pair{5, Qt::red}, {1, Qt::blue}, {12, Qt::red}}) {
        frames(count);
        EXPECT_EQ(app().shot().pixelColor(50, 50), colour) << stage().ticker().frame();
    }
}

TEST_F(Pictures, AQrCodeReadsBackFromTheScreen)
{
    const Clip holder = show(R"(Rectangle { width: 1080; height: 2160; color: "black" })");
    for (const QString code : {"M0812345678", "1|20417|พนักงาน ตัวอย่าง|150.00"}) {
        const Clip picture = holder.addPicture(Picture::qrCode(code).value(), {99, 99, 740, 740});
        EXPECT_EQ(qrOnStage(), code);
        // Otherwise the next round would have two codes on the stage.
        picture.remove();
    }
    EXPECT_FALSE(Picture::qrCode(""));
    // A QR code holds at most 2953 bytes, so 5000 small letters cannot fit.
    EXPECT_FALSE(Picture::qrCode(QString(5000, u'x')));
}

} // namespace
} // namespace tirvo
