#pragma once

#include <optional>

namespace tirvo {

enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    StrongIn,
    StrongOut,
    StrongInOut,
    BackIn,
    BackOut,
    BackInOut,
    CircularIn,
    CircularOut,
    CircularInOut,
};

/// How far along an animation is at time `t`, from 0 to 1.
double eased(Ease ease, double t);

/// The timing of an animation, in frames.
struct Motion
{
    int frames = 0;
    Ease ease = Ease::QuadOut;
    int delay = 0;

    bool operator==(const Motion&) const = default;
};

constexpr Motion strongOut(int frames)
{
    return {frames, Ease::StrongOut};
}

constexpr Motion backOut(int frames)
{
    return {frames, Ease::BackOut};
}

/// Where an animation takes a clip. What is left out stays as it is.
struct Pose
{
    std::optional<double> x, y, width, height, scale, scaleX, scaleY, alpha;
    std::optional<double> rotationX, rotationY, rotationZ, phase;
};

} // namespace tirvo
