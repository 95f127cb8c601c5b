/*
 * Plays the logo intro, shows the welcome buttons over a loaded animation, and fades everything
 * out when the app's own screens take over. The intro's last frame sets ff, and CLEARfs waits for
 * that flag before it hands over. welcome() goes the other way: it calls off a waiting hand-over
 * and turns INI off, so that the layout pass parks the bars. Each pass also reaches layOut through
 * barsPlaced, and welcomeshow tells whether the buttons are ready and follow a resize.
 */
#include "core/FirstScreen.h"

#include "core/Layout.h"
#include "core/Metrics.h"
#include "core/Navigation.h"
#include "core/Pictures.h"
#include "core/Server.h"
#include "core/Theming.h"

namespace tirvo {
namespace {

constexpr int LastIntroFrame = 92;
constexpr int SandboxIntroFrame = 90;
constexpr int PictureLoadFrame = 61;
constexpr int PollMilliseconds = 1000;
constexpr int WelcomeDelay = 90;
constexpr int WelcomeFrames = 100;
constexpr double LightAnimationAlpha = 0.15;

} // namespace

FirstScreen::FirstScreen(Stage& stage, const Clip& view, const Metrics& metrics, Layout& layout,
                         Navigation& navigation, Theming& theming, const Haptics& haptics,
                         const Server& server, Pictures& pictures, System& system)
    : m_metrics(metrics), m_layout(layout), m_navigation(navigation), m_theming(theming),
      m_server(server), m_pictures(pictures), m_system(system), firstscreen(view),
      logo(view["logo"]), vid(view["vid"]), btnlist(view["btnlist"]), m_intro(logo["inside"]),
      m_introInner(m_intro["inside"]), m_buttons(stage.input(), haptics),
      ChkClearFSItv(stage.ticker())
{
    btnlist.hide();
    // Readiness follows welcomeshow, which CLEARfs clears before it waits or fades, while the
    // buttons may still be seen.
    const ButtonManner manner{.look = dimTo(0.2),
                              .acts = ButtonManner::Acts::Anywhere,
                              .ready = [this] { return welcomeshow; }};
    m_buttons.add(
        btnlist["b1"], [this] { UserLogin.notify(); }, manner);
    m_buttons.add(
        btnlist["b2"], [this] { UserSignup.notify(); }, manner);

    layout.barsPlaced.add([this] { layOut(); });
    // A fade-in still under way would go on to the old theme's alpha, so it is stopped before the
    // new one is set.
    theming.applied.add([this](int) {
        m_animation.stopAnimation();
        m_animation.setAlpha(animationAlpha());
    });
}

void FirstScreen::playIntro(bool SANDBOX)
{
    // Only the outer clip jumps, from frame 2 to 90, which leaves two frames until ff is set on
    // 92. The inner clip still plays through frame 61, so introUnderWay is notified in the sandbox
    // too.
    if (SANDBOX)
        m_intro.onFrame(2, [this] { m_intro.gotoAndPlay(SandboxIntroFrame); });
    m_intro.onFrame(LastIntroFrame, [this] {
        m_intro.stop();
        ff = true;
    });
    m_introInner.onFrame(PictureLoadFrame, [this] { introUnderWay.notify(); });
    m_introInner.stopsOn({LastIntroFrame});
    m_intro.play();
    m_introInner.play();
}

void FirstScreen::resumeIntro(int frame) const
{
    m_introInner.gotoAndPlay(frame);
    // Frame by frame, for the sake of their scripts.
    while (m_intro.frame() < frame)
        m_intro.gotoAndPlay(m_intro.frame() + 1);
}

// Calls itself again every second until the intro has ended; called after that, it hands over at
// once.
void FirstScreen::CLEARfs()
{
    welcomeshow = false;
    if (!ff) {
        ChkClearFSItv.after(PollMilliseconds, [this] { CLEARfs(); });
        return;
    }

    ChkClearFSItv.stop();
    // Must be set before resize(), which brings the bars in and lays out the screens only while
    // INI is on.
    m_navigation.INI = true;
    m_navigation.tmpnowM = ScreenId::None;
    m_layout.resize();
    m_navigation.ALLOUT();
    firstscreen.animate({.alpha = 0}, {60, Ease::StrongInOut}, [this] {
        firstscreen.hide();
        m_pictures.empty(vid);
        m_system.showStatusBar();
        m_navigation.callmenu();
    });
}

void FirstScreen::welcome()
{
    ChkClearFSItv.stop();
    welcomeshow = true;
    m_navigation.INI = false;
    // A hand-over may be half faded out. Its animation has to stop first, or it would carry the
    // alpha back down to 0.
    firstscreen.stopAnimation();
    firstscreen.setAlpha(1);
    firstscreen.show();
    FirstVidLoad();
    m_layout.resize();
    m_navigation.ALLOUT();
    Welcome();
}

void FirstScreen::Welcome()
{
    // The buttons start half a stage height below the bottom edge. With H at 1920 they rise from
    // 2880 to their resting place at 1824.
    btnlist.set({.y = m_metrics.H + m_metrics.H / 2, .alpha = 0});
    btnlist.show();
    btnlist.animate(welcomePose(), {WelcomeFrames, Ease::StrongOut, WelcomeDelay});
}

void FirstScreen::FirstVidLoad()
{
    vid.clear();
    vid.hide();
    const PictureSource source{m_server.url("Feed/VID.gif"), "CachesImg/First/VID.ani",
                               PictureSource::Kind::Animation};
    // fitAnimation works on m_animation, so the new clip is stored first. Its alpha is 0 before
    // vid is shown, so that the picture fades in and does not flash up.
    m_pictures.load(vid, source, {.show = [this](const Picture& picture) {
                        m_animation = vid.addPicture(picture, {});
                        fitAnimation();
                        m_animation.setAlpha(0);
                        vid.show();
                        m_animation.animate({.alpha = animationAlpha()}, strongOut(60));
                    }});
}

void FirstScreen::layOut()
{
    const Metrics& m = m_metrics;
    logo.set({.x = m.W / 2, .y = m.H / 2, .scale = m.MUL});
    vid.moveTo(m.W / 2, m.H / 2);
    fitAnimation();

    btnlist.set({.x = m.W / 2, .scale = m.MUL});
    // Buttons that have fully faded in are put straight at their new place. Those still on their
    // way are only given a new target below, as a jump would cut their entrance short.
    if (btnlist.visible() && btnlist.alpha() == 1)
        btnlist.set(welcomePose());
    if (btnlist.visible() && welcomeshow)
        btnlist.animate(welcomePose(), strongOut(WelcomeFrames));
}

void FirstScreen::fitAnimation() const
{
    // Layout passes also come before the animation has loaded, and then there is nothing to fit.
    const Picture* picture = m_animation.picture();
    if (!picture)
        return;
    // Fits the width in landscape and the height otherwise, and keeps the proportions. A picture
    // of 400 by 800 on an upright stage of 1080 by 1920 grows by 2.4 to 960 by 1920.
    const QSizeF own = picture->size();
    const QSizeF size =
        own * (m_metrics.landscape() ? m_metrics.W / own.width() : m_metrics.H / own.height());
    // vid stands at the stage's centre, so half the size to the left and up centres the picture:
    // -480 and -960 in that example.
    m_animation.moveTo(-size.width() / 2, -size.height() / 2);
    m_animation.setSize(size.width(), size.height());
}

double FirstScreen::animationAlpha() const
{
    return m_theming.THEME == Theming::Dark ? 1 : LightAnimationAlpha;
}

Pose FirstScreen::welcomePose() const
{
    return {.x = m_metrics.W / 2, .y = m_metrics.H - m_metrics.H / 20, .alpha = 1};
}

} // namespace tirvo
