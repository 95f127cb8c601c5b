/*
 * Builds small QML scenes on a test stage, sends presses, moves, releases and typed text into
 * them, and compares what the handlers heard with an expected list in exact order. Both fixtures
 * are aliases of StageTest, so show(), input(), app() and tap() come from there. Handlers write
 * into local variables by reference, so those must outlive the events that a test sends.
 */
#include "support/StageTest.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace tirvo {
namespace {

using Pointer = StageTest;
using Fields = StageTest;

TEST_F(Pointer, APressGoesToTheTopmostShapeThatCanTakeIt)
{
    const Clip view = show(R"(
        component Box: Rectangle { width: 100; height: 100 }
        Area { objectName: "ground"; width: 1000; height: 100 }
        Box { objectName: "clear"; opacity: 0 }
        Box { x: 100; visible: false }
        Clip { x: 200; enabled: false; Box {} }
        Item { x: 300; width: 50; height: 100; clip: true; Box { objectName: "masked" } }
        Box { objectName: "raised"; x: 400; z: 1 }
        Box { x: 400 }
        Clip { objectName: "shrunk"; x: 500; Box {} }
        Label { objectName: "label"; x: 600; width: 100; height: 100; text: "." })");
    view["shrunk"].setScale(0);

    // Each probe is at y 50. The masked box spans 300 to 400 but its parent clips at 350, so 375
    // falls through to the ground. At 450 z beats the later sibling, and 1050 is past the ground's
    // 1000 pixels, where the name comes back empty. Zero opacity does not stop a press, as 50
    // shows.
    const std::pair<int, const char*> shapes[] = {{50, "clear"},   {150, "ground"}, {250, "ground"},
                                                  {325, "masked"}, {375, "ground"}, {450, "raised"},
                                                  {550, "ground"}, {690, "label"},  {1050, ""}};
    for (const auto& [x, name] : shapes)
        EXPECT_EQ(input().shapeAt(QPointF(x, 50)).name(), name) << x;
}

TEST_F(Pointer, EventsBubbleEvenWhenAHandlerDestroysItsViewAndWatchesHearLast)
{
    const Clip view = show(R"(
        objectName: "list"
        Clip { objectName: "row"; Area { objectName: "btn"; width: 100; height: 100 } })");
    QStringList heard;
    const auto note = [&](const PointerEvent& e) { heard += e.current.name() + e.target.name(); };
    PointerWatch watch(input());
    view["row"].onPress([&](const PointerEvent& event) {
        note(event);
        watch.start([&](const PointerEvent&) { heard += "watch"; }, [&] { heard += "move"; });
    });
    view.onPress(note);
    // Destroys btn while its own handler runs. The event must still bubble to the list, where the
    // target's name is now empty, so note adds just "list".
    view["btn"].onRelease([&](const PointerEvent&) { view.clear(); });
    view.onRelease(note);

    input().press({10, 10});
    input().release({20, 20});
    input().release({30, 30});

    EXPECT_EQ(heard, (QStringList{"rowbtn", "listbtn", "move", "list", "watch"}));
}

TEST_F(Pointer, ADragKeepsItsGripAndItsRangeInsideAScaledParent)
{
    const Clip view = show(R"(Clip { objectName: "page"; x: 5; Area { width: 99; height: 99 } })");
    const Clip page = view["page"];
    view.setScale(2);
    // The range starts at y 100 with height -300, so y may run from 100 to -200, and zero width
    // pins x to 5. Scale 2 halves the pointer's way: 50 to 150 moves the page by 50, and 50 to
    // -900 would give -475 but stops at -200.
    page.onPress([&](const PointerEvent&) { page.startDrag({5, 100, 0, -300}); });

    input().press({50, 50});
    input().move({400, 150});
    EXPECT_EQ(QPointF(page.x(), page.y()), QPointF(5, 50));
    input().release({50, -900});
    input().move({50, 50});
    EXPECT_EQ(page.y(), -200);
}

TEST_F(Pointer, TheWindowsMouseArrivesInStagePixels)
{
    QList<QPointF> heard;
    const Clip view = show("Area { width: 100; height: 100 }");
    view.onPress([&](const PointerEvent& event) { heard += event.position; });
    // The right button goes first and must leave no entry.
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
        QMouseEvent press(QEvent::MouseButtonPress, {30, 40}, {30, 40}, button, button, {});
        QCoreApplication::sendEvent(view.item()->window(), &press);
    }
    EXPECT_EQ(heard, (QList<QPointF>{{30, 40}}));
}

constexpr char TwoFields[] = R"(
    Entry { objectName: "a"; width: 500 }
    Entry { objectName: "b"; y: 200; width: 500 })";

TEST_F(Fields, FocusFollowsPressesAndEnterGoesToWhoeverListens)
{
    const Clip view = show(TwoFields);
    QStringList heard;
    view.field("a").onFocus([&] { heard += "focus"; });
    view.field("a").onBlur([&] { heard += "blur"; });
    view.field("a").onEnter([&] { heard += "enter"; });
    input().entered.add([&] { heard += "stage"; });

    // Enter reaches the stage from b, which has no handler of its own, but not from a. The last
    // press lands beyond both fields and takes the focus away.
    tap("a");
    app().key("Enter");
    tap("b");
    app().key("Enter");
    tap("a");
    input().press({900, 900});

    EXPECT_EQ(heard, (QStringList{"focus", "enter", "blur", "stage", "focus", "blur"}));
}

TEST_F(Fields, TypingReplacesTheTextAndKeepsToTheAllowedCharacters)
{
    const Clip view = show(TwoFields);
    view.field("a").allowOnly(".0-9");
    view.field("a").setText("old");
    view.field("b").setMasked(true);

    app().type("a", "1x2.5ก");
    app().type("b", "น้ำ +ü");

    EXPECT_EQ(view.field("a").text(), "12.5");
    EXPECT_EQ(view.field("b").text(), "น้ำ +ü");
    // The mask shows one bullet per character, tone mark and vowel sign included, so six here,
    // while text() still gives what was typed.
    EXPECT_EQ(app().texts(), (QStringList{"12.5", "••••••"}));
    app().type("a", "");
    EXPECT_EQ(text("a"), "");
}

} // namespace
} // namespace tirvo
