#pragma once

#include "display/Clip.h"
#include "display/Listeners.h"

#include <map>

namespace tirvo {

class Cover;
class Metrics;
class Operations;
class Popup;

/// The frames of the pop-up host.
enum class PopupId {
    None = 0,
    Badge = 1,
    Product = 2,
    ServiceReview = 3,
    Award = 4,
    HowTo = 5,
    Qr = 6,
    TopUp = 7,
    PackSize = 8,
    Branch = 9,
    Update = 10,
    Pdpa = 13,
};

/// The one panel that shows the pop-ups, one at a time, over the cover.
class PopupHost
{
public:
    PopupHost(const Clip& view, const Metrics& metrics, Cover& cover, const Operations& operations);

    void add(PopupId id, Popup& popup) { m_popups[id] = &popup; }

    /// Set `PopVar`, and `PopAfterFn` where needed, first. It replaces a pop-up that is up.
    void PopOn(PopupId id);
    void PopOff();
    /// Swaps the open pop-up for another, which is to return to `back`.
    void PopSwitch(PopupId id, PopupId back);
    /// Runs the operation named in `PopAfterFn`, once.
    void PopAfterClose();
    void POPresize();
    /// Lets the pop-up on show take a new `PopVar` where it stands.
    void refresh() const;

    /// The frame that the panel is on, whether it is up or not.
    PopupId current() const { return m_current; }
    /// True until the panel has slid out of sight.
    bool visible() const { return pop.visible(); }

    bool popon = false;    ///< a pop-up is up, and not being switched
    bool popready = false; ///< its slide has ended
    QString PopVar;
    QString PopVarTmp;
    QString PopAfterFn;
    PopupId PopSwitchCall = PopupId::None;
    /// On every `PopOff`, whether a pop-up is up or not.
    Listeners<> PopClearItv;

private:
    Popup* popup() const;
    void turnTo(PopupId id);
    double hiddenY() const;

    Clip pop;
    const Metrics& m_metrics;
    Cover& m_cover;
    const Operations& m_operations;
    std::map<PopupId, Popup*> m_popups;
    PopupId m_current = PopupId::None;
    /// Between the two slides of a switch, when `popon` is false although a pop-up is up.
    bool m_switching = false;
};

} // namespace tirvo
