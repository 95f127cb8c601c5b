#pragma once

#include "device/Sensors.h"
#include "display/Clip.h"

namespace tirvo {

/// Selection for a press, Impact for a release or an action, Vibration for the server's verdict.
using Haptic = Vibrator::Kind;

/// Ticks for the hand, singly or as the two-tick pattern of `vibrateP1`.
class Haptics
{
public:
    Haptics(Vibrator& vibrator, const Clip& vibrateP1);

    void Vibrate(Haptic mode) const { m_vibrator.play(mode); }
    /// Plays the pattern from that frame: a selection tick on frame 41, an impact on frame 60.
    void playPattern(int fromFrame) const { m_pattern.gotoAndPlay(fromFrame); }

private:
    Vibrator& m_vibrator;
    Clip m_pattern;
};

} // namespace tirvo
