#pragma once

#include "core/Buttons.h"
#include "display/Stage.h"

namespace tirvo {

class Layout;
class Metrics;
class Navigation;
class Pictures;
class Server;
class System;
class Theming;

/// What covers the app until the member's screens take over: the logo intro and, for a device that
/// the server doesn't know, the welcome buttons over an animation.
class FirstScreen
{
public:
    FirstScreen(Stage& stage, const Clip& view, const Metrics& metrics, Layout& layout,
                Navigation& navigation, Theming& theming, const Haptics& haptics,
                const Server& server, Pictures& pictures, System& system);

    /// The sandbox's intro is cut short.
    void playIntro(bool SANDBOX);
    /// Takes the intro up at the frame to which the launch has already played it.
    void resumeIntro(int frame) const;
    /// The hand-over: as soon as the intro has ended, fades out and opens the screen in `nowM`.
    void CLEARfs();
    /// Shows the first screen with its welcome buttons, also over an app that was handed over.
    void welcome();
    void hide() const { firstscreen.hide(); }

    Listeners<> UserLogin;
    Listeners<> UserSignup;
    /// Two thirds into the intro: time to load what the first screens will show.
    Listeners<> introUnderWay;

private:
    void Welcome();
    void FirstVidLoad();
    void layOut();
    void fitAnimation() const;
    double animationAlpha() const;
    Pose welcomePose() const;

    const Metrics& m_metrics;
    Layout& m_layout;
    Navigation& m_navigation;
    const Theming& m_theming;
    const Server& m_server;
    Pictures& m_pictures;
    System& m_system;
    Clip firstscreen, logo, vid, btnlist, m_intro, m_introInner, m_animation;
    Buttons m_buttons;
    Timer ChkClearFSItv;
    bool ff = false; ///< the intro has reached its last frame
    bool welcomeshow = false;
};

} // namespace tirvo
