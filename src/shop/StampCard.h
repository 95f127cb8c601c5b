#pragma once

#include "core/Buttons.h"
#include "core/Requests.h"
#include "core/ScreenKit.h"
#include "display/Text.h"
#include "shop/StampCardRecord.h"

namespace tirvo {

class AwardPopup;
class Pictures;

/// The six stamps and the award at the top of the orders screen. A collected stamp shows at once,
/// and the server is told afterwards.
class StampCard
{
public:
    StampCard(const ScreenKit& kit, const Clip& screen, Pictures& pictures, Dialogs& dialogs,
              const Clock& clock, AwardPopup& award);

    /// Draws `ordervar` afresh.
    void build();
    /// Back to a card without stamps or pictures.
    void clear();
    bool isCollectButton(const Clip& shape) const;

    StampCardRecord ordervar;
    /// The server has answered to a collection, so its record has changed.
    Listeners<> reported;

private:
    static constexpr int orderallstamp = StampCardRecord::Stamps + 1;

    struct Slot
    {
        Clip st, cir, overlay, imgplace, sts;
        Text text; ///< on the overlay

        void light(bool lit) const;
    };

    const Slot& slot(int number) const { return m_slots[number - 1]; }
    void orderresetstamp();
    void ORDERStampSET() const;
    void loadPictures();
    void ORDERstampup(int number);
    void showCollected(int number);
    void OrderStampSend();
    void orderstampsendcomplete(const Form& reply);

    ScreenKit m_kit;
    Pictures& m_pictures;
    const Clock& m_clock;
    AwardPopup& m_award;
    Clip bg, m_awardOnButton;
    QList<Slot> m_slots;
    Buttons m_buttons;
    Requests m_requests;
};

} // namespace tirvo
