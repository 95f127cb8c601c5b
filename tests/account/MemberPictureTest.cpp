/*
 * Drives the app through a scripted phone and server to check how a member's portrait is
 * downloaded, stored, previewed, uploaded, removed and cleared at log out. A test first sets what
 * the server will serve, then starts the app, acts through taps, sheets or app().call, and reads
 * the result from the stage, the storage and the recorded requests. Distinct colours tell the
 * sources apart: a holder that turns green, for instance, can only have got the picture the server
 * was given later. Held or unanswered requests are released after the step they must not disturb.
 */
#include "PictureFixture.h"

#include <QBuffer>
#include <QPainter>

namespace tirvo {
namespace {

// Landscape and Preview are whole paths to a holder, while the entries of Frames are prefixes to
// which ".imgplace" or ".loadshow" is added. Landscape is not among the Frames, so tests that care
// about it check it by itself.
constexpr char Landscape[] = "rv.content.inside.profileshow.pf.imgplace";
constexpr char Preview[] = "menuitem.pf.imgplacetmp";
constexpr char Confirm[] = "Confirm and update new profile picture";
const QStringList Frames{"pf", "menuitem.pf", "profile.pf"};

/// 80 x 40 as stored, red on the left and blue on the right, and tagged to be turned clockwise.
QByteArray sidewaysJpeg()
{
    QImage image(80, 40, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The temporary painter ends with this statement, so the painting is finished before the image
    // is saved.
    QPainter(&image).fillRect(0, 0, 40, 40, Qt::red);
    QBuffer buffer;
    image.save(&buffer, "jpeg");
    // fromHex skips the spaces, which only group the digits.
    const QByteArray exif = QByteArray::fromHex("FFE10022 457869660000 4D4D002A00000008"
                                                "0001 0112 0003 00000001 00060000 00000000");
    // A JPEG opens with a two-byte start marker and its segments follow, so the tag goes in at
    // offset 2. At offset 0 the bytes would no longer begin as a JPEG.
    return QByteArray(buffer.data()).insert(2, exif);
}

class MemberPictureTest : public PictureFixture
{
protected:
    void chooseFromSheet(const QString& entry)
    {
        // A test may call this several times. openSideMenu taps pf, which is off the stage while
        // the menu is open, so an open menu is used as it is.
        if (!view("menuitem").visible)
            openSideMenu();
        tap("menuitem.pf");
        choose(entry);
    }

    // Pass {} to expect empty frames: colourIn gives an invalid colour for a holder without a
    // picture, and that equals QColor().
    void expectInFrames(const QColor& colour)
    {
        for (const QString& frame : Frames)
            EXPECT_EQ(colourIn(frame + ".imgplace"), colour) << qPrintable(frame);
    }

    // Runs from 0 to 3, one for each frame. An upload or download in progress is expected to show
    // all three.
    int spinners()
    {
        return int(std::ranges::count_if(Frames, [this](const QString& frame) {
            return app().clip(frame + ".loadshow").visible();
        }));
    }
};

TEST_F(MemberPictureTest, IsDownloadedOnceIntoEveryHolderAndThenReadFromItsFile)
{
    startWithPortrait();
    expectInFrames(Qt::red);
    EXPECT_EQ(colourIn(Landscape), QColor(Qt::red));
    EXPECT_EQ(view("pf.imgplace").rect.size(), QSizeF(125, 125));
    EXPECT_EQ(spinners(), 0);

    restart();
    expectInFrames(Qt::red);
    // The count spans both runs. Since it is still 1 after the restart, the second run took its
    // red picture from storage.
    EXPECT_EQ(server.downloads.count(portraitUrl()), 1);
}

TEST_F(MemberPictureTest, AWidePictureIsCutToItsMiddleNotSquashed)
{
    QImage wide(90, 30, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    // Only the middle third, x from 30 to 59, is green, and blue lies on both sides of it.
    QPainter(&wide).fillRect(30, 0, 30, 30, Qt::green);
    startWithPortrait(Picture(wide).png());
    openSideMenu();

    const QRect holder = view("menuitem.pf.imgplace").rect.toRect();
    EXPECT_EQ(holder.size(), QSize(300, 300));
    // The middle 30 x 30 square fills the 300 x 300 holder tenfold, so a point 10 from the left
    // edge is green. Had all 90 columns been squeezed in, that point would show column 3, which is
    // blue.
    EXPECT_EQ(app().shot().pixelColor(holder.left() + 10, holder.center().y()), QColor(Qt::green));
}

TEST_F(MemberPictureTest, AStalePictureGivesWayWhenTheHandshakeComesAfterTheLogo)
{
    startWithPortrait();
    // The stored file is red by now and the server's copy green, so the colour tells which of the
    // two is shown. The handshake reply is held before the restart, or the app could replace the
    // red picture before it is checked.
    server.serve(portraitUrl(), tinyPng(Qt::green));
    server.hold(0);
    restart();
    expectInFrames(Qt::red);

    server.reply(0, memberConfig({{"pf", "4000000000"}}));
    settle();
    expectInFrames(Qt::green);
}

TEST_F(MemberPictureTest, ADamagedFileIsReplacedAndAFailedDownloadChangesNothing)
{
    // Written before the start, so that the app finds the damaged file when it first looks for a
    // portrait.
    storage().write(PortraitFile, "not a picture");
    startWithPortrait();
    expectInFrames(Qt::red);

    // The bad answer must be in place before the two calls, which set off a new download. Three
    // spinners prove that it is running; when it ends without a picture, the red one has to be
    // still there.
    server.serve(portraitUrl(), "<html>");
    app().call("DELPROFILEPIC");
    app().call("PFLoad");
    EXPECT_EQ(spinners(), 3);
    net();
    expectInFrames(Qt::red);
    EXPECT_EQ(spinners(), 0);
}

TEST_F(MemberPictureTest, APhotoIsPreviewedUprightUploadedWholeAndReplacedByTheServersCopy)
{
    startWithPortrait();
    chooseFromSheet("Take photo for profile picture");
    EXPECT_EQ(phone().photos.open, ScriptedPhotos::Source::Camera);
    photo(sidewaysJpeg());

    // Turned clockwise, 80 x 40 becomes 40 x 80 with red on top. Scaled by 7.5 to the holder's
    // width of 300, it is 600 high and overhangs the holder by 150 above and below, which is why
    // the centres must agree.
    EXPECT_EQ(view(Preview).rect.size(), QSizeF(300, 600));
    const QPoint middle = view("menuitem.pf.imgplace").rect.center().toPoint();
    EXPECT_EQ(view(Preview).rect.center().toPoint(), middle);
    // JPEG is lossy, so the red is tested against a limit and not for equality.
    EXPECT_GT(app().clip(Preview).picture()->image().pixelColor(150, 200).red(), 200);
    EXPECT_EQ(dialog().title, "Confirm to change profile picture");

    choose(Confirm);
    ASSERT_EQ(server.uploads.size(), 1);
    EXPECT_EQ(server.uploads[0].form, Form({{"mode", "1"}, {"uid", uid()}, {"lang", "0"}}));
    EXPECT_EQ(server.uploads[0].partName, "file");
    // The upload carries the chosen bytes unchanged, orientation tag included, and not the turned
    // and scaled preview.
    EXPECT_EQ(server.uploads[0].file, sidewaysJpeg());
    EXPECT_EQ(spinners(), 3);

    // The server's copy turns green before the upload is answered, because the answer leads to a
    // new download. The photo itself holds no green, so green frames prove that the server's
    // picture is shown and not the local one.
    server.serve(portraitUrl(), tinyPng(Qt::green));
    server.reply("App_Upload.php", {});
    net();
    expectInFrames(Qt::green);
    EXPECT_EQ(view(Preview).children, 0);
    EXPECT_EQ(spinners(), 0);
}

TEST_F(MemberPictureTest, NothingIsUploadedAfterACancelOrForAFileThatIsNoPicture)
{
    startWithPortrait();
    chooseFromSheet("Upload profile picture");
    EXPECT_EQ(phone().photos.open, ScriptedPhotos::Source::Roll);
    // nullopt stands for a picker closed without a choice. It must pass silently, with no dialog.
    app().photo(std::nullopt);
    net();
    EXPECT_FALSE(app().dialog());

    chooseFromSheet("Upload profile picture");
    // An extreme shape that is still a valid picture: fitted to a width of 300 like the photo
    // above, it would be 6,000,000 high. It has to reach the confirmation like any other.
    photo(tinyPng(Qt::blue, {1, 20000}));
    choose("Cancel");
    EXPECT_EQ(view(Preview).children, 0);

    chooseFromSheet("Upload profile picture");
    photo("a private letter");
    EXPECT_EQ(dialog().title, "This picture cannot be used");
    // Asks for the upload directly, past the sheet, when the last file was refused. There is
    // nothing to send, so no request may go out.
    app().call("mmpfupload");

    EXPECT_TRUE(server.uploads.isEmpty());
    expectInFrames(Qt::red);
}

TEST_F(MemberPictureTest, ATapBesideTheConfirmationDropsThePreviewAsCancelDoes)
{
    startWithPortrait();
    chooseFromSheet("Upload profile picture");
    photo(tinyPng(Qt::blue));
    ASSERT_TRUE(dialog().cancelable);
    choose(dialogButtons().last()); // what a tap beside the sheet answers
    EXPECT_EQ(view(Preview).children, 0);
    EXPECT_EQ(spinners(), 0);
    EXPECT_TRUE(server.uploads.isEmpty());
}

TEST_F(MemberPictureTest, AFailedUploadPutsTheLastGoodPictureBackAndSaysSo)
{
    startWithPortrait();
    // Nothing in this test may fetch the portrait again. If a failed, offline or late upload did,
    // the frames would turn green.
    server.serve(portraitUrl(), tinyPng(Qt::green));
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"an error status", [this] { server.fail("App_Upload.php"); }},
        {"no answer in time", [this] { seconds(30); }},
    };
    for (const auto& [failure, fail] : failures) {
        SCOPED_TRACE(failure);
        chooseFromSheet("Upload profile picture");
        photo(tinyPng(Qt::blue));
        choose(Confirm);
        // The upload must still be running after 29 seconds. The second case then waits 30 more,
        // 59 in all, by which time the app has to have given up.
        seconds(29);
        ASSERT_EQ(spinners(), 3);
        fail();
        net();
        EXPECT_EQ(spinners(), 0);
        EXPECT_EQ(view(Preview).children, 0);
        expectInFrames(Qt::red);
        EXPECT_EQ(dialog().title, "The picture could not be uploaded");
        EXPECT_EQ(dialog().message, "Please try again later.");
        // The dialog has to go before the next pass can open the sheet.
        choose("Close");
    }

    // Offline, nothing leaves, and the member is told so.
    app().device({{"online", false}});
    chooseFromSheet("Upload profile picture");
    photo(tinyPng(Qt::blue));
    choose(Confirm);
    net();
    EXPECT_EQ(spinners(), 0);
    expectInFrames(Qt::red);
    EXPECT_EQ(dialog().message, "Nothing was sent. Please check your connection and try again.");
    choose("Close");
    app().device({{"online", true}});

    // The upload that went unanswered is answered after all, too late to count.
    server.reply("App_Upload.php", {});
    settle();
    expectInFrames(Qt::red);
    EXPECT_FALSE(app().dialog());
}

TEST_F(MemberPictureTest, RemovalNeedsConfirmingAndNoEarlierDownloadBringsThePictureBack)
{
    startWithPortrait();
    chooseFromSheet("Remove profile picture");
    choose("Cancel");
    EXPECT_TRUE(storage().read(PortraitFile));

    // Keeps a download hanging while the picture is removed. It is delivered only after the
    // removal is confirmed, and must then fill no frame and write no file.
    server.holdFile(portraitUrl());
    app().call("DELPROFILEPIC");
    app().call("PFLoad");
    chooseFromSheet("Remove profile picture");
    choose("Confirm to remove profile picture");
    server.deliver(portraitUrl(), tinyPng());
    net();

    EXPECT_EQ(server.posted(2004).size(), 1);
    expectInFrames({});
    // A removal empties the three frames but not the landscape holder. A log out empties that one
    // too.
    EXPECT_EQ(colourIn(Landscape), QColor(Qt::red));
    EXPECT_FALSE(storage().read(PortraitFile));
    EXPECT_EQ(spinners(), 0);

    chooseFromSheet("View profile picture");
    EXPECT_FALSE(view("vi").visible);
}

TEST_F(MemberPictureTest, TheSheetsSpeakThai)
{
    app().device({{"language", "th-TH"}});
    startAsMember();
    openSideMenu();
    tap("menuitem.pf");
    EXPECT_EQ(dialog().title, "รูปภาพโปรไฟล์");
    // Joining the buttons lets one comparison pin their wording, number and order.
    EXPECT_EQ(dialogButtons().join(u'¦'), "ลบรูปภาพโปรไฟล์¦ดูรูปภาพโปรไฟล์¦ถ่ายรูปภาพโปรไฟล์¦"
                                          "เปลี่ยนรูปภาพโปรไฟล์จากคลังภาพ¦ปิด");
    choose("ลบรูปภาพโปรไฟล์");
    EXPECT_EQ(dialog().title, "ยืนยันการลยรูปภาพโปรไฟล์?");
    EXPECT_EQ(dialogButtons().join(u'¦'), "ยืนยันลบภาพโปรไฟล์¦ยกเลิก");
}

TEST_F(MemberPictureTest, ALogOutLeavesNoPictureForTheNextMember)
{
    server.serve(backgroundUrl(), tinyPng());
    startWithPortrait();
    app().call("PBLoad");
    // Everything that can hold a picture is filled before the log out: the frames, the background
    // and the viewer. A download and a camera are then left open, so that both answer after the
    // member has gone.
    chooseFromSheet("View profile picture");
    settle();
    server.holdFile(portraitUrl());
    app().call("DELPROFILEPIC");
    app().call("PFLoad");
    app().call("mmcam", {"2"});

    app().call("LOGOUT");
    server.deliver(portraitUrl(), tinyPng());
    photo(tinyPng());
    settle();

    expectInFrames({});
    // An empty holder has no children, so this also catches a preview left by the photo that came
    // in after the log out.
    for (const char* holder : {Landscape, Preview, "profile.pb.imgplace", "vi"})
        EXPECT_EQ(view(holder).children, 0) << holder;
    EXPECT_FALSE(view("coverall").visible);
    EXPECT_FALSE(storage().read(PortraitFile));
    EXPECT_FALSE(app().dialog());
    EXPECT_EQ(spinners(), 0);
}

} // namespace
} // namespace tirvo
