/*
 * Feeds JSON command lines to obey() and compares the JSON that comes back, where "ok" carries a
 * result and "error" a refusal. Each test first sets up a scene, dialogs, network answers or
 * listeners directly through the fixture, then acts through commands. That way it sees both the
 * answer and the effect on the app. A refused command is expected to leave things as they were, so
 * later lines of a test build on that.
 */
#include "drive/Protocol.h"
#include "support/StageTest.h"

namespace tirvo {
namespace {

class Commands : public StageTest
{
protected:
    QByteArray ask(const QByteArray& line) { return obey(app(), line); }
    bool refuses(const QByteArray& line) { return ask(line).startsWith(R"({"error")"); }
};

TEST_F(Commands, TextsAreThoseThatCanBeRead)
{
    show(R"(
        Column { Label { text: "one" } Label { text: "<b>two</b>"; textFormat: Text.StyledText } }
        Icon { text: "home" }
        Label { width: 100; height: 100 }
        Label { y: -200; text: "above" }
        Clip { visible: false; Label { text: "hidden" } }
        Clip { opacity: 0; Label { text: "clear" } }
        Item { width: 9; height: 9; clip: true; Label { y: 50; text: "masked" } })");

    // The markup is stripped from "two". Left out are the icon's name, the empty label and the
    // labels that are off the stage, hidden, transparent or clipped away. Transparent text is thus
    // unreadable, although a transparent shape can still be pressed.
    EXPECT_EQ(ask(R"(["texts"])"), R"({"ok":["one","two"]})");
}

TEST_F(Commands, ViewDescribesAClipAndTapsGoThroughHitTesting)
{
    const Clip view = show(R"(
        Clip {
            objectName: "row"; x: 10; y: 20; opacity: 0.5; frame: 3
            Icon { text: "home" }
            Label { text: "unseen"; visible: false; width: 1; height: 1 }
            Label { text: "Buy"; width: 200; height: 100 }
        }
        Label { objectName: "top"; y: 500; text: "Buy" }
        Area { objectName: "cover"; width: 300; height: 300 }
        Area { objectName: "away"; x: -300; width: 300; height: 300 })");
    QStringList pressed;
    view.onRelease([&](const PointerEvent& event) { pressed += event.target.name(); });

    // A tap aims at a place, not at an object. The middle of the row lies under "cover", so that
    // one hears it.
    ask(R"(["tap", "row"])");
    ask(R"(["tapText", "Buy"])");
    EXPECT_EQ(pressed, (QStringList{"cover", "top"}));
    // The middle of "away" is at x -150, off the stage. "Bu" is refused because a text has to
    // match as a whole.
    EXPECT_TRUE(refuses(R"(["tap", "away"])"));
    EXPECT_TRUE(refuses(R"(["tapText", "Bu"])"));

    view.set({.scale = 2});
    view.hide();
    EXPECT_TRUE(refuses(R"(["tap", "row"])"));
    // The rect is in stage pixels, so scale 2 turns 10, 20, 200, 100 into 20, 40, 400, 200, while
    // x and y stay in the parent's units. The hidden label counts among the three children, but
    // neither its text nor the icon's name is reported.
    EXPECT_EQ(ask(R"(["view", "row"])"),
              R"({"ok":{"alpha":0.5,"children":3,"frame":3,"rect":[20,40,400,200],"text":"Buy",)"
              R"("visible":false,"x":10,"y":20}})");
}

TEST_F(Commands, DialogsAreAnsweredFromTheTop)
{
    QList<DialogAnswer> answers;
    const auto note = [&](const DialogAnswer& answer) { answers += answer; };
    const auto picker =
        phone().dialogs.open({.kind = DialogRequest::Kind::Date,
                              .buttons = {{"OK"}, {"Close"}},
                              .calendar = {.latest = QDate(2027, 3, 5), .time = {9, 7}}},
                             note);
    const auto sheet =
        phone().dialogs.open({DialogRequest::Kind::Sheet, "T", "M", {{"Yes"}, {"No"}}}, note);

    EXPECT_EQ(ask(R"(["dialog"])"),
              R"({"ok":{"buttons":["Yes","No"],"kind":"sheet","message":"M","title":"T"}})");
    // "OK" belongs to the picker, which lies below the sheet and cannot be answered yet.
    EXPECT_TRUE(refuses(R"(["choose", "OK"])"));
    ask(R"(["choose", "No"])");
    // One day past the latest date is refused, and the latest day itself is accepted.
    EXPECT_TRUE(refuses(R"(["pickDate", "2027-03-06"])"));
    ask(R"(["pickDate", "2027-03-05"])");

    ASSERT_EQ(answers.size(), 2);
    // Buttons count from 1, so "No" is 2. The picked date keeps the 9:07 that the request came
    // with.
    EXPECT_EQ(answers[0].button, 2);
    EXPECT_EQ(answers[1].date, QDateTime({2027, 3, 5}, {9, 7}));
    EXPECT_EQ(ask(R"(["dialog"])"), R"({"ok":null})");
}

TEST_F(Commands, NetFollowsAChainOfWorkWithTheClockStill)
{
    server.answer(3, {});
    server.serve("a.png", "bytes");
    const QString base = FakeServer::Base;
    Http& http = phone().http;
    bool located = false;
    const auto locate = [&](int) {
        phone().location.start(999, [&](GeoPoint) { located = true; });
    };
    // Each step starts only in the callback of the one before: post, download, worker, location. A
    // net() that waited just for the work known at its start would return too early and leave
    // located false.
    http.post(base + "App_Core.php", {{"mode", "3"}}, [&](const Form&) {
        http.download(base + "a.png?1", [&](const auto& bytes) {
            EXPECT_EQ(bytes, "bytes");
            stage().worker().run([] { return 0; }, locate);
        });
    });

    net();

    EXPECT_TRUE(located);
    EXPECT_EQ(phone().clock.now().toString("yyyy-MM-dd HH:mm:ss"), Now);
}

TEST_F(Commands, DeviceKeysChangeThePhoneAndTellTheApp)
{
    QStringList heard;
    phone().system.listen({.stateChanged = [&] { heard += "state"; }});
    phone().rotation.listen([&](double roll, double) { heard += QString::number(roll); });
    stage().resized.add([&] { heard += "size"; });

    // "dark" is valid but "now" is not. The whole line must be refused before any key takes
    // effect, hence the check that the style is still light.
    EXPECT_TRUE(refuses(R"(["device", {"dark": true, "now": "noon"}])"));
    EXPECT_FALSE(phone().system.darkStyle());
    ask(R"(["device", {"dark": true, "size": [2160, 1080], "tilt": [4, 5], "online": false,)"
        R"( "now": "2030-12-31 23:59:00"}])");
    phone().http.post(FakeServer::Base, {}, {});
    // 3600 frames are 60 seconds, which carries the clock from 23:59:00 over midnight into the new
    // year. They also give the offline post time to go out, which it must not.
    ask(R"(["frames", 3600])");

    EXPECT_EQ(heard, (QStringList{"state", "size", "4"}));
    EXPECT_EQ(phone().clock.now(), QDateTime({2031, 1, 1}, {0, 0}));
    EXPECT_TRUE(server.posts.isEmpty());
    show(R"(Rectangle { width: 2160; height: 1080; color: "blue" })");
    EXPECT_EQ(app().shot().pixelColor(2159, 1079), Qt::blue);
}

} // namespace
} // namespace tirvo
