#pragma once

#include "shop/ChoiceBox.h"
#include "shop/OrderValue.h"
#include "shop/SidePanel.h"

namespace tirvo {

class PickupGroup;
struct ShopRules;

/// Where the member chooses how the order is delivered and paid for.
class CheckoutPanel : public SidePanel
{
public:
    CheckoutPanel(const ScreenKit& kit, const Clip& view, const Clip& coverall, BasketIcon& icon,
                  const ShopRules& rules, PickupGroup& pickup);

    /// Every opening starts with nothing chosen.
    void SHIP_ON();
    void SHIP_OFF() { slideOut(); }
    void SHIPResize();

    OrderChoices choices() const;
    /// Whether an order can go out with the choices as they stand now. A pickup time that has
    /// passed since it was chosen is asked for again.
    bool readyToSend();
    /// The button stays off while an order is under way, whatever is chosen.
    void setOrderUnderWay(bool underWay);

    /// The button was tapped with the choices complete.
    Listeners<> submitted;

private:
    void addBoxes();
    void bindBox(const ChoiceBox& box, Action choose);

    void SHIPINI();
    void SHIPTheme();
    void SHIPSHIFTPAY() const;
    QList<std::pair<Clip, double>> paymentPlaces() const;
    double deliveryY() const;

    void chooseDelivery(Delivery delivery);
    void choosePayment(Payment payment);
    void showMarks() const;
    bool canOrder() const;
    void SHIPPayUp();

    Scroller::Range dragRange() const override;
    void boxUp(bool tapped) override;
    void boxCheck() override;

    const ShopRules& m_rules;
    PickupGroup& m_pickup;
    QList<ChoiceBox> m_deliveries, m_payments;
    Clip headpay, lp1, lp2;

    Delivery SHIPMODE = Delivery::None;
    Payment SHIPPAY = Payment::None;
    bool m_orderUnderWay = false;
};

} // namespace tirvo
