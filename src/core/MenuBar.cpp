/*
 * Lays out the bottom bar and its row of buttons, and slides or parks them. build fixes how many
 * buttons are in use, and slideIn spreads just that many over the width, so it has to come after
 * build. The sliding and parking read the current metrics at each call, so a changed layout needs
 * a new call.
 */
#include "core/MenuBar.h"

#include "core/Metrics.h"

namespace tirvo {
namespace {

constexpr double ButtonRise = 125; ///< above the bar's y, in stage pixels
constexpr double ButtonScale = 0.8;
constexpr double ParkedDepth = 500;
constexpr double LeavingDepth = 150;
constexpr int Normal = 1;
constexpr int Marked = 2;

} // namespace

MenuBar::MenuBar(const Clip& root, const Metrics& metrics) : m_metrics(metrics), bar(root["bar"])
{
    for (int i = 1; i <= MostButtons; ++i) {
        const Clip view = root['m' + QString::number(i)];
        view.hide();
        m_buttons.append({view, view["inside"], view["inside.ico"]});
    }
}

void MenuBar::build(const QList<ScreenId>& entries, const std::function<void(ScreenId)>& chosen)
{
    // The list may hold at most MostButtons entries, as slideIn uses this count to index
    // m_buttons; Navigation cuts its list to that length.
    m_count = entries.size();
    for (int i = 0; i < MostButtons; ++i) {
        const Button& button = m_buttons[i];
        button.view.setVisible(i < m_count);
        if (i >= m_count)
            continue;
        // The screen's number is also the frame that shows its icon.
        button.inside.gotoAndStop(int(entries[i]));
        button.view.onPress([chosen, id = entries[i]](auto&) { chosen(id); });
    }
}

void MenuBar::mark(int position) const
{
    // A position of 0 or less matches no button, which clears every mark.
    for (int i = 0; i < MostButtons; ++i)
        m_buttons[i].ico.gotoAndStop(i + 1 == position ? Marked : Normal);
}

void MenuBar::slideIn() const
{
    const Metrics& m = m_metrics;
    const double scale = ButtonScale * m.MUL;
    const double restingY = m.BARY - ButtonRise;
    // The part of the bar that shows differs from phone to phone; the icons keep to its middle.
    const double barTop = m.BARY - bar.height();
    // With the bar's top at 1700 and a stage 1900 high, 200 pixels of the bar show and the middle
    // lies at 1800.
    const double middle = m.tallApple() ? restingY : (barTop + m.H) / 2;

    for (int i = 0; i < m_count; ++i) {
        const Button& button = m_buttons[i];
        const double share = m.W / double(m_count);
        // With W at 1080 and four buttons, share is 270 and they stand at 135, 405, 675 and 945.
        // They start from the bar's present y, so that both rise together.
        button.view.set({.x = share / 2 + share * i, .y = bar.y() - ButtonRise, .scale = scale});
        button.view.animate({.y = restingY}, strongOut(60));
        // The inside is placed within the scaled button, so stage distances are divided by its
        // scale.
        button.inside.setY((middle - restingY) / scale);
        button.inside.setBox(share / scale, 2 * (middle - barTop) / scale);
    }
    bar.animate({.y = m.BARY}, strongOut(60));
}

void MenuBar::slideOut() const
{
    for (const Button& button : m_buttons)
        button.view.animate({.y = m_metrics.H + LeavingDepth * m_metrics.MUL}, strongOut(60));
    bar.animate({.y = m_metrics.H + ParkedDepth * m_metrics.MUL}, strongOut(60));
}

void MenuBar::parkBar() const
{
    // A slide still running would move the bar off the parked place again, so it is stopped first.
    bar.stopAnimation();
    bar.setY(m_metrics.H + ParkedDepth * m_metrics.MUL);
}

void MenuBar::parkButtons() const
{
    for (const Button& button : m_buttons) {
        button.view.stopAnimation();
        button.view.setY(m_metrics.H + ParkedDepth * m_metrics.MUL);
    }
}

} // namespace tirvo
