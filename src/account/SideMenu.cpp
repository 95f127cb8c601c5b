/*
 * Draws the top bar down into a menu and folds it up again. PFon holds whether the menu is open;
 * the buttons and the layout pass go by it, so it changes at the start of a slide and not at its
 * end. Opening moves the side buttons off the screen and dims the app behind a cover, and closing
 * reverses both. A choice in the menu closes it before the screens change.
 */
#include "account/SideMenu.h"

#include "account/MemberPictures.h"
#include "account/ProfileScreen.h"
#include "core/Member.h"

#include <algorithm>

namespace tirvo {
namespace {

constexpr Motion Sliding = strongOut(60);
constexpr double CoverAlpha = 0.5;
constexpr double SettingsMargin = 40;

// In design pixels. A tall Apple screen has the open bar lower by its notch.
constexpr double OpenBarY = 400;
constexpr double Notch = 40;
// Used both ways: the items come down from 0 to 300 on opening, and go up to -300 on closing.
constexpr double MenuTravel = 300;
constexpr double OpenLogoY = -554;
constexpr double ClosedLogoY = 186;

// In screen pixels: with a MUL of 1.5 the bar opens at 600, or at 660 on a tall Apple screen.
double openBarY(const Metrics& metrics)
{
    return (metrics.tallApple() ? OpenBarY + Notch : OpenBarY) * metrics.MUL;
}

} // namespace

SideMenu::SideMenu(const ScreenKit& kit, const Clip& root, const Member& member,
                   const MemberPictures& pictures, const ProfileScreen& profile)
    : m_kit(kit), m_member(member), m_profile(profile), pf(root["pf"]), qr(root["qr"]),
      covermain(root["covermain"]), mainmenu(root["mainmenu"]), logo(mainmenu["logo"]),
      menuitem(mainmenu["menuitem"]), info(menuitem["info"]), viewprofile(menuitem["viewprofile"]),
      settings(menuitem["settings"]), m_name(info.text("txt1")),
      m_buttons(kit.stage.input(), kit.haptics), m_watch(kit.stage.input())
{
    for (const Clip& clip : {menuitem, viewprofile, covermain})
        clip.hide();
    addButtons(pictures);
    kit.operations.add("PFtoggle", [this] { PFtoggle(); });

    const QList<Clip> bar{mainmenu["bg"], logo, info};
    // The parts of the bar count as one surface: a press on the logo let go over the info still
    // closes the menu. The cover counts only by itself.
    for (const Clip& clip : bar)
        clip.onPress([this, bar](auto&) { maindown(bar); });
    covermain.onPress([this](auto&) { maindown({covermain}); });
}

void SideMenu::addButtons(const MemberPictures& pictures)
{
    // Each is still there to be pressed while it slides or fades away.
    const auto handedOver = [this] { return m_kit.navigation.INI; };
    const auto isOpen = [this] { return PFon; };

    m_buttons.add(pf, [this] { PFtoggle(); },
                  {.look = dimOther(pf["cover"], 0.1),
                   .acts = ButtonManner::Acts::Anywhere,
                   .ready = handedOver});
    m_buttons.add(settings, [this] { goTo(ScreenId::Settings); },
                  {.look = [](const Clip& item, bool down) { item.gotoAndStop(down ? 2 : 1); },
                   .ready = isOpen});
    m_buttons.add(viewprofile, [this] { goTo(ScreenId::Profile); },
                  {.look = dimOther(viewprofile["cover"], 0.2), .ready = isOpen});

    // The picture's release counts even where its press gave no sign.
    const Clip picture = menuitem["pf"];
    m_buttons.add(picture, {},
                  {.look = dimOther(picture["cover"], 0.2),
                   .impact = ButtonManner::Impact::Never,
                   .ready = [this] { return PFon && !m_member.Phone.isEmpty(); }});
    // Bound to the clip directly, so the button's ready condition does not cover it and PFon is
    // checked here. The vibration is given here too, as the button is set to give none.
    picture.onRelease([this, &pictures](auto&) {
        if (!PFon)
            return;
        m_kit.haptics.Vibrate(Haptic::Impact);
        pictures.openMenuSheet();
    });
}

void SideMenu::PFtoggle()
{
    if (PFon)
        close();
    else
        open();
}

void SideMenu::layOut()
{
    const Metrics& m = m_kit.metrics;
    if (m_kit.navigation.INI && PFon)
        close();
    // Dividing by MUL turns screen pixels into design pixels, measured from the middle. With W
    // 1080 and MUL 1.5, x is -360 + 40 = -320.
    settings.animate({.x = -m.W / 2 / m.MUL + SettingsMargin}, Sliding);
}

void SideMenu::forget()
{
    m_buttons.clear();
    m_name.setText("");
    fold();
}

void SideMenu::maindown(const QList<Clip>& closers)
{
    // Decided at the release, since the menu may have closed while the finger was down. The list
    // is captured by value because it has to outlive this call.
    m_watch.start([this, closers](const PointerEvent& release) {
        const auto under = [&](const Clip& clip) { return clip.contains(release.target); };
        if (PFon && std::ranges::any_of(closers, under))
            close();
    });
}

void SideMenu::PROFILESHOW() const
{
    const Member& m = m_member;
    // One filled field is enough to count as known. For an unknown member the name is left as it
    // was, but its clip is hidden.
    const bool known = !(m.USERN + m.FBID + m.LINEUID + m.DISPLAYNAME).isEmpty();
    info.setVisible(known);
    settings.setVisible(known);
    if (known) {
        m_name.setText(m.DISPLAYNAME);
        m_profile.showNames();
    }
}

void SideMenu::open()
{
    // The map lies above the app, and would hide the menu.
    if (m_kit.navigation.nowM == ScreenId::Stores) {
        m_kit.navigation.leave(ScreenId::Stores);
        m_kit.navigation.enter(ScreenId::Card);
    }
    PFon = true;
    PROFILESHOW();
    m_buttons.clear();

    covermain.setAlpha(0);
    covermain.show();
    // Folding leaves the items at -300, so they are put back to 0, transparent, before they are
    // shown.
    menuitem.set({.y = 0, .alpha = 0});
    menuitem.show();

    menuitem.animate({.y = MenuTravel, .alpha = 1}, Sliding);
    covermain.animate({.alpha = CoverAlpha}, Sliding);
    // Out past the right edge, while pf goes out past the left. With W 1080 and a qr 100 wide, x
    // is 1180 here and 980 once closed.
    qr.animate({.x = m_kit.metrics.W + qr.width()}, Sliding);
    pf.animate({.x = -pf.width()}, Sliding);
    mainmenu.animate({.y = openBarY(m_kit.metrics)}, Sliding);
    logo.animate({.y = OpenLogoY, .alpha = 0}, Sliding);
}

void SideMenu::close()
{
    m_kit.haptics.Vibrate(Haptic::Impact);
    fold();
    qr.animate({.x = m_kit.metrics.W - qr.width()}, Sliding);
    pf.animate({.x = pf.width()}, Sliding);
    // Back where the layout rests it, which differs with the phone's shape and orientation.
    mainmenu.animate({.y = m_kit.metrics.menuRest()}, Sliding);
}

// The part of closing that a log-out shares: it leaves pf, qr and the bar's height alone, and does
// not vibrate.
void SideMenu::fold()
{
    PFon = false;
    menuitem.animateOut({.y = -MenuTravel, .alpha = 0}, Sliding);
    covermain.animateOut({.alpha = 0}, Sliding);
    logo.animate({.y = ClosedLogoY, .alpha = 1}, Sliding);
}

void SideMenu::goTo(ScreenId screen)
{
    close();
    // Has to come before enter, or it would act on the new screen as well.
    m_kit.navigation.ALLOUT();
    m_kit.navigation.enter(screen);
}

} // namespace tirvo
