/*
 * Checks the profile screen: its cache file, pull to reload, scrolling, buttons, and the
 * background picture with its tilt. SetUp prepares the answer to request 100 and starts the app,
 * and each test then calls openProfile. Counting the posts of request 100 tells a reload from a
 * screen served by its cache. Most gestures go through pull, which waits until the screen has come
 * to rest.
 */
#include "PictureFixture.h"

namespace tirvo {
namespace {

constexpr double Top = 300;
constexpr char Background[] = "profile.pb.imgplace";

class ProfileScreenTest : public PictureFixture
{
protected:
    void SetUp() override
    {
        // Must precede the start, so that the answer is ready whenever the screen asks for it.
        server.answer(100, {{"profilevar", "a¦b"}, {"profilelist", "c"}});
        startAsMember({{"mlist", "3¦12"}});
    }

    void openProfile()
    {
        app().call("PROFILEINI");
        settle();
    }

    // A positive distance pulls down, a negative one scrolls up.
    void pull(QPointF from, double distance)
    {
        drag(from, from + QPointF(0, distance));
        settle();
    }
};

TEST_F(ProfileScreenTest, ShowsTheNamesAndServesItsCacheFileWhileThatIsFresh)
{
    openProfile();
    EXPECT_EQ(view("profile").y, Top);
    EXPECT_FALSE(view("card").visible);
    EXPECT_EQ(text("profile.t1"), "Mali");
    EXPECT_EQ(text("profile.t2"), "Mali Jaidee");
    // The file holds both answers joined by an arrow, profilevar before profilelist.
    EXPECT_EQ(cacheFile("profile"), "a¦b→c");

    openMenu(3);
    EXPECT_FALSE(view("profile").visible);
    openProfile();
    EXPECT_TRUE(onStage("profile"));
    EXPECT_EQ(server.posted(100).size(), 1);
}

TEST_F(ProfileScreenTest, NeitherALayoutPassNorALateReplyBringsItBack)
{
    openProfile();
    // The pull of 400 is past the reload threshold of 324, so a request is left hanging. Five
    // frames after the tap the screen is still leaving; a layout pass and then the reply arrive,
    // and neither may show it again.
    server.hold(100);
    pull({800, 1150}, 400);
    tap("m1");
    frames(5);
    app().device({{"size", QJsonArray{1080, 2000}}});
    server.reply(100, {{"profilevar", "late"}});
    settle();
    EXPECT_FALSE(view("profile").visible);
}

TEST_F(ProfileScreenTest, ReloadsOnlyForAPullPastTheThreshold)
{
    openProfile();
    // A quarter of the stage height times 0.6 is 324. A pull of exactly 324 springs back without a
    // request, and 325 reloads.
    constexpr double Threshold = 2160 / 4.0 * 0.6;
    pull({800, 1150}, Threshold);
    EXPECT_EQ(server.posted(100).size(), 1);
    pull({800, 1150}, Threshold + 1);
    EXPECT_EQ(server.posted(100).size(), 2);
    EXPECT_EQ(view("profile").y, Top);
}

TEST_F(ProfileScreenTest, InLandscapeItsScrollEndsWithTheLogOutButtonInReach)
{
    openProfile();
    app().device({{"size", QJsonArray{2160, 1080}}});
    settle();
    // Three strokes of 550 push the screen against the end of its scroll. The button can be tapped
    // only if that end lies low enough to show it.
    for (int stroke = 0; stroke < 3; ++stroke)
        pull({1900, 850}, -550);
    tap("profile.btn");
    EXPECT_EQ(dialog().title, "Log out from your account");
}

TEST_F(ProfileScreenTest, ItsButtonsActOnATapAndNotOnADrag)
{
    openProfile();
    const std::pair<const char*, const char*> buttons[] = {
        {"profile.pf", "Remove profile picture"},
        {"profile.pbbtn", "Remove background picture"},
        {"profile.btn", "out"}};
    for (const auto& [path, firstChoice] : buttons) {
        // Movement of up to 30 still counts as a tap, and 31 makes it a drag.
        pull(view(path).rect.center(), 31);
        EXPECT_FALSE(app().dialog()) << path;
        pull(view(path).rect.center(), 30);
        EXPECT_TRUE(dialogButtons().first().contains(firstChoice, Qt::CaseInsensitive)) << path;
        choose(dialogButtons().last());
        EXPECT_EQ(view("profile").y, Top);
    }
}

TEST_F(ProfileScreenTest, TheBackgroundFollowsTheTiltAndKeepsItsPlaceInADrag)
{
    openProfile();
    app().device({{"tilt", QJsonArray{10.7, 61.2}}});
    settle();
    EXPECT_EQ(view(Background).x, -60);
    EXPECT_EQ(view(Background).y, 90);

    app().press({800, 1150});
    app().move({800, 1250});
    // The screen moves down by 100, so the background's own y drops from 90 to -10 and the picture
    // stays where it was on the stage.
    EXPECT_EQ(view(Background).y, -10);

    app().release({800, 1250});
    app().device({{"tilt", QJsonArray{10.7, 61.2}}});
    settle();
    // The same tilt gave -60 when the screen was at rest.
    EXPECT_EQ(view(Background).x, -40) << "a tilt while it settles is ignored";
}

TEST_F(ProfileScreenTest, TheBackgroundIsPreviewedUploadedAndRemoved)
{
    openProfile();
    // The previews keep the ratio of the picture: 30 x 10 grows 108.2 times to 3246 x 1082, and 10
    // x 20 grows 203.8 times to 2038 x 4076.
    const std::pair<QSize, QSizeF> previews[] = {
        {{10, 10}, {1082, 1082}}, {{30, 10}, {3246, 1082}}, {{10, 20}, {2038, 4076}}};
    for (const auto& [size, shown] : previews) {
        tap("profile.pbbtn");
        choose("Upload background picture");
        photo(tinyPng(Qt::blue, size));
        EXPECT_EQ(view("profile.pb.imgplacetmp").rect.size(), shown);
        choose("Cancel");
    }

    // Answers are set up in advance here, so the upload and the download after it complete without
    // an explicit reply.
    server.answer("App_Upload.php", {});
    server.serve(backgroundUrl(), tinyPng(Qt::green));
    tap("profile.pbbtn");
    choose("Take photo for background picture");
    photo(tinyPng(Qt::blue));
    choose("Confirm and update new background picture");
    ASSERT_EQ(server.uploads.size(), 1);
    EXPECT_EQ(server.uploads[0].form["mode"], "2");
    EXPECT_EQ(colourIn(Background), QColor(Qt::green));
    EXPECT_TRUE(storage().read(BackgroundFile));

    tap("profile.pbbtn");
    choose("Remove background picture");
    choose("Confirm to remove background picture");
    EXPECT_EQ(server.posted(2005).size(), 1);
    EXPECT_EQ(view(Background).children, 0);
    EXPECT_FALSE(storage().read(BackgroundFile));
}

} // namespace
} // namespace tirvo
