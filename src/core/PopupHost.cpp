/*
 * Slides the one panel in and out and fills it with the view of the current pop-up. `PopOn`,
 * `PopOff` and `PopSwitch` move the panel, while `turnTo` dismisses the old pop-up and starts the
 * new one. During a switch `popon` is false and `m_switching` is true, which is how `PopOff` can
 * still close a panel that is between two pop-ups.
 */
#include "core/PopupHost.h"

#include "core/Cover.h"
#include "core/Metrics.h"
#include "core/Operations.h"
#include "core/Popup.h"

namespace tirvo {
namespace {

constexpr double CoverAlpha = 0.7;
/// The receipt has a moment to be seen before the review comes over it.
constexpr int ReviewDelay = 30;

} // namespace

PopupHost::PopupHost(const Clip& view, const Metrics& metrics, Cover& cover,
                     const Operations& operations)
    : pop(view), m_metrics(metrics), m_cover(cover), m_operations(operations)
{
    pop.hide();
    cover.closing.add([this] {
        if (popon)
            PopOff();
    });
    cover.released.add([this] {
        if (popon && popup())
            popup()->ClearBtn();
    });
}

void PopupHost::PopOn(PopupId id)
{
    PopSwitchCall = PopupId::None;
    // Its slide replaces a switch's.
    m_switching = false;
    popon = true;
    turnTo(id);
    popready = false;
    m_cover.CoverAllOn(CoverAlpha, 60);

    const int delay = id == PopupId::ServiceReview ? ReviewDelay : 0;
    pop.show();
    // This comes after `turnTo`, as the start depends on the new view's height: with H at 1000 and
    // a view 600 high, the panel rises from 1600 to 500.
    pop.setY(hiddenY());
    pop.animate({.y = m_metrics.H / 2}, {60, Ease::StrongOut, delay}, [this] { popready = true; });
}

void PopupHost::PopOff()
{
    PopClearItv.notify();
    // A switch on its way would otherwise bring its pop-up back after this.
    if (!popon && !std::exchange(m_switching, false))
        return;
    popon = popready = false;
    // The pop-up remains the current one, so the next `turnTo` dismisses it once more.
    if (popup())
        popup()->dismissed();
    m_cover.CoverAllOff(30);
    pop.animateOut({.y = hiddenY()}, strongOut(30));
}

void PopupHost::PopSwitch(PopupId id, PopupId back)
{
    PopSwitchCall = back;
    if (!popon)
        return;
    // While this is false, another `PopSwitch` moves nothing and `POPresize` does nothing.
    popon = false;
    m_switching = true;
    pop.animate({.y = hiddenY()}, {30, Ease::StrongIn}, [this, id] {
        turnTo(id);
        pop.animate({.y = m_metrics.H / 2}, strongOut(30), [this] {
            m_switching = false;
            popon = true;
            // The stage may have been turned on the way.
            pop.setY(m_metrics.H / 2);
        });
    });
}

void PopupHost::PopAfterClose()
{
    // The name is emptied before the operation runs, so the operation can set a new one for next
    // time.
    m_operations.run(std::exchange(PopAfterFn, {}));
}

void PopupHost::POPresize()
{
    if (!popon)
        return;
    popready = false;
    pop.animate({.y = m_metrics.H / 2}, strongOut(60), [this] { popready = true; });
}

void PopupHost::refresh() const
{
    if (popup())
        popup()->refresh();
}

Popup* PopupHost::popup() const
{
    const auto found = m_popups.find(m_current);
    return found == m_popups.end() ? nullptr : found->second;
}

void PopupHost::turnTo(PopupId id)
{
    if (Popup* old = popup()) {
        old->ClearBtn();
        old->dismissed();
        old->view().detach();
    }
    m_current = id;
    pop.gotoAndStop(int(id));
    // An id that has no pop-up registered still turns the frame, but adds no view.
    if (popup()) {
        pop.add(popup()->view());
        popup()->ClearBtn();
        popup()->ini();
    }
}

double PopupHost::hiddenY() const
{
    return m_metrics.H + (popup() ? popup()->view().height() : 0);
}

} // namespace tirvo
