/*
 * Lets the user pick one day from pages of days, months and years, between an earliest and a
 * latest date. Arrows, cells and the today button all go through choose, which limits the day and
 * returns to the days page by way of turnTo. That redraws the header and refills the cells from
 * m_chosen, so the chosen day must be set first. Nothing is answered until the accept or close
 * action closes the sheet.
 */
#include "device/desktop/DatePicker.h"

#include "display/Text.h"

#include <QVariant>

#include <algorithm>

namespace tirvo {
namespace {

constexpr int BuddhistYearsAhead = 543;
constexpr int UnboundedYears = 100;
constexpr int DaysAWeek = 7;
constexpr int MonthsAYear = 12;
constexpr int MonthColumns = 3;
constexpr int YearColumns = 4;
constexpr int AcceptButton = 1;
constexpr int CloseButton = 2;

QDate firstOfMonth(QDate day)
{
    return {day.year(), day.month(), 1};
}

} // namespace

// A missing limit lies a hundred years from today. The latest date is raised to the earliest if it
// falls before it, because the clamp in choose needs its bounds in order.
DatePicker::DatePicker(Stage& stage, const DialogRequest& request, const PhoneFacts& facts,
                       QDate today, std::function<void(const DialogAnswer&)> answered)
    : ModalSheet(stage, "DateSheet"), m_answered(std::move(answered)),
      m_locale(facts.thai() ? QLocale::Thai : QLocale::English),
      m_yearsAhead(facts.buddhistCalendar ? BuddhistYearsAhead : 0), m_today(today),
      m_earliest(request.calendar.earliest.value_or(today.addYears(-UnboundedYears))),
      m_latest(
          std::max(m_earliest, request.calendar.latest.value_or(today.addYears(UnboundedYears)))),
      m_cells(m_view["cells"]), m_scroller(stage, m_view["scroll"])
{
    m_view.text("title").setText(request.title);
    bindButtons(request);

    const DialogRequest::Calendar& calendar = request.calendar;
    // A preset of zeros makes no valid date, so today is chosen instead.
    const QDate preset(calendar.presetYear - m_yearsAhead, calendar.presetMonth,
                       calendar.presetDay);
    choose(preset.isValid() ? preset : today);
}

void DatePicker::bindButtons(const DialogRequest& request)
{
    // Buttons are found by position; value() gives an empty one where the list is too short, which
    // leaves the label blank.
    m_view.text("accept.label").setText(request.buttons.value(AcceptButton - 1).label);
    m_view.text("close.label").setText(request.buttons.value(CloseButton - 1).label);
    m_view.text("today.label").setText(request.calendar.todayLabel);
    m_view["today"].setProperty("usable", allows(m_today, m_today));

    const auto dismiss = [this] { close(m_answered, DialogAnswer{CloseButton}); };
    m_taps.bind(m_view["close"], dismiss);
    if (request.cancelable)
        m_taps.bind(m_view["scrim"], dismiss);
    // The time is copied because the request is only borrowed, while m_chosen is read when the tap
    // comes.
    m_taps.bind(m_view["accept"], [this, time = request.calendar.time] {
        close(m_answered, DialogAnswer{AcceptButton, QDateTime(m_chosen, time)});
    });

    m_taps.bind(m_view["today"], [this] { choose(m_today); });
    // Adding months shortens the day where it must: one month back from 31 March is the last day
    // of February.
    m_taps.bind(m_view["earlier"], [this] { choose(m_chosen.addMonths(-1)); });
    m_taps.bind(m_view["later"], [this] { choose(m_chosen.addMonths(1)); });
    for (const auto& [name, page] : {std::pair("month", Page::Months), {"year", Page::Years}}) {
        // A second tap on the heading of the open page leads back to the days.
        m_taps.bind(m_view[name],
                    [this, page = page] { turnTo(page == m_page ? Page::Days : page); });
    }
}

void DatePicker::choose(QDate day)
{
    // With an earliest date of 15 May, going back a month from 10 June asks for 10 May and lands
    // on 15 May.
    m_chosen = std::clamp(day, m_earliest, m_latest);
    turnTo(Page::Days);
}

void DatePicker::turnTo(Page page)
{
    m_page = page;
    m_view.setProperty("page", int(page));
    showHeader();
    m_cells.clear();
    // The years page sets its own scroll position later, so this reset has to come before the page
    // is filled.
    m_scroller.scrollTo(0);
    switch (page) {
    case Page::Days:
        return showDays();
    case Page::Months:
        return showMonths();
    case Page::Years:
        return showYears();
    }
}

void DatePicker::showHeader()
{
    const QDate first = firstOfMonth(m_chosen);
    m_view.text("month.label").setText(m_locale.standaloneMonthName(m_chosen.month()));
    m_view.text("year.label").setText(yearName(m_chosen.year()));
    // The arrows ask whether the neighbouring month holds any allowed day. With an earliest date
    // of 15 May, June can go back, as 1 June is later, but May cannot.
    m_view["earlier"].setProperty("usable", first > m_earliest);
    m_view["later"].setProperty("usable", first.addMonths(1) <= m_latest);

    QStringList weekdays;
    // Qt numbers the days from Monday as 1 to Sunday as 7, so column 0 asks for Sunday and columns
    // 1 to 6 match their own numbers.
    for (int column = 0; column < DaysAWeek; ++column)
        weekdays += m_locale.dayName(column == 0 ? int(Qt::Sunday) : column, QLocale::NarrowFormat);
    m_view.setProperty("weekdays", weekdays);
}

void DatePicker::showDays()
{
    const QDate first = firstOfMonth(m_chosen);
    // Sunday's 7 becomes 0 blanks, while a month that starts on a Wednesday gets 3.
    const int blanks = first.dayOfWeek() % DaysAWeek; // weeks begin on Sunday
    for (int index = 0; index < first.daysInMonth(); ++index) {
        const QDate day = first.addDays(index);
        addCell({QString::number(day.day()), day, day, day}, blanks + index, DaysAWeek);
    }
}

void DatePicker::showMonths()
{
    for (int month = 1; month <= MonthsAYear; ++month) {
        // The target keeps the chosen day where the month has it: from 31 January, April's cell
        // leads to 30 April. The cell spans its whole month, so the target itself may lie outside
        // the limits until choose clamps it.
        const QDate target = m_chosen.addMonths(month - m_chosen.month());
        const QDate first = firstOfMonth(target);
        addCell(
            {m_locale.standaloneMonthName(month), first, first.addMonths(1).addDays(-1), target},
            month - 1, MonthColumns);
    }
}

void DatePicker::showYears()
{
    for (int year = m_earliest.year(); year <= m_latest.year(); ++year) {
        const QDate target = m_chosen.addYears(year - m_chosen.year());
        addCell({yearName(year), {year, 1, 1}, {year, 12, 31}, target}, year - m_earliest.year(),
                YearColumns);
    }
    // The cells were cleared and then added in year order from the earliest, so the distance in
    // years is the index.
    const Clip chosen = m_cells.children().value(m_chosen.year() - m_earliest.year());
    // Centres the chosen year: a cell at 400, 40 high, in a view 240 high scrolls to 400 + (40 -
    // 240) / 2 = 300.
    m_scroller.scrollTo(chosen.y() + (chosen.height() - m_view["scroll"].height()) / 2);
}

void DatePicker::addCell(const Cell& cell, int index, int columns)
{
    const Clip view = m_stage.make("DateCell");
    view.setProperty("columns", columns);
    view.setProperty("index", index);
    view.setProperty("usable", allows(cell.first, cell.last));
    view.setProperty("chosen", cell.first <= m_chosen && m_chosen <= cell.last);
    view.setProperty("current", cell.first <= m_today && m_today <= cell.last);
    view.text("label").setText(cell.label);
    m_cells.add(view);
    // Cells are added in rising index order, so the last one added settles the height at its own
    // bottom edge.
    m_cells.setHeight(view.y() + view.height());
    m_taps.bind(view, [this, day = cell.target] { choose(day); });
}

} // namespace tirvo
