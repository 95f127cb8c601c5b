#pragma once

#include "device/System.h"
#include "device/desktop/BoxScroller.h"
#include "device/desktop/Overlay.h"

#include <QLocale>

namespace tirvo {

/// A calendar sheet. The chosen day is always in the month shown, and always within the bounds.
class DatePicker : public ModalSheet
{
public:
    DatePicker(Stage& stage, const DialogRequest& request, const PhoneFacts& facts, QDate today,
               std::function<void(const DialogAnswer&)> answered);

private:
    enum class Page { Days, Months, Years };

    struct Cell
    {
        QString label;
        QDate first, last; ///< the days that it stands for
        QDate target;      ///< what a tap chooses
    };

    void bindButtons(const DialogRequest& request);
    void choose(QDate day);
    void turnTo(Page page);
    void showHeader();
    void showDays();
    void showMonths();
    void showYears();
    void addCell(const Cell& cell, int index, int columns);
    bool allows(QDate first, QDate last) const { return last >= m_earliest && first <= m_latest; }
    QString yearName(int year) const { return QString::number(year + m_yearsAhead); }

    std::function<void(const DialogAnswer&)> m_answered;
    QLocale m_locale;
    int m_yearsAhead;
    QDate m_today, m_earliest, m_latest, m_chosen;
    Page m_page = Page::Days;
    Clip m_cells;
    BoxScroller m_scroller;
};

} // namespace tirvo
