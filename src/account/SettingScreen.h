#pragma once

#include "account/OnOffSwitch.h"
#include "account/SettingPages.h"
#include "core/ScreenKit.h"
#include "core/Scroller.h"

namespace tirvo {

struct DeviceFacts;
class FaceId;
class System;
class Theming;

/// The settings: seven rows, the night-mode switch and three sub-pages, built from what the app
/// knows of the member each time it opens.
class SettingScreen : public Screen
{
public:
    SettingScreen(const ScreenKit& kit, const Clip& view, const DeviceFacts& device, Member& member,
                  Theming& theming, FaceId& faceId, System& system);

    void enter() override { SETTINGINI(); }
    void leave() override { SETTINGout(); }
    void layOut() override { SETTINGresize(); }

private:
    /// By the number in the row's name.
    enum class Row { Personal = 1, Social, LogOut, Language, Notifications, NightMode, Theme };

    void bindPresses();
    void SETTINGINI();
    void SETTINGdown();
    void SETTINGup();
    void SETTINGSelectDown(const Clip& pressed, const Action& action);
    void SETTINGSelectUp(const Action& action);
    void SETTINGDO(Row row);
    void SETTINGresize();
    void SETTINGout();

    bool isOpen() const { return m_kit.navigation.nowM == ScreenId::Settings; }
    double contentHeight() const { return h * m_kit.metrics.MUL; }
    void grab(PointerHandler released);
    void openPage(const Clip& page) const;
    void closePage() const;
    void springToTop() const;

    ScreenKit m_kit;
    Member& m_member;
    Theming& m_theming;
    FaceId& m_faceId;
    System& m_system;
    Clip setting;
    const double h; ///< in design pixels
    SettingPages m_pages;
    OnOffSwitch sw;
    Scroller m_scroller;
    Clip settinglistobj; ///< the row or back button that is pressed
};

} // namespace tirvo
