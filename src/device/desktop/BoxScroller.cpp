/*
 * Scrolls a box by writing its offset property and reading back shownOffset, the position the view
 * really shows. A press measures speed frame by frame while drags move the content, and the
 * release hands the same timer to glide.
 */
#include "device/desktop/BoxScroller.h"

#include <QQuickItem>

#include <cmath>
#include <numeric>

namespace tirvo {
namespace {

constexpr double WheelStep = 140;
constexpr double Friction = 0.94;
constexpr double RestingSpeed = 1;

} // namespace

BoxScroller::BoxScroller(Stage& stage, const Clip& box, Action moved)
    : m_stage(stage), m_box(box), m_moved(std::move(moved)), m_watch(stage.input()),
      m_beat(stage.ticker())
{
    box.onPress([this](const PointerEvent&) { press(); });
    box.onWheel([this](const PointerEvent& event) {
        m_beat.stop();
        scrollTo(offset() - event.notches * WheelStep);
    });
}

double BoxScroller::offset() const
{
    return m_box.item()->property("shownOffset").toDouble();
}

void BoxScroller::scrollTo(double offset)
{
    m_box.setProperty("offset", offset);
    fire(m_moved);
}

void BoxScroller::press()
{
    // Pointer at 50 with offset 100 grips 150; moving the pointer to 30 makes drag ask for offset
    // 120.
    m_grip = pointerY() + offset();
    m_lastOffset = offset();
    m_speed = 0;
    m_beat.everyFrame([this] {
        const double step = offset() - std::exchange(m_lastOffset, offset());
        // Averaging favours recent frames: steps of 10 from rest give 5, then 7.5.
        m_speed = std::midpoint(m_speed, step);
    });
    m_watch.start([this](const PointerEvent&) { m_beat.everyFrame([this] { glide(); }); },
                  [this] { drag(); });
}

void BoxScroller::drag()
{
    scrollTo(m_grip - pointerY());
}

void BoxScroller::glide()
{
    const double before = offset();
    m_speed *= Friction;
    if (std::abs(m_speed) >= RestingSpeed)
        scrollTo(before + m_speed);
    // Equal offsets mean the glide is too slow or the box can go no further.
    if (offset() == before)
        m_beat.stop();
}

double BoxScroller::pointerY() const
{
    return m_box.fromStage(m_stage.input().pointer()).y();
}

} // namespace tirvo
