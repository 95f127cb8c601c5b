/*
 * Turns one joined string into a class roll. `INI` settles the day, writes the headings, builds
 * the rows and fits the background and mask to them, then has `DisplaySta` set the badges. Each
 * row keeps its own day records, and `DisplaySta` reads the day afresh from the host on each call,
 * but leaves the headings as they are.
 */
#include "leftover/ClassListBox.h"

#include "core/Formats.h"
#include "core/Record.h"
#include "device/System.h"
#include "display/Text.h"

#include <algorithm>

namespace tirvo {
namespace {

constexpr int MostRows = 1000;
constexpr double RowPitch = 149;
constexpr double Rim = 4;
constexpr double HeadingHeight = 123;
constexpr double FootHeight = 20;

// Status 0 has frame 2 to itself; the others follow the sum, so status 1 is frame 5.
int badgeFrame(int status)
{
    return status == 0 ? 2 : status + 4;
}

} // namespace

ClassListBox::ClassListBox(Stage& stage, SchoolPictures& pictures, const Clock& clock, Host host)
    : LibraryView(stage, "classlistbox"), m_stage(stage), m_pictures(pictures), m_clock(clock),
      m_host(std::move(host)), bg(view()["bg"]), bglast(view()["bglast"]),
      boxplace(view()["boxplace"]), maskbox(m_host.classroom["maskbox"])
{
    view()["calbtn"].onPress(m_host.CRdown);
}

void ClassListBox::INI(const QString& v)
{
    // Old rows take their views away with them, and the child count of `boxplace` then places the
    // new ones.
    m_rows.clear();
    // `CRinval` is a reference, so the host sees this day too.
    if (m_host.CRinval.isEmpty())
        m_host.CRinval = shownDay();
    showHeading();
    for (const QString& row : splitList(v, separator::Pair).mid(0, MostRows))
        addRow(row);

    // Three rows make the background 3 * 149 + 4 = 451 high, and the mask 123 + 451 + 20 = 594.
    bg.setHeight(RowPitch * boxplace.childCount() + Rim);
    bglast.setY(bg.y() + bg.height());
    maskbox.setHeight(HeadingHeight + bg.height() + FootHeight);
    DisplaySta();
}

void ClassListBox::DisplaySta() const
{
    const Record date(shownDay(), u'-');
    // Only the month is reformatted; the year and day must already be written as they are in the
    // records.
    const QString key = date[0] + u'-' + ZeroPad(date.wholeNumber(1)) + u'-' + date[2];
    for (const Row& row : m_rows) {
        // If a day is recorded twice, the first record counts.
        const auto record = std::ranges::find(row.t, key, &DayRecord::day);
        if (record != row.t.end())
            row.view()["pf.sta"].gotoAndStop(badgeFrame(record->status));
    }
}

void ClassListBox::showHeading() const
{
    const Record date(shownDay(), u'-');
    view().text("t1").setText(date[2] + u' ' + MONTH(date.wholeNumber(1)) + u' ' + date[0]);
    view().text("t2").setText(date[2] + u' ' + MONTHTH(date.wholeNumber(1)) + u' ' + date[0]);
}

void ClassListBox::addRow(const QString& text)
{
    const Record person(text, u']');
    // Built in place, since a row can be neither copied nor moved.
    Row& row = m_rows.emplace_back(m_stage, m_pictures, SchoolItem::crlistbox);
    const Clip& box = row.view();
    // Counted before the row is added, so the first row is at 0 and the second at 149.
    box.setY(RowPitch * boxplace.childCount());
    boxplace.add(box);

    row.PFLoad(person[0]);
    box.text("t1").setText(person[1]);
    box.text("t2").setText(person[0]);
    box.text("t3").setText(person[2]);
    box.text("t4").setText(person[4]);
    box.text("t5").setText(person[3] + u' ' + person[5]);
    for (const QString& entry : splitList(person[6], u'*')) {
        const Record day(entry, u'_');
        if (toNumber(day[6]))
            row.t.append({day[0], day.wholeNumber(6)});
    }
    for (const char* area : {"cdarea", "addon.aob1", "addon.aob2", "pf"})
        box[area].onPress(m_host.CRdown);
}

QString ClassListBox::shownDay() const
{
    // Cuts off anything after a space: "2024-03-05 08:00" gives "2024-03-05".
    return m_host.CRinval.isEmpty() ? m_clock.now().toString("yyyy-MM-dd")
                                    : m_host.CRinval.section(u' ', 0, 0);
}

} // namespace tirvo
