#pragma once

#include "core/LoadCycle.h"
#include "core/PullToReload.h"
#include "core/Scroller.h"
#include "display/Text.h"
#include "shop/OrderRecord.h"

namespace tirvo {

struct Member;
class OrderLookup;
class PopupHost;
class StampCard;

/// The member's recent orders and bookings, under their stamp card.
class OrderScreen : public Screen
{
public:
    OrderScreen(const ScreenKit& kit, const Clip& view, PopupHost& popups, StampCard& stamp,
                OrderLookup& lookup);

    void enter() override { ORDERINI(); }
    void leave() override { ORDERout(); }
    void layOut() override { ORDERresize(); }

private:
    void ORDERINI();
    void ORDERFILE();
    void ORDERonline();
    void reloadQuietly();
    void ORDERRUN(const CachePair& data);
    void ORDERcreate();
    void buildRows();
    void addRow(const OrderRecord& record) const;
    void OrderBoxResize() const;

    void ORDERdown(const Clip& shape);
    void ORDERup();
    Clip pressable(const Clip& shape) const;
    void showPressed(bool pressed) const;
    SettleRule settleRule() const;
    void ORDERresize();
    void ORDERout();
    void comeBack();
    void forgetMember();

    bool current() const { return m_kit.navigation.nowM == ScreenId::Orders; }

    ScreenKit m_kit;
    PopupHost& m_popups;
    StampCard& m_stamp;
    OrderLookup& m_lookup;
    Clip order, boxplace, bg, txt, howto, m_noOrders;
    Text m_title, m_subtitle;
    LoadCycle m_load;
    Scroller m_scroller;
    PullToReload m_pull;
    PointerWatch m_stampRelease;

    QList<OrderRecord> orderlist; ///< as drawn, row by row
    double m_height = 0;          ///< in design pixels; measured once, as that visits every row
    Clip orderse;                 ///< the pressed row or how-to button
    double ordertmpY = 0;
    bool orderreload = false;
};

} // namespace tirvo
