/*
 * Switches between screens and keeps the menu's mark in step. A press sets nowM, and callmenu
 * closes all screens and enters the new one, whose entry calls SETM to copy nowM into tmpnowM.
 * Comparing those two tells whether a screen is already open. Screens are reached through the map
 * that add fills, and an id without an entry there is passed over.
 */
#include "core/Navigation.h"

#include "core/Haptics.h"
#include "core/MenuBar.h"
#include "core/Network.h"
#include "core/Record.h"

#include <algorithm>

namespace tirvo {
namespace {

using enum ScreenId;

// The screens callmenu may open. Any other id, such as Profile or Receipt, closes what is open and
// enters nothing.
constexpr ScreenId MenuScreens[] = {Feed, Shelf, Badges, Card, Staff, Coupons, Stores, Orders};
constexpr ScreenId LeavingOrder[] = {Profile, Feed,    Staff,  Card,   Receipt,           Badges,
                                     Shelf,   Coupons, Stores, Orders, ScreenId::Settings};
constexpr ScreenId LayoutOrder[] = {
    Feed,   Profile, ScreenId::Settings, Badges, Shelf, Coupons, Orders, Card, Staff,
    Stores, Receipt};

} // namespace

Navigation::Navigation(const Clip& root, MenuBar& menu, Network& network, const Haptics& haptics)
    : bg(root["bg"]), m_menu(menu), m_network(network), m_haptics(haptics)
{}

void Navigation::configaction(const QString& mlist)
{
    MList.clear();
    for (const QString& entry : splitList(mlist, separator::Field).mid(0, MenuBar::MostButtons))
        MList += ScreenId(wholeNumberIn(entry));
    m_menu.build(MList, [this](ScreenId id) { mdo(id); });
    // A new list can move the current screen to another position, so its mark is set again.
    m_menu.mark(findmenu(nowM));
}

void Navigation::mdo(ScreenId id)
{
    // The buttons are still there to be pressed while they slide away after a log-out.
    if (!INI)
        return;
    nowM = id;
    callmenu();
}

void Navigation::callmenu()
{
    // Comes before the comparison, so a press on the open screen's own button still ends a spinner
    // and its time-out.
    m_network.ReloadHide();
    if (tmpnowM == nowM)
        return;
    m_haptics.Vibrate(Haptic::Impact);
    ALLOUT();
    if (std::ranges::count(MenuScreens, nowM) > 0) {
        tell(nowM, &Screen::enter);
        return;
    }
    // Nothing is open now, so no button may stand for the screen just closed, and any entry,
    // this one too, opens afresh.
    tmpnowM = None;
    m_menu.mark(findmenu(nowM));
}

void Navigation::SETM()
{
    tmpnowM = nowM;
    m_menu.mark(findmenu(nowM));
}

int Navigation::findmenu(ScreenId id) const
{
    const int index = int(MList.indexOf(id));
    // An absent id gives 0 or less, which mark matches to no button: 205 would give -5.
    return index >= 0 ? index + 1 : -std::abs(int(id) % 100);
}

void Navigation::enter(ScreenId id)
{
    // Set before the entry runs, since SETM and BGDOWN go by nowM. Nothing is closed here; that is
    // left to the caller.
    nowM = id;
    tell(id, &Screen::enter);
}

void Navigation::leave(ScreenId id) const
{
    tell(id, &Screen::leave);
}

void Navigation::ALLOUT() const
{
    for (const ScreenId id : LeavingOrder)
        leave(id);
    // The handler belonged to a screen just closed; the next screen sets its own through BGDOWN.
    bg.onPress({});
}

void Navigation::layOutScreens() const
{
    for (const ScreenId id : LayoutOrder)
        tell(id, &Screen::layOut);
}

void Navigation::BGDOWN(ScreenId screen, PointerHandler handler) const
{
    if (screen == nowM)
        bg.onPress(std::move(handler));
}

void Navigation::CLEARINI()
{
    // With both on Card, callmenu takes Card for open already and returns early, so the first Card
    // after this has to come through enter.
    nowM = tmpnowM = Card;
    MList.clear();
    INI = false;
}

void Navigation::tell(ScreenId id, void (Screen::*step)()) const
{
    if (const auto screen = m_screens.find(id); screen != m_screens.end())
        (screen->second->*step)();
}

} // namespace tirvo
