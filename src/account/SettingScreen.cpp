/*
 * Runs the settings screen: it slides in, scrolls under the finger and turns a tap into an action.
 * A press grabs the scroller, and its release either settles a drag or, after a tap on a button,
 * fires the action bound to that button. The sub-pages belong to the same clip, which springs back
 * to its top when one opens or closes. The switch reaches the theme through a named operation, and
 * the theme moves the switch through its applied signal.
 */
#include "account/SettingScreen.h"

#include "core/DeviceFacts.h"
#include "core/FaceId.h"
#include "core/Member.h"
#include "core/Theming.h"

namespace tirvo {
namespace {

constexpr ScreenId Id = ScreenId::Settings;
constexpr double PressedAlpha = 0.1;

} // namespace

SettingScreen::SettingScreen(const ScreenKit& kit, const Clip& view, const DeviceFacts& device,
                             Member& member, Theming& theming, FaceId& faceId, System& system)
    : m_kit(kit), m_member(member), m_theming(theming), m_faceId(faceId), m_system(system),
      setting(view), h(view["inside"].height()), m_pages(view, kit.language),
      sw(view["sw"], kit.haptics, kit.operations), m_scroller(kit.touch, view)
{
    setting.hide();
    setting.text("ver.txt").setText("Version: " + device.VER);
    bindPresses();

    kit.navigation.add(Id, *this);
    kit.operations.add("SETTINGINI", [this] { SETTINGINI(); });
    kit.operations.add("SETTINGout", [this] { SETTINGout(); });
    kit.operations.add("SettingNightmode",
                       [this](const QString& state) { m_theming.force(state == "1"); });
    // The confirmations for unlinking a social account name it; the app unlinks nothing.
    kit.operations.add("SettingSocialOut", [] {});
    theming.applied.add([this](int theme) { sw.slideTo(theme == Theming::Dark); });
    // A blank member wipes the last one's details from the pages.
    kit.server.visitBegun.add([this] { m_pages.fill({}); });
}

void SettingScreen::bindPresses()
{
    // These areas only scroll. The buttons bound by the next helper also light up and carry an
    // action, yet can still start a drag.
    const auto drags = [this](const Clip& area) { area.onPress([this](auto&) { SETTINGdown(); }); };
    const auto selects = [this](const Clip& button, const Action& action) {
        button.onPress([this, button, action](auto&) { SETTINGSelectDown(button, action); });
    };

    drags(setting["inside"]);
    // The casts rely on Row counting from 1 without gaps, in step with the names b1 to b7. The
    // night-mode row only drags, as the switch handles the change itself.
    for (int number = int(Row::Personal); number <= int(Row::Theme); ++number) {
        const Clip row = setting[QString("b%1").arg(number)];
        if (Row(number) == Row::NightMode)
            drags(row);
        else
            selects(row, [this, number] { SETTINGDO(Row(number)); });
    }
    for (const Clip& page : m_pages.all()) {
        drags(page["darea"]);
        selects(page["backbtn"], [this] { closePage(); });
    }
    selects(m_pages.social["b1.l"], {});
    selects(m_pages.social["b2.l"], {});
}

void SettingScreen::SETTINGINI()
{
    m_member.firstrun = false;
    m_kit.navigation.nowM = Id;
    m_kit.navigation.SETM();
    m_kit.network.ReloadHide();

    sw.SWadd(m_theming.THEME == Theming::Dark, "SettingNightmode");
    m_pages.park();
    m_pages.fill(m_member);

    // Starts from the parked place at each opening, whatever height the last scroll or slide left.
    setting.setY(m_kit.metrics.parked());
    setting.show();
    setting.animate({.y = m_kit.metrics.top()}, strongOut(60));
    m_kit.navigation.BGDOWN(Id, [this](auto&) { SETTINGdown(); });
}

void SettingScreen::SETTINGdown()
{
    if (isOpen())
        grab([this](auto&) { SETTINGup(); });
}

void SettingScreen::SETTINGup()
{
    if (m_kit.touch.dragged())
        SETTINGresize();
    else if (setting.y() > m_kit.metrics.top())
        springToTop(); // the press has stopped the slide-in
}

void SettingScreen::SETTINGSelectDown(const Clip& pressed, const Action& action)
{
    // A press on the screen as it leaves would hold it there, over the next one.
    if (!isOpen())
        return;
    m_kit.haptics.Vibrate(Haptic::Selection);
    // Remembered so that the release, or leaving the screen before it, can put the light out.
    settinglistobj = pressed;
    settinglistobj.setAlpha(PressedAlpha);
    grab([this, action](auto&) { SETTINGSelectUp(action); });
}

void SettingScreen::SETTINGSelectUp(const Action& action)
{
    m_kit.haptics.Vibrate(Haptic::Impact);
    settinglistobj.setAlpha(0);
    // Settling comes first, so that the action has the last word on where the screen goes. A press
    // that became a drag fires nothing.
    SETTINGup();
    if (!m_kit.touch.dragged())
        fire(action);
}

void SettingScreen::SETTINGDO(Row row)
{
    switch (row) {
    case Row::Personal:
        return openPage(m_pages.personal);
    case Row::Social:
        return openPage(m_pages.social);
    case Row::Theme:
        return openPage(m_pages.theme);
    case Row::LogOut:
        return m_faceId.FACEID(FaceId::FollowUp::LogOut);
    case Row::Notifications:
        return m_system.openNotificationSettings();
    case Row::Language:
    case Row::NightMode:
        break;
    }
}

void SettingScreen::SETTINGresize()
{
    if (!isOpen())
        return;
    const Metrics& m = m_kit.metrics;
    const double edge = m.TOPH + m.GAPTOP;
    SettleRule rule = SettleRule::ofScreen(m, contentHeight());
    rule.down.limit = edge;
    // How far up the content may rest. With an edge of 100, content 1500 high, a room of 900 and H
    // of 1000, the limit is 100 - 1500 + 900 - 100 = -600.
    rule.up.limit = edge - contentHeight() + m.room() - m.H / 10;
    rule.down.extra = rule.up.extra = m.GAPTOP;
    m_scroller.settle(rule);
}

void SettingScreen::SETTINGout()
{
    m_scroller.letGo();
    settinglistobj.setAlpha(0);
    setting.animateOut({.y = m_kit.metrics.parked()}, strongOut(60));
}

// Lets the finger pull the screen a little below its top, and up by nearly the content's height.
// With a top of 100, H 1000, MUL 1, GAPTOP 20 and content 1500 high, lowest is 200 and the upper
// bound is 200 - (1500 - 125) + 20 = -1155.
void SettingScreen::grab(PointerHandler released)
{
    const Metrics& m = m_kit.metrics;
    const double lowest = m.top() + m.H / 10 * m.MUL;
    m_scroller.grab({lowest - (contentHeight() - m.H / 8 * m.MUL) + m.GAPTOP, lowest},
                    std::move(released));
}

void SettingScreen::openPage(const Clip& page) const
{
    m_pages.SettingMenuIn(page);
    springToTop();
}

void SettingScreen::closePage() const
{
    m_pages.SettingMenuOut();
    springToTop();
}

void SettingScreen::springToTop() const
{
    setting.animate({.y = m_kit.metrics.top()}, backOut(40));
}

} // namespace tirvo
