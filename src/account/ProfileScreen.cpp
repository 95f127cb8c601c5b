#include "account/ProfileScreen.h"

#include "account/MemberPictures.h"
#include "core/FaceId.h"
#include "core/Member.h"
#include "core/Tilt.h"

#include <QVariant>

#include <algorithm>

namespace tirvo {
namespace {

constexpr ScreenId Id = ScreenId::Profile;
constexpr Motion Sliding = strongOut(60);
constexpr double PressedLight = 0.2;
constexpr double RestingBackgroundButton = 0.8;
constexpr double ReloadHold = 200;

constexpr double BackgroundEntryY = -541;
constexpr double BackgroundRestY = 150;
/// The pitch of a phone held in the hand, in degrees.
constexpr double HeldPitch = 25;

/// The window on the background picture ends at its horizon: so low where the stage has the room,
/// and no higher than the least.
constexpr double FullHorizon = 620;
constexpr double LowestHorizon = 400;
/// From the horizon down: the names' top, and the foot of the log-out button under them.
constexpr double ColumnDrop = 175;
constexpr double BelowHorizon = 817;
/// From the names' top to the button's foot, and to that of the drag area under them.
constexpr double ColumnHeight = BelowHorizon - ColumnDrop;
constexpr double ColumnFoot = ColumnHeight + 3;
constexpr double Margin = 40;
/// A stage at least so wide, in design pixels, puts the window beside the names where it is too
/// low for them one above the other.
constexpr double WideEnough = 1600;
constexpr double FullColumn = 960;

} // namespace

ProfileScreen::ProfileScreen(const ScreenKit& kit, const Clip& view, const Member& member,
                             const MemberPictures& pictures, FaceId& faceId, Tilt& tilt)
    : m_kit(kit), m_member(member), m_tilt(tilt), profile(view), pbbtn(view["pbbtn"]),
      m_background(view["pb.imgplace"]), m_pictureLight(view["pf.cover"]),
      m_buttonLight(view["btn.l"]), t1(view.text("t1")), t2(view.text("t2")), t3(view.text("t3")),
      m_load(kit,
             {.cache = "profile",
              .reader = "PROFILEFILE",
              .mode = CoreMode::Profile,
              .first = "profilevar",
              .second = "profilelist"},
             [this] { PROFILEFILE(); }),
      m_scroller(kit.touch, view), m_pull(kit.network, view, [this] { return pullRule(); })
{
    profile.hide();
    CloseAllLight();

    const auto bind = [this](const Clip& clip, const Target& target) {
        clip.onPress([this, target](auto&) { PROFILEdown(target); });
    };
    bind(view["darea"], {});
    bind(view["pf"], {m_pictureLight, PressedLight, [&pictures] { pictures.openProfileSheet(); }});
    bind(pbbtn, {pbbtn, 1, [&pictures] { pictures.openBackgroundSheet(); }});
    bind(view["btn"],
         {m_buttonLight, PressedLight, [&faceId] { faceId.FACEID(FaceId::FollowUp::LogOut); }});

    tilt.changed.add([this] {
        if (current() && PFGYLOReady)
            m_background.animate(followingPose(), strongOut(30));
    });
    kit.navigation.add(Id, *this);
    // Whoever opens it by name has not closed the other screens, as the side menu does.
    kit.operations.add("PROFILEINI", [this] {
        m_kit.navigation.ALLOUT();
        PROFILEINI();
    });
    kit.operations.add("profileonline", [this] { profileonline(); });
    kit.operations.add("PROFILEout", [this] { PROFILEout(); });
}

void ProfileScreen::showNames() const
{
    t1.setText(m_member.DISPLAYNAME);
    t2.setText(m_member.Uname + u' ' + m_member.Ulname);
    t3.setText(m_member.LINEDISPLAY);
}

void ProfileScreen::forget()
{
    profilereload = false;
    for (const Text& name : {t1, t2, t3})
        name.setText("");
}

void ProfileScreen::PROFILEINI()
{
    m_kit.navigation.nowM = Id;
    m_kit.navigation.SETM();
    PROFILEFILE();
}

void ProfileScreen::PROFILEFILE()
{
    if (m_load.fromCache())
        PROFILERUN();
    else
        profileonline();
}

void ProfileScreen::profileonline()
{
    m_load.request([this](auto&, auto&) { PROFILERUN(); });
}

void ProfileScreen::PROFILERUN()
{
    const bool reloaded = std::exchange(profilereload, false);
    if (!current())
        return;
    if (reloaded)
        m_kit.network.ReloadHide();
    else
        profile.setY(m_kit.metrics.H);
    PROFILEcreate();
}

void ProfileScreen::PROFILEcreate()
{
    showNames();
    CloseAllLight();
    m_kit.navigation.BGDOWN(Id, [this](auto&) { PROFILEdown({}); });
    PFGYLOReady = false;

    arrange();
    profile.show();
    profile.animate({.y = top()}, Sliding, [this] { PFGYLOReady = true; });
    const Pose settled = settledPose(top());
    m_background.setY(BackgroundEntryY + tiltY());
    m_background.animate({.x = settled.x, .y = settled.y}, Sliding);
}

void ProfileScreen::PROFILEdown(const Target& profileseobj)
{
    if (!current())
        return;
    const Metrics& m = m_kit.metrics;
    const double highest = top() + m.H / 4 * m.MUL - contentHeight() + m.GAPTOP;
    // A whole unit of pull, so that the threshold can be reached.
    const double lowest = top() + pullRule().unit;
    m_scroller.grab(
        {highest, lowest}, [this, profileseobj](auto&) { PROFILEup(profileseobj); },
        [this] { PROFILEmove(); });

    if (profileseobj.light) {
        m_kit.haptics.Vibrate(Haptic::Selection);
        profileseobj.light.setAlpha(profileseobj.alpha);
    }
}

void ProfileScreen::PROFILEmove()
{
    m_pull.show();
    PFGYLOReady = false;
    m_background.stopAnimation();
    m_background.set(followingPose());
}

void ProfileScreen::PROFILEup(const Target& profileseobj)
{
    PFGYLOReady = true;
    CloseAllLight();
    if (m_kit.touch.dragged()) {
        if (!m_pull.trigger())
            return PROFILEresize();
        profilereload = true;
        return profileonline();
    }

    // The press may have stopped the screen on its way in.
    if (profile.y() > top())
        PROFILEresize();
    if (profileseobj.tapped) {
        m_kit.haptics.Vibrate(Haptic::Impact);
        profileseobj.tapped();
    }
}

void ProfileScreen::PROFILEresize()
{
    m_kit.network.ReloadHide();
    if (!current())
        return PROFILEout();

    PFGYLOReady = false;
    arrange();
    const SettleRule rule = settleRule();
    const Slide slide = rule.slideFrom(profile.y(), m_kit.touch.dy());
    m_scroller.settle(rule);
    m_background.animate(settledPose(slide.y), slide.motion, [this] { PFGYLOReady = true; });
}

void ProfileScreen::PROFILEout()
{
    m_scroller.letGo();
    PFGYLOReady = false;
    profile.animateOut({.y = m_kit.metrics.parked()}, Sliding);
}

void ProfileScreen::CloseAllLight() const
{
    m_pictureLight.setAlpha(0);
    pbbtn.setAlpha(RestingBackgroundButton);
    m_buttonLight.setAlpha(0);
}

/// Fits the screen to what the stage shows of it between the bars: where that is too low for all
/// of it, the window gives up height first; where even that is not enough and the stage is wide,
/// the window moves beside the names.
void ProfileScreen::arrange()
{
    const Metrics& m = m_kit.metrics;
    const double width = m.W / m.MUL;
    const double roomTop = (m.menuFoot() - top()) / m.MUL;
    const double roomBottom = (m.barTop() - top()) / m.MUL;
    const double fitting = std::min(FullHorizon, roomBottom - Margin - BelowHorizon);
    const bool wide = fitting < LowestHorizon && width >= WideEnough;
    const double horizon = std::max(LowestHorizon, fitting);
    const double columnWidth = wide ? std::min(FullColumn, width / 2 - 3 * Margin / 2) : FullColumn;
    const double columnTop =
        wide ? std::max(roomTop + Margin / 2, (roomTop + roomBottom - ColumnHeight) / 2)
             : horizon + ColumnDrop;
    m_foot = std::max(columnTop + ColumnFoot, wide ? roomBottom : horizon);
    for (const auto& [name, value] : {std::pair<const char*, QVariant>{"roomTop", roomTop},
                                      {"roomBottom", roomBottom},
                                      {"wide", wide},
                                      {"horizon", horizon},
                                      {"refitted", wide || horizon < FullHorizon},
                                      {"columnWidth", columnWidth},
                                      {"column", wide ? Margin / 2 : -columnWidth / 2},
                                      {"columnTop", columnTop},
                                      {"columnHeight", ColumnHeight}})
        profile.setProperty(name, value);
}

/// From the screen's origin down: the background's window reaches above it, under the top bar.
double ProfileScreen::contentHeight() const
{
    return m_foot * m_kit.metrics.MUL;
}

PullRule ProfileScreen::pullRule() const
{
    const Metrics& m = m_kit.metrics;
    return {.origin = top(),
            .unit = m.H / 4 * m.MUL,
            .holdAt = top() + ReloadHold * m.MUL,
            .spinnerUnit = m.H / 8 * m.MUL};
}

SettleRule ProfileScreen::settleRule() const
{
    const Metrics& m = m_kit.metrics;
    const double end = -contentHeight() + m.room() - m.H / 10;
    SettleRule rule = SettleRule::ofScreen(m, contentHeight());
    rule.top = top();
    rule.bottom = end - m.GAPTOP;
    rule.down.extra = rule.up.extra = m.GAPTOP;
    rule.up.limit = top() + end;
    return rule;
}

double ProfileScreen::tiltY() const
{
    return m_tilt.pitch(HeldPitch) * -300 / 180;
}

/// The picture keeps its place on the stage wherever the screen is.
double ProfileScreen::backgroundY(double screenY) const
{
    return BackgroundRestY + tiltY() - (screenY - top()) / m_kit.metrics.MUL;
}

Pose ProfileScreen::followingPose() const
{
    return {.x = m_tilt.roll() * -300 / 50,
            .y = backgroundY(profile.y()),
            .rotationX = m_tilt.pitch() * 150 / 540,
            .rotationY = m_tilt.roll() * -25 / 50};
}

Pose ProfileScreen::settledPose(double screenY) const
{
    return {.x = m_tilt.roll() * -200 / 50,
            .y = backgroundY(screenY),
            .rotationX = m_tilt.pitch() * 200 / 540,
            .rotationY = m_tilt.roll() * -20 / 50};
}

} // namespace tirvo
