#pragma once

#include "core/LoadCycle.h"
#include "core/PullToReload.h"
#include "core/Scroller.h"
#include "display/Text.h"

namespace tirvo {

class FaceId;
struct Member;
class MemberPictures;
class Tilt;

/// The member's picture and names, over a background picture that floats with the phone's tilt.
class ProfileScreen : public Screen
{
public:
    ProfileScreen(const ScreenKit& kit, const Clip& view, const Member& member,
                  const MemberPictures& pictures, FaceId& faceId, Tilt& tilt);

    void enter() override { PROFILEINI(); }
    void leave() override { PROFILEout(); }
    void layOut() override { PROFILEresize(); }

    void showNames() const;
    void forget();

private:
    /// What a press landed on: its highlight, and what a tap does.
    struct Target
    {
        Clip light;
        double alpha = 0;
        Action tapped;
    };

    void PROFILEINI();
    void PROFILEFILE();
    void profileonline();
    void PROFILERUN();
    void PROFILEcreate();
    void PROFILEdown(const Target& profileseobj);
    void PROFILEmove();
    void PROFILEup(const Target& profileseobj);
    void PROFILEresize();
    void PROFILEout();
    void CloseAllLight() const;

    bool current() const { return m_kit.navigation.nowM == ScreenId::Profile; }
    double top() const { return m_kit.metrics.TOPH + m_kit.metrics.GAPTOP; }
    void arrange();
    double contentHeight() const;
    PullRule pullRule() const;
    SettleRule settleRule() const;

    double tiltY() const;
    double backgroundY(double screenY) const;
    Pose followingPose() const;
    Pose settledPose(double screenY) const;

    ScreenKit m_kit;
    const Member& m_member;
    const Tilt& m_tilt;
    Clip profile, pbbtn, m_background, m_pictureLight, m_buttonLight;
    Text t1, t2, t3;
    LoadCycle m_load;
    Scroller m_scroller;
    PullToReload m_pull;
    bool profilereload = false;
    double m_foot = 0;        ///< of what it shows, in design pixels from its origin
    bool PFGYLOReady = false; ///< the background is free to follow the tilt
};

} // namespace tirvo
