#pragma once

#include "core/ScreenKit.h"
#include "core/Scroller.h"
#include "rewards/FeedBox.h"

namespace tirvo {

class CloseButton;

/// Opens one box of the news feed across the stage, over the dimmed list, lets it be dragged, and
/// closes it on a pull or by the shared close button.
class FeedZoom
{
public:
    FeedZoom(const ScreenKit& kit, const Clip& feed, CloseButton& closeButton);

    /// From the tap that opens a box until that box is back in the list.
    bool FEEDsecard() const { return FEEDonC != State::List; }

    void FEEDselist(const FeedBox& box);
    /// Closes a box that is open or opening.
    void FEEDOClose();
    /// Forgets the open box at once, for a list that is about to be rebuilt.
    void drop();
    /// A press on a box while `FEEDsecard` holds.
    void press(const FeedBox& box);

private:
    enum class State { List, Opening, Open, Closing };

    void dimList() const;
    void follow(const FeedBox& box);
    void release();
    void FEEDclosed();
    void FEEDcloseu();
    void tradePlaces() const;
    void endZoom();
    Clip dimmingBox() const;

    ScreenKit m_kit;
    CloseButton& m_closeButton;
    Clip feed, boxplace;
    Scroller m_scroller;
    State FEEDonC = State::List;
    std::optional<FeedBox> feedobj;
    int FEEDseL = -1;    ///< the open box's index in the list
    double FeedOriY = 0; ///< where the list was scrolled to
    bool FeedVB = false; ///< the drag is below the resting line
    bool m_closePressed = false;
};

} // namespace tirvo
