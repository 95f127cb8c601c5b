#pragma once

#include "display/Stage.h"

namespace tirvo {

/// The twelve spokes that show a pull, and turn during a load.
class LoadAnim
{
public:
    static constexpr int Spokes = 12;

    LoadAnim(Stage& stage, const Clip& holder)
        : m_stage(stage), m_holder(holder), m_turn(stage.ticker())
    {}

    /// Shows it at rest, with `amount` of its spokes.
    void show(int amount, double scale);
    void startAnim();
    void stopAnim();

private:
    void turnTo(int angle);

    Stage& m_stage;
    Clip m_holder;
    Clip m_view;
    Timer m_turn;
    int m_angle = 0;
};

} // namespace tirvo
