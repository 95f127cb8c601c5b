#include "shop/CheckoutPanel.h"

#include "core/Member.h"
#include "shop/PickupGroup.h"

#include <QVariant>

#include <algorithm>

namespace tirvo {
namespace {

constexpr int BoxesInRow = 3;
constexpr double PressedAlpha = 0.2;
constexpr Motion Shifting = strongOut(60);

/// From the delivery row down to the payment header, by the chosen delivery.
constexpr double SHIPYPAY[] = {600, 900, 1000, 500};
constexpr double DeliveryDrop = 220; ///< from the header, in stage pixels
constexpr double PickupDrop = 520;
constexpr double SeparatorDrop = 200;
constexpr double PaymentDrop = 230;
/// The bar holds nothing but its button: its upper edge stands so far above its y, and the button,
/// in its middle, and the room below it reach so far below.
constexpr double BarRise = 70;
constexpr double ButtonReach = 120 + 40 - BarRise;
/// From the delivery row's y to the payment tiles' foot with the pickup group between them, and
/// the room kept above the bar: so much the panel shows whole at rest where the stage has the room.
constexpr double ContentBelow = SHIPYPAY[1] + PaymentDrop + 280 + 40 + BarRise;
/// From the header to the bottom bar, what a low stage leaves the content at the least where it
/// has the room, as in the cart.
constexpr double LeastSpan = 1000;

void applyFlags(const QList<ChoiceBox>& boxes, const QString& flags)
{
    const Record flag(flags, separator::Pair);
    for (int i = 0; i < BoxesInRow; ++i)
        boxes[i].setUsable(flag.number(i) != 0);
}

} // namespace

CheckoutPanel::CheckoutPanel(const ScreenKit& kit, const Clip& view, const Clip& coverall,
                             BasketIcon& icon, const ShopRules& rules, PickupGroup& pickup)
    : SidePanel(kit, view, coverall, icon,
                {.fadesFrom = 1 / (20 * kit.metrics.MUL), .closesFrom = 1.0 / 4},
                {.span = LeastSpan, .barReach = ButtonReach, .barRise = BarRise}),
      m_rules(rules), m_pickup(pickup), headpay(view["headpay"]), lp1(view["lp1"]), lp2(view["lp2"])
{
    const auto write = [&](const QString& path, const QString& pair) {
        view.text(path).setText(kit.language.langshow(pair));
    };
    write("headtop.txt.t.t", "Checkout|เช็คเอาท\uf70e");
    write("headtop.txt.t2.t",
          "Choosing the delivery and payment methods|เลือกวิธีการรับสินค\uf70bาและการชำระเงิน");
    write("headpay.txt.t.t", "Payment methods|ตัวเลือกการชำระเงิน");
    write("headpay.txt.t2.t", "Select payment options|เลือกวิธีการชำระเงิน");

    addBoxes();
    for (int i = 0; i < BoxesInRow; ++i) {
        bindBox(m_deliveries[i], [this, i] { chooseDelivery(Delivery(i + 1)); });
        bindBox(m_payments[i], [this, i] { choosePayment(Payment(i + 1)); });
    }
    for (const Clip& area : {headpay, view["l1"], view["l2"], lp1, lp2})
        dragsList(area);
    for (const Clip& button : pickup.buttons())
        button.onPress([this, button](auto&) { boxDown(m_pickup.tapOn(button)); });
    m_buttons.add(payArea, [this] { SHIPPayUp(); }, {.ready = [this] { return canOrder(); }});

    pickup.wanted = [this] { return isOpen() && !m_orderUnderWay; };
    pickup.changed.add([this] { boxCheck(); });
    kit.operations.add("SHIP_ON", [this] { SHIP_ON(); });
    kit.operations.add("SHIP_OFF", [this] { SHIP_OFF(); });
}

void CheckoutPanel::addBoxes()
{
    const auto box = [this](const QString& name, const ChoiceBox::Content& content) {
        return ChoiceBox(boxplace[name], content, m_kit.language);
    };
    const QString unavailable = "Sorry\nUnavailable|ขออภัย\nไม\uf70aเป\uf701ดบริการ";
    m_deliveries = {
        box("d1",
            {2, "T Pickup", "Pick up at\nany Tirvo Store|รับสินค\uf70bาที่สาขา\nใกล\uf70bบ\uf70bานคุณ",
             "Ready within\n10-30 mins|พร\uf70bอมรับใน\n10-30 นาที"}),
        box("d2", {3, "T Delivery",
                   "Home delivery\nnearby store|ส\uf70aงด\uf70aวนถึงบ\uf70bาน\nในพื้นที่", unavailable}),
        box("d3", {4, "T Express", "Parcel express\nshipping|จัดส\uf70aงเป\uf712นพัสดุ\nทั่วประเทศ",
                   unavailable})};
    m_payments = {
        box("p1", {1, "Cash", "Pay on\nCollection|จ\uf70aายเมื่อ\nรับสินค\uf70bา"}),
        box("p2", {2, "T Wallet", "Tirvo Mobile\nPayment|สะดวกรวดเร็ว\nรับคะแนนพิเศษ"}),
        box("p3", {3, "PromptPay", "QR for\nbanking app|จ\uf70aายผ\uf70aานแอป\nได\uf70bทุกธนาคาร"})};
}

void CheckoutPanel::bindBox(const ChoiceBox& box, Action choose)
{
    const ListTap tap{box.btn, dimTo(PressedAlpha), std::move(choose)};
    box.btn.onPress(
        [this, box, tap](auto&) { boxDown(box.usable() ? std::optional(tap) : std::nullopt); });
}

void CheckoutPanel::SHIP_ON()
{
    m_pickup.reset();
    SHIPMODE = Delivery::None;
    SHIPPAY = Payment::None;
    boxplace.stopAnimation();
    boxplace.setY(0);
    SHIPINI();
    slideIn();
    boxCheck();
}

void CheckoutPanel::SHIPResize()
{
    SHIPTheme();
    returnToPlace();
}

OrderChoices CheckoutPanel::choices() const
{
    return {SHIPMODE, m_pickup.SHIPBBID, m_pickup.SHIPBDATEVD, SHIPPAY};
}

void CheckoutPanel::setOrderUnderWay(bool underWay)
{
    m_orderUnderWay = underWay;
    if (!underWay)
        boxCheck();
}

void CheckoutPanel::SHIPINI()
{
    showMarks();
    applyFlags(m_deliveries, m_rules.CONFIGSHIP);
    applyFlags(m_payments, m_rules.CONFIGPAY);
    for (const auto& [clip, y] : paymentPlaces())
        clip.setY(y);
    SHIPTheme();
}

void CheckoutPanel::SHIPTheme()
{
    layOutFrame();
    m_view.setProperty("deliveryY", deliveryY());
    m_pickup.grouppick.setY(deliveryY() + PickupDrop);
    SHIPSHIFTPAY();
    m_list.rest(settleRule(0));
}

void CheckoutPanel::SHIPSHIFTPAY() const
{
    for (const auto& [clip, y] : paymentPlaces())
        clip.animate({.y = y}, Shifting);
    if (SHIPMODE == Delivery::Pickup) {
        m_pickup.grouppick.show();
        m_pickup.grouppick.animate({.alpha = 1}, Shifting);
    }
}

QList<std::pair<Clip, double>> CheckoutPanel::paymentPlaces() const
{
    const double y = deliveryY() + SHIPYPAY[int(SHIPMODE)];
    QList<std::pair<Clip, double>> places{
        {headpay, y}, {lp1, y + SeparatorDrop}, {lp2, y + SeparatorDrop}};
    for (const ChoiceBox& payment : m_payments)
        places.emplace_back(payment.box, y + PaymentDrop);
    return places;
}

/// Where the stage is too low for the payment tiles to rest whole above the bar, the delivery row
/// rises toward the header, as far as it stands at the usual scale.
double CheckoutPanel::deliveryY() const
{
    const double room = barY() - headerY() - ContentBelow;
    return headerY() + std::clamp(room, DeliveryDrop, DeliveryDrop / m_kit.metrics.MUL);
}

void CheckoutPanel::chooseDelivery(Delivery delivery)
{
    SHIPMODE = delivery;
    showMarks();
    m_pickup.grouppick.animateOut({.alpha = 0}, strongOut(30));
    SHIPSHIFTPAY();
}

void CheckoutPanel::choosePayment(Payment payment)
{
    SHIPPAY = payment;
    showMarks();
}

void CheckoutPanel::showMarks() const
{
    for (int i = 0; i < BoxesInRow; ++i) {
        m_deliveries[i].setMarked(SHIPMODE == Delivery(i + 1));
        m_payments[i].setMarked(SHIPPAY == Payment(i + 1));
    }
}

bool CheckoutPanel::canOrder() const
{
    return isOpen() && !m_orderUnderWay && choices().complete();
}

void CheckoutPanel::SHIPPayUp()
{
    // Only the face goes off: when nothing is sent, the next tap may try again.
    payFace.gotoAndStop(1);
    if (readyToSend())
        submitted.notify();
}

bool CheckoutPanel::readyToSend()
{
    return canOrder() && (SHIPMODE != Delivery::Pickup || m_pickup.keepsItsTime());
}

Scroller::Range CheckoutPanel::dragRange() const
{
    return {-boxplace.height() - 300, 100};
}

void CheckoutPanel::boxUp(bool)
{
    m_list.settle(settleRule(0));
    boxCheck();
}

void CheckoutPanel::boxCheck()
{
    setButtonOn(canOrder());
}

} // namespace tirvo
