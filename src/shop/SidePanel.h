#pragma once

#include "core/Buttons.h"
#include "core/ScreenKit.h"
#include "shop/TapList.h"

namespace tirvo {

class BasketIcon;

/// What the cart and the checkout have in common: a panel that slides in from the right over a
/// dimming layer of its own and is dragged shut, with a list that scrolls above one button.
class SidePanel
{
public:
    virtual ~SidePanel() = default;

    bool isOpen() const { return m_open; }

protected:
    /// Shares of the stage's width that the panel's x is held against while it is dragged.
    struct DragMarks
    {
        double fadesFrom;
        double closesFrom;
    };

    /// What a low stage must leave the panel, in design pixels where it has the room: the span
    /// from its header to its bottom bar, and how far below the bar's y what the bar holds reaches;
    /// and how far the bar's upper edge, where the list's window ends, stands above its y.
    struct FrameNeeds
    {
        double span;
        double barReach;
        double barRise;
    };

    SidePanel(const ScreenKit& kit, const Clip& view, const Clip& coverall, BasketIcon& icon,
              DragMarks marks, FrameNeeds needs);

    void slideIn();
    void slideOut();
    /// Fits the panel's frame to the stage.
    void layOutFrame() const;
    /// After the stage has changed its size.
    void returnToPlace() const;
    double openX() const;
    double headerY() const;
    double barY() const;

    /// Presses on it drag the list, and nothing else.
    void dragsList(const Clip& area);
    /// A press in the list, on something that can be tapped or not.
    void boxDown(const std::optional<ListTap>& tap);
    /// For a list that rests at that y.
    SettleRule settleRule(double top) const;

    void setButtonOn(bool on) const;

    virtual Scroller::Range dragRange() const = 0;
    /// The release of a press in the list, after the tap's action if it was one.
    virtual void boxUp(bool tapped) = 0;
    /// Brings the panel up to date with what the member has done in it.
    virtual void boxCheck() = 0;

    ScreenKit m_kit;
    Clip m_view;
    Clip boxplace;
    Clip payFace; ///< frame 1 off, 2 on
    Clip payArea;
    TapList m_list;
    Buttons m_buttons;

private:
    void sideDown();
    void sideMove() const;
    void sideUp();
    /// The header's y and the bottom bar's, in the panel's units.
    struct Frame
    {
        double header;
        double bar;
    };
    Frame frame() const;
    Frame uprightFrame() const;

    Clip m_coverall;
    BasketIcon& m_icon;
    DragMarks m_marks;
    FrameNeeds m_needs;
    PointerWatch m_watch;
    bool m_open = false;
};

} // namespace tirvo
