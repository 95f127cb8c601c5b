#pragma once

#include "leftover/SchoolItem.h"

#include <list>

namespace tirvo {

class Clock;

/// A class roll: a date heading over one row for each person, with their status on that day.
class ClassListBox : public LibraryView
{
public:
    /// What whoever shows the list supplies.
    struct Host
    {
        QString& CRinval;      ///< the day shown, "year-month-day"; the list fills in today for ""
        PointerHandler CRdown; ///< hears presses on the calendar button and on the rows
        Clip classroom;        ///< the list sizes its `maskbox`
    };

    ClassListBox(Stage& stage, SchoolPictures& pictures, const Clock& clock, Host host);

    /// `v` is rows joined by "|", their fields by "]".
    void INI(const QString& v);
    /// A row that has no record of the day keeps its badge.
    void DisplaySta() const;

private:
    struct DayRecord
    {
        QString day;
        int status = 0;
    };

    struct Row : SchoolItem
    {
        using SchoolItem::SchoolItem;

        QList<DayRecord> t;
    };

    void showHeading() const;
    void addRow(const QString& text);
    QString shownDay() const;

    Stage& m_stage;
    SchoolPictures& m_pictures;
    const Clock& m_clock;
    Host m_host;
    Clip bg, bglast, boxplace, maskbox;
    std::list<Row> m_rows;
};

} // namespace tirvo
