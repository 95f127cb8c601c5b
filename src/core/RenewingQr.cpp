/*
 * Looks at the clock each second and hands the QR pop-up a new code when the period's text
 * changes. `show` starts the checks, and a `PopOff` or another pop-up on show ends them.
 */
#include "core/RenewingQr.h"

#include "core/PopupHost.h"
#include "core/Record.h"

namespace tirvo {

RenewingQr::RenewingQr(Ticker& ticker, const Clock& clock, PopupHost& popups)
    : m_clock(clock), m_popups(popups), m_checks(ticker)
{
    popups.PopClearItv.add([this] { m_checks.stop(); });
}

void RenewingQr::show(Recipe recipe)
{
    m_recipe = std::move(recipe);
    // An empty period differs from any text the recipe gives, so the first check shows the code at
    // once.
    m_period.clear();
    m_checks.every(1000, [this] { check(); });
    check();
}

void RenewingQr::check()
{
    // Another pop-up has taken the QR's place, and `PopVar` is now that one's.
    if (m_popups.popon && m_popups.current() != PopupId::Qr) {
        m_checks.stop();
        return;
    }

    const QDateTime now = m_clock.now();
    if (m_recipe.period(now) == m_period)
        return;
    m_period = m_recipe.period(now);
    // This must be set before `PopOn`, which has the pop-up read it.
    m_popups.PopVar = m_recipe.code(now) + separator::Pair + m_recipe.validity(now);
    if (!m_popups.popon)
        m_popups.PopOn(PopupId::Qr);
    m_popups.refresh();
}

} // namespace tirvo
