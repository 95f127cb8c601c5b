/*
 * Puts a spinner clip into its holder at rest, then turns it on a repeating timer. show has to
 * come before startAnim, which does nothing while the clip has no parent; stopAnim detaches the
 * clip but keeps it for the next show.
 */
#include "core/LoadAnim.h"

#include <QVariant>

namespace tirvo {
namespace {

constexpr int StepMilliseconds = 70;
// 360 / 12 spokes gives 30 degrees a step, so twelve steps of 70 ms make one turn in 840 ms.
constexpr int StepDegrees = 360 / LoadAnim::Spokes;
constexpr int Resting = 1;
constexpr int Turning = 2;

} // namespace

void LoadAnim::show(int amount, double scale)
{
    if (!m_view)
        m_view = m_stage.make("LoadAnim");
    if (!m_view.parent())
        m_holder.add(m_view);
    m_turn.stop();
    m_view.gotoAndStop(Resting);
    m_view.setProperty("amount", amount);
    m_view.setScale(scale);
    turnTo(0);
}

void LoadAnim::startAnim()
{
    if (!m_view.parent())
        return;
    m_view.gotoAndStop(Turning);
    turnTo(0);
    m_turn.every(StepMilliseconds, [this] { turnTo(m_angle + StepDegrees); });
}

void LoadAnim::stopAnim()
{
    m_turn.stop();
    m_view.detach();
}

void LoadAnim::turnTo(int angle)
{
    m_angle = angle % 360;
    m_view.set({.rotationZ = m_angle});
}

} // namespace tirvo
