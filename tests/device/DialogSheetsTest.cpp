/*
 * Opens dialog requests as sheets on the test stage and answers them by taps, drags, the wheel and
 * keys. The fixture keeps the open sheet alive and gathers the number of each button answered,
 * counted from 1, together with the date of the latest answer. The tests cover single answers,
 * closing by a tap beside, shielding of what lies below, scrolling and the bounds of the date
 * picker.
 */
#include "SheetTest.h"
#include "display/Text.h"

namespace tirvo {
namespace {

using Kind = DialogRequest::Kind;

class DialogSheetsTest : public SheetTest
{
protected:
    void open(const DialogRequest& request)
    {
        // The new sheet is opened before the assignment destroys the one before, so for a moment
        // both exist. The date is overwritten by each answer, also by one that has none.
        sheet = phone().dialogSheets.open(request, [this](const DialogAnswer& answer) {
            buttons += answer.button;
            date = answer.date;
        });
    }

    void openCalendar(QDate earliest, QDate latest, int year, int month, int day)
    {
        open({.kind = Kind::Date,
              .buttons = {{"Select"}, {"Close"}},
              .calendar = {earliest, latest, year, month, day, QTime(9, 7), "Today"}});
    }

    void tapBeside() { tapAt({5, 5}); }

    std::unique_ptr<NativeView> sheet;
    QList<int> buttons;
    std::optional<QDateTime> date;
};

TEST_F(DialogSheetsTest, AnswersOnceWithTheButtonTapped)
{
    open({Kind::Option, "Redeem", "Are you sure?", {{"Yes"}, {"Later"}, {"No"}}});
    const QPointF later = top()["options.1"].stageRect().center();
    // A press on one option that is released on another chooses neither.
    drag(later, top()["options.0"].stageRect().center());
    EXPECT_TRUE(buttons.isEmpty());

    tapAt(later);
    // The sheet has answered by now, so neither the second tap nor the one beside may add an
    // answer. The option at index 1 answers as 2.
    tapAt(later);
    tapBeside();
    EXPECT_EQ(buttons, QList{2});
    EXPECT_FALSE(reads("Redeem"));
}

TEST_F(DialogSheetsTest, ATapBesideClosesOnlyWhatIsCancelable)
{
    open({Kind::Option, "Gender", "", {{"Male"}, {"Female"}}, false});
    tapBeside();
    open({Kind::Progress, "In progress", "Please wait", {}, false});
    tapBeside();
    EXPECT_TRUE(buttons.isEmpty());

    // The last button has an empty label, so the footer shows nothing, but a tap beside still
    // answers with its number.
    open({Kind::Sheet, "Picture", "", {{"View"}, {""}}});
    EXPECT_EQ(top()["footer"].childCount(), 0);
    tapBeside();
    EXPECT_EQ(buttons, QList{2});
}

TEST_F(DialogSheetsTest, KeepsPressesAndEnterFromWhatLiesBelow)
{
    // One counter serves the press on the field, its Enter and the Enter of the whole stage, so a
    // leak by any of these ways shows.
    int heard = 0;
    const Field entry(stage().make("Entry"));
    stage().content().add(entry);
    entry.setWidth(500);
    entry.onPress([&](const PointerEvent&) { ++heard; });
    entry.onEnter([&] { ++heard; });
    stage().input().entered.add([&] { ++heard; });
    entry.focus();

    open({Kind::Progress, "In progress", "", {}, false});
    // A map opened after the sheet must still lie beneath it: the shape found at the corner has to
    // be the scrim.
    const auto laterMap = phone().tileMaps.open({0, 0, 1080, 2160}, {}, 8, {});
    app().key("Enter");
    tapBeside();
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(stage().input().shapeAt({5, 5}).name(), "scrim");

    sheet.reset();
    // With the sheet gone, Enter gets through again, and to one listener only.
    app().key("Enter");
    EXPECT_EQ(heard, 1);
}

TEST_F(DialogSheetsTest, ALongSheetScrollsOnAnyStage)
{
    DialogRequest slots{.kind = Kind::Sheet, .title = "Pickup time"};
    for (int slot = 1; slot <= 28; ++slot)
        slots.buttons += {QString("Slot %1").arg(slot)};
    slots.buttons += {"Cancel"};

    for (const QJsonArray& size : {QJsonArray{1080, 2160}, {720, 1440}, {1440, 720}}) {
        // The stage changes size while the sheet is open, so the sheet has to lay itself out anew.
        // Cancel must be visible at each size although the last slot is not.
        open(slots);
        app().device({{"size", size}});
        settle();
        EXPECT_TRUE(reads("Pickup time") && reads("Cancel"));
        EXPECT_FALSE(reads("Slot 28"));

        const QPointF middle = top()["scroll"].stageRect().center();
        // The title scrolls away with the slots, which leaves them the room on a low stage.
        drag(middle, middle - QPointF(0, 200));
        EXPECT_FALSE(reads("Pickup time"));
        stage().input().wheel(middle, -100);
        tapText("Slot 28");
        // Taking the answers out empties the list for the next size.
        EXPECT_EQ(std::exchange(buttons, {}), QList{28});
    }
}

TEST_F(DialogSheetsTest, TheDatePickerKeepsWithinItsBounds)
{
    openCalendar({1940, 1, 1}, {2019, 1, 1}, 1993, 7, 23);
    EXPECT_TRUE(reads("July"));
    // Today lies after the latest date, so this tap changes nothing and 1993 is still there to be
    // tapped.
    tapText("Today");
    tapText("1993");
    stage().input().wheel(top()["scroll"].stageRect().center(), -100);
    EXPECT_FALSE(reads("2020"));
    // In 2019 only the first of January is allowed, so 23 July becomes that day. Neither the tap
    // on the 2nd nor the step to a later month may move it. The time of 9:07 comes from the
    // request unchanged.
    tapText("2019");
    EXPECT_TRUE(reads("January"));
    tapText("2");
    tapPart("later");
    tapText("Select");
    EXPECT_EQ(date, QDateTime({2019, 1, 1}, {9, 7}));

    // The start in 2020 lies before the bounds and is moved to the earliest day. The 25th and the
    // earlier month are out of reach as well.
    openCalendar({2027, 2, 26}, {2027, 3, 5}, 2020, 1, 1);
    tapText("25");
    tapPart("earlier");
    tapText("Select");
    EXPECT_EQ(date->date(), QDate(2027, 2, 26));

    openCalendar({2027, 2, 26}, {2027, 3, 5}, 2027, 2, 27);
    tapText("Today");
    tapText("Select");
    EXPECT_EQ(date->date(), QDate(2027, 3, 1));
}

TEST_F(DialogSheetsTest, ABuddhistPickerShowsItsOwnYearsAndAnswersInGregorian)
{
    app().device({{"language", "th-TH"}, {"buddhist", true}});
    // The bounds are Gregorian but the year of the request is Buddhist, 543 ahead: 2536 is 1993.
    // The choice of 2535 means 1992, a leap year, so the 31st is cut to the 29th when February is
    // tapped.
    openCalendar({1940, 1, 1}, {2019, 1, 1}, 2536, 7, 31);
    tapText("2536");
    tapText("2535");
    tapText("กรกฎาคม");
    tapText("กุมภาพันธ์");
    tapText("Select");
    EXPECT_EQ(date->date(), QDate(1992, 2, 29));

    openCalendar({1940, 1, 1}, {2019, 1, 1}, 2536, 7, 31);
    tapText("Close");
    // The list holds both sheets' answers, 1 for Select and 2 for Close. Closing must also clear
    // the date of the first.
    EXPECT_EQ(buttons, (QList{1, 2}));
    EXPECT_FALSE(date);
}

} // namespace
} // namespace tirvo
