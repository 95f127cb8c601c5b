/*
 * Runs the two pickup fields of the checkout as chains of named callbacks. A press on the branch
 * button asks for the position, then the server for the branches, then the member through the
 * branch pop-up. A press on the time button asks for a day, then for one of that day's slots. Each
 * chain ends by storing its choice, redrawing both fields and notifying `changed`. Replies can
 * come late, so the branch chain asks `wanted` before it goes on.
 */
#include "shop/PickupGroup.h"

#include "core/Dialogs.h"
#include "core/Locator.h"
#include "device/System.h"
#include "shop/BranchPopup.h"
#include "shop/Directions.h"
#include "shop/PickupSlots.h"

namespace tirvo {
namespace {

constexpr qint64 SecondsAhead = 7 * 24 * 60 * 60;
constexpr char PickerFormat[] = "yyyy-MM-dd-HH-mm-ss";
constexpr char SlotFormat[] = "HH:mm:ss";
constexpr char ChosenFormat[] = "yyyy-MM-dd HH:mm:ss";

} // namespace

PickupGroup::PickupGroup(const ScreenKit& kit, const Clip& view, const Clock& clock,
                         Dialogs& dialogs, Locator& locator, PopupHost& popups,
                         const BranchPopup& chooser, const Directions& directions)
    : grouppick(view), m_kit(kit), m_clock(clock), m_dialogs(dialogs), m_locator(locator),
      m_popups(popups), m_chooser(chooser), m_directions(directions), bbtn(view["bbtn"]),
      mapbtn(view["mapbtn"]), bdbtn(view["bdbtn"]), btxt(view.text("btxt.t.t")),
      bdtxt(view.text("bdtxt.t.t")), m_branchLights{view["bb1.l"], view["bb2.l"], view["bb3.l"]},
      m_mapLights{mapbtn["l"]}, m_timeLights{view["bbd1.l"], view["bbd2.l"], view["bbd3.l"]}
{
    view.text("ttxt.t.t").setText(kit.language.langshow("Branch Pickup|เลือกสาขาที่จะไปรับ"));
    view.text("dtxt.t.t").setText(kit.language.langshow("Pickup time|เลือกเวลาที่จะไปรับ"));

    // These names are the link between the steps: LOCON(), PopAfterFn and DIALOG_FUNC are given
    // them as text, so a name changed here must be changed there too.
    kit.operations.add("SHIPSHOWB", [this] { SHIPSHOWB(); });
    kit.operations.add("SHIPSHOWBPOPAFTER", [this] { SHIPSHOWBPOPAFTER(); });
    kit.operations.add("SHIPBDATEDO", [this](const QString& vd) { SHIPBDATEDO(vd); });
    kit.operations.add("SHIPBTIMEDO", [this](const QString& vt) { SHIPBTIMEDO(vt); });
}

void PickupGroup::reset()
{
    SHIPBBID = SHIPBLAT = SHIPBLONG = QString();
    SHIPBDATEVDTMP = {};
    // Parted like a branch's own name, because showChoices() splits SHIPBNAME at separator::Name
    // and not at the "|" of the other texts. It is set before forgetTime(), which draws both
    // fields.
    SHIPBNAME = "[Please select branch]ˡ[กรุณากดเลือกสาขา]";
    forgetTime();

    // A fade still running could go on changing the alpha that is set below.
    grouppick.stopAnimation();
    grouppick.hide();
    grouppick.setAlpha(0);
}

bool PickupGroup::keepsItsTime()
{
    // A time chosen a while ago may have come too close, or passed.
    const QDateTime chosen = QDateTime::fromString(SHIPBDATEVD, ChosenFormat);
    // The slots are worked out afresh from the present time. At 10:05 a choice of 10:30 today is
    // only 25 minutes ahead and is lost, while 11:00 still stands. With no time chosen the date is
    // invalid, no slot is offered, and the member is asked as well.
    if (pickupSlots(chosen.date(), m_clock.now()).contains(chosen.time()))
        return true;

    forgetTime();
    // Told only after the time is cleared, so that a listener reading SHIPBDATEVD finds it empty.
    changed.notify();
    const Language& language = m_kit.language;
    m_dialogs.DIALOG_SHOW(
        language.langshow("Please choose the pickup time again|กรุณาเลือกเวลารับสินค้าใหม่อีกครั้ง"),
        language.langshow("The time you chose is no longer available for pickup.|"
                          "เวลาที่คุณเลือกไว้ไม่สามารถรับสินค้าได้แล้ว"),
        language.langshow("OK|ตกลง"));
    return false;
}

std::optional<ListTap> PickupGroup::tapOn(const Clip& button)
{
    if (button == bbtn)
        return ListTap{bbtn, showing(m_branchLights), [this] { m_locator.LOCON("SHIPSHOWB"); }};
    if (button == bdbtn)
        return ListTap{bdbtn, showing(m_timeLights), [this] { askForDay(); }};
    // What is left is the map button, which has nowhere to lead until a branch is chosen.
    if (SHIPBBID.isEmpty())
        return std::nullopt;
    return ListTap{mapbtn, showing(m_mapLights),
                   [this] { m_directions.open(SHIPBLAT, SHIPBLONG); }};
}

void PickupGroup::SHIPSHOWB()
{
    // `wanted` has to be set before a position can arrive, since calling an empty std::function
    // throws.
    if (!wanted())
        return;
    m_kit.network.NETCheck();
    m_kit.server.postCore(CoreMode::PickupBranches, {},
                          [this](const Form& reply) { SHIPSHOWBPOP(reply); });
}

void PickupGroup::SHIPSHOWBPOP(const Form& reply)
{
    // Comes before the test of `wanted`, so that the NETCheck() of the request is matched even
    // when the checkout has gone.
    m_kit.network.NETUncheck();
    if (!wanted())
        return;
    m_popups.PopVar = reply["ret"];
    m_popups.PopAfterFn = "SHIPSHOWBPOPAFTER";
    m_popups.PopOn(PopupId::Branch);
}

void PickupGroup::SHIPSHOWBPOPAFTER()
{
    const auto branch = m_chooser.chosen();
    // Nothing is taken over unless a branch was chosen and the branch pop-up is still the current
    // one.
    if (!branch || m_popups.current() != PopupId::Branch)
        return;
    SHIPBNAME = branch->n;
    SHIPBBID = branch->bid;
    SHIPBLAT = branch->lat;
    SHIPBLONG = branch->lon;
    showChoices();
    changed.notify();
}

void PickupGroup::askForDay()
{
    const Language& language = m_kit.language;
    // One reading of the clock serves both ends of the range, so they lie exactly seven days
    // apart.
    const QDateTime now = m_clock.now();
    const QString min = now.toString(PickerFormat);
    m_dialogs.DIALOG_FUNC = "0→SHIPBDATEDO";
    m_dialogs.DIALOG_DATETIME(language.langshow("Select pickup date|เลือกวันไปรับสินค้า"),
                              language.langshow("Select|ตกลง"), language.langshow("Cancel|ยกเลิก"),
                              min, now.addSecs(SecondsAhead).toString(PickerFormat), min);
}

void PickupGroup::SHIPBDATEDO(const QString& vd)
{
    const Language& language = m_kit.language;
    // Only the part before the first space is the day. Text that is no date gives an invalid day,
    // which has no slots and so ends in the title that says so.
    SHIPBDATEVDTMP = QDate::fromString(vd.section(u' ', 0, 0), Qt::ISODate);

    QStringList callbacks;
    QStringList SHIPactionlist;
    // Both lists grow in the same pass, so the callback and the label of a slot have the same
    // position. The slot 10:30 adds "1→SHIPBTIMEDO→10:30:00" to one and a label starting with
    // "10:30" to the other.
    for (const QTime slot : pickupSlots(SHIPBDATEVDTMP, m_clock.now())) {
        callbacks += "1→SHIPBTIMEDO→" + slot.toString(SlotFormat);
        SHIPactionlist += slot.toString("HH:mm") + language.langshow("| น.") + "|0";
    }

    const QString title =
        callbacks.isEmpty()
            ? "No time slot avaliable for this day|ขออภัย ไม่มีช่วงเวลารับของสำหรับวันที่เลือก"
            : "Select time for pickup|เลือกเวลาที่รับสินค้า";
    m_dialogs.DIALOG_FUNC = callbacks.join(separator::Field);
    m_dialogs.DIALOG_ACTION(language.langshow(title), {}, language.langshow("Cancel|ยกเลิก"),
                            SHIPactionlist.join(separator::Field));
}

void PickupGroup::SHIPBTIMEDO(const QString& vt)
{
    // Picking a day changes only SHIPBDATEVDTMP, so an earlier choice stands until a slot is
    // picked too. The text must fit ChosenFormat, as in "2024-05-03 10:30:00", or keepsItsTime()
    // can't read it back.
    SHIPBDATEVD = SHIPBDATEVDTMP.toString(Qt::ISODate) + ' ' + vt;
    SHIPBDATE =
        pickupTimeText(SHIPBDATEVDTMP, QTime::fromString(vt, SlotFormat), m_clock.now().date());
    showChoices();
    changed.notify();
}

void PickupGroup::forgetTime()
{
    SHIPBDATEVD.clear();
    SHIPBDATE = "[Please select pickup date]|[กรุณากดวันเวลาไปรับ]";
    showChoices();
}

void PickupGroup::showChoices() const
{
    btxt.setText(m_kit.language.langshow(SHIPBNAME, separator::Name));
    bdtxt.setText(m_kit.language.langshow(SHIPBDATE));
    mapbtn["bg"].gotoAndStop(SHIPBBID.isEmpty() ? 1 : 2);
}

} // namespace tirvo
