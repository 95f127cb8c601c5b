/*
 * Slides in a panel whose button opens a renewing QR code, and lets the panel be dragged or pulled
 * down to reload. Entering reads the cache or else asks the server, and both paths meet in
 * STAFFRUN. A press goes through STAFFdown, which notes what was pressed, and its release through
 * STAFFup, which settles the panel, reloads or opens the code. The flag staffreload tells STAFFRUN
 * that the panel is already on screen.
 */
#include "card/StaffScreen.h"

#include "core/PopupHost.h"

#include <algorithm>

namespace tirvo {
namespace {

constexpr ScreenId Id = ScreenId::Staff;
constexpr qint64 SlotMilliseconds = 10'000;
constexpr double PressedAlpha = 0.3;

QString slotOf(const QDateTime& time)
{
    // Whole division gives one text for each ten seconds: 1700000012345 ms becomes 170000001.
    return QString::number(time.toMSecsSinceEpoch() / SlotMilliseconds);
}

QString StaffQr(const QString& slot, const QStringList& fields)
{
    const QString plain = (QStringList{"PS1", slot} + fields).join(separator::Pair);
    // The order of the steps is part of the format: Base64, reversal, then Base64 again. A reader
    // has to undo them from the last to the first.
    QByteArray once = plain.toUtf8().toBase64();
    std::ranges::reverse(once);
    return QString::fromLatin1(once.toBase64());
}

} // namespace

StaffScreen::StaffScreen(const ScreenKit& kit, const Clip& view, const Clock& clock,
                         PopupHost& popups, QStringList fields)
    : m_kit(kit), m_popups(popups), m_fields(std::move(fields)), staff(view), b(view["b"]),
      m_load(kit,
             {.cache = "staff",
              .reader = "STAFFFILE",
              .mode = CoreMode::Staff,
              .first = "staffvar",
              .second = "stafflist"},
             [this] { STAFFFILE(); }),
      m_scroller(kit.touch, view), m_pull(kit.network, view, [this] { return pullRule(); }),
      m_qr(kit.stage.ticker(), clock, popups)
{
    staff.hide();
    for (const Clip& control : {b, view["darea"]})
        control.onPress([this, control](auto&) { STAFFdown(control); });
    kit.operations.add("STAFFINI", [this] { STAFFINI(); });
    kit.operations.add("STAFFonline", [this] { STAFFonline(); });
    kit.operations.add("STAFFout", [this] { STAFFout(); });
    kit.navigation.add(Id, *this);
}

void StaffScreen::STAFFINI()
{
    m_kit.navigation.SETM();
    STAFFFILE();
}

void StaffScreen::STAFFFILE()
{
    if (m_load.fromCache())
        STAFFRUN();
    else
        STAFFonline();
}

void StaffScreen::STAFFonline()
{
    m_load.request([this](auto&, auto&) { STAFFRUN(); });
}

void StaffScreen::STAFFRUN()
{
    // The data may arrive after the screen was left, and the panel must not slide in then.
    if (!m_kit.navigation.showing(Id))
        return;
    // A first load starts the panel at y = H and slides it up; a reload leaves it where it was
    // pulled to. Reading the flag also clears it.
    if (!std::exchange(staffreload, false))
        staff.setY(m_kit.metrics.H);
    STAFFcreate();
}

void StaffScreen::STAFFcreate()
{
    // A press on the background passes an empty clip, so it can drag the panel without counting as
    // the button.
    m_kit.navigation.BGDOWN(Id, [this](auto&) { STAFFdown({}); });
    staff.show();
    staff.animate({.y = m_kit.metrics.top()}, strongOut(60));
}

void StaffScreen::STAFFdown(const Clip& control)
{
    if (!m_kit.navigation.showing(Id))
        return;
    staffseobj = control;
    if (control == b) {
        b.setAlpha(PressedAlpha);
        m_kit.haptics.Vibrate(Haptic::Selection);
    }

    const Metrics& m = m_kit.metrics;
    // The taller the panel, the further up it may go. With H 1000, MUL 1, top and GAPTOP 0 and a
    // height of 1500, the limits are -1275 and 250.
    const double highest = m.top() + (m.H / 10 + m.H / 8) * m.MUL - staff.height() + m.GAPTOP;
    m_scroller.grab(
        {highest, m.top() + m.H / 4 * m.MUL}, [this](auto&) { STAFFup(); },
        [this] { m_pull.show(); });
}

void StaffScreen::STAFFup()
{
    STAFFCLEARDARK();
    if (m_kit.touch.dragged()) {
        // A drag never opens the code, even if it began on the button.
        if (!m_pull.trigger())
            return STAFFresize();
        staffreload = true;
        return STAFFonline();
    }

    // The press has stopped the panel, perhaps half way in.
    if (const Metrics& m = m_kit.metrics; staff.y() > m.TOPH + m.GAPTOP)
        staff.animate({.y = m.top()}, strongOut(60));
    if (staffseobj == b) {
        STAFFQRSHOW();
        m_popups.PopAfterFn.clear();
        m_kit.haptics.Vibrate(Haptic::Impact);
    }
}

PullRule StaffScreen::pullRule() const
{
    const Metrics& m = m_kit.metrics;
    return {.origin = m.TOPH + m.GAPTOP, .unit = m.H / 4 * m.MUL, .holdAt = m.top()};
}

void StaffScreen::STAFFresize()
{
    const Metrics& m = m_kit.metrics;
    // Comes before the check, so the reload sign goes away even when another screen is showing.
    m_kit.network.ReloadHide();
    if (!m_kit.navigation.showing(Id))
        return;
    SettleRule rule = SettleRule::ofScreen(m, staff.height());
    // The same height as the origin in pullRule, so a panel that fits settles where a pull is
    // measured from.
    rule.topWhenFits = m.TOPH + m.GAPTOP;
    m_scroller.settle(rule);
}

void StaffScreen::STAFFout()
{
    // Otherwise the next entry could pass for a reload and skip the starting position.
    staffreload = false;
    m_scroller.letGo();
    STAFFCLEARDARK();
    staff.animateOut({.y = m_kit.metrics.parked()}, strongOut(60));
}

void StaffScreen::STAFFQRSHOW()
{
    // The period and the code share slotOf, so the code changes exactly when the period does.
    m_qr.show({.period = slotOf,
               .code = [this](const QDateTime& now) { return StaffQr(slotOf(now), m_fields); },
               .validity = [](const QDateTime& now) { return now.toString("HH:mm"); }});
}

} // namespace tirvo
