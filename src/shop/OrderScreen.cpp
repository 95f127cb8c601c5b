/*
 * Draws the member's orders as rows in one scrolling view and turns touches on it into drags,
 * reloads and taps. Entering takes the stored pair of texts if there is one, else asks the server;
 * both ways end in ORDERRUN, which parses the pair and rebuilds the card and the rows. A press
 * stores its target in orderse, and the release decides between settling, reloading, opening the
 * how-to pop-up and handing the record to the look-up. The look-up's signals save the scroll
 * position and restore it afterwards.
 */
#include "shop/OrderScreen.h"

#include "core/Formats.h"
#include "core/Member.h"
#include "core/PopupHost.h"
#include "shop/OrderLookup.h"
#include "shop/StampCard.h"

#include <QVariant>

namespace tirvo {
namespace {

constexpr ScreenId Id = ScreenId::Orders;
constexpr double RowPitch = 345;
constexpr double Margin = 40; ///< in stage pixels
constexpr double PullRoom = 200;
constexpr double PressedAlpha = 0.8;
constexpr int FrameOfStatusZero = 2;
constexpr QSizeF BackgroundSize(500, 250);
constexpr double BackgroundBottom = 672;

} // namespace

OrderScreen::OrderScreen(const ScreenKit& kit, const Clip& view, PopupHost& popups,
                         StampCard& stamp, OrderLookup& lookup)
    : m_kit(kit), m_popups(popups), m_stamp(stamp), m_lookup(lookup), order(view),
      boxplace(view["boxplace"]), bg(view["bg"]), txt(view["txt"]), howto(view["howto"]),
      m_noOrders(view["none"]), m_title(txt.text("t.t")), m_subtitle(txt.text("t2.t")),
      m_load(kit,
             {.cache = "order",
              .reader = "ORDERFILE",
              .mode = CoreMode::Orders,
              .first = "ordervar",
              .second = "orderlist"},
             [this] { ORDERFILE(); }),
      m_scroller(kit.touch, view),
      m_pull(kit.network, view, [this] { return PullRule::ofList(m_kit.metrics); }),
      m_stampRelease(kit.stage.input())
{
    order.hide();
    order.onPress([this](const PointerEvent& event) { ORDERdown(event.target); });
    kit.navigation.add(Id, *this);
    kit.operations.add("ORDERINI", [this] { ORDERINI(); });
    kit.operations.add("ORDERonline", [this] { ORDERonline(); });
    kit.operations.add("ORDERout", [this] { ORDERout(); });
    kit.operations.add("OrderBoxResize", [this] { OrderBoxResize(); });
    stamp.reported.add([this] { reloadQuietly(); });
    lookup.leaving.add([this] { ordertmpY = order.y(); });
    lookup.returned.add([this] { comeBack(); });
    kit.server.visitBegun.add([this] { forgetMember(); });
}

void OrderScreen::ORDERINI()
{
    m_kit.navigation.SETM();
    ORDERFILE();
}

void OrderScreen::ORDERFILE()
{
    if (const auto data = m_load.fromCache())
        ORDERRUN(*data);
    else
        ORDERonline();
}

void OrderScreen::ORDERonline()
{
    m_load.request([this](const CachePair& data, auto&) { ORDERRUN(data); });
}

void OrderScreen::reloadQuietly()
{
    // Only the card's record is replaced here. The rows and orderlist stay as they are, so they
    // still match each other.
    const auto keep = [this](const CachePair& data, auto&) {
        m_stamp.ordervar = StampCardRecord::parse(data.first);
    };
    m_load.request(keep, LoadCycle::Waiting::Quietly);
}

void OrderScreen::ORDERRUN(const CachePair& data)
{
    m_stamp.ordervar = StampCardRecord::parse(data.first);
    orderlist = OrderRecord::parseList(data.second);
    // A reload by pulling leaves the list where the finger left it; any other load puts it at the
    // screen height first, to slide in from there. The exchange uses the flag up for one load.
    if (!std::exchange(orderreload, false)) {
        m_scroller.letGo();
        order.setY(m_kit.metrics.H);
    }
    ORDERcreate();
}

void OrderScreen::ORDERcreate()
{
    m_stamp.build();
    m_kit.navigation.BGDOWN(Id, [this](auto&) { ORDERdown({}); });
    m_title.setText(m_kit.language.langshow("My Orders|รายการสั่งซื้อของฉัน"));
    m_subtitle.setText(m_kit.language.langshow("Recent activities|ข้อมูลคำสั่งซื้อล่าสุด"));
    OrderBoxResize();
    buildRows();
    // The reply may come after the member has moved to another screen. The rows are then built but
    // not shown.
    if (current()) {
        order.show();
        ORDERresize();
    }
}

void OrderScreen::buildRows()
{
    // One row is added per record, in the same order, because ORDERup uses a row's child index to
    // find its record in orderlist.
    boxplace.clear();
    for (const OrderRecord& record : std::as_const(orderlist))
        addRow(record);
    m_noOrders.setVisible(orderlist.isEmpty());
    m_height = order.bounds().height();
}

void OrderScreen::addRow(const OrderRecord& record) const
{
    const Language& language = m_kit.language;
    const Clip row = m_kit.stage.make("orderbox");
    // The count is read before the row is added, so the first row sits at 0 and the third at 2 *
    // 345 = 690.
    row.setY(RowPitch * boxplace.childCount());
    boxplace.add(row);

    const Clip tlist = row["tlist"];
    tlist.text("t1").setText(
        record.booking() ? language.langshow("Booking ID: |หมายเลขอ้างอิง: ") + record.reference
                         : language.langshow("Order ID: |หมายเลขคำสั่งซื้อ: ") + record.bill);
    tlist.text("t2").setText(record.dateAndTime);
    tlist.text("t3").setText(language.langshow(record.place));
    tlist.text("t4").setText(record.items + ' ' + language.langshow("items|รายการ"));

    const Clip tprice = row["tprice"];
    tprice.text("t").setText("฿" + nf(record.total));
    // Shifts the status to a frame number: -1 gives frame 1, 0 gives 2 and 2 gives 4.
    tprice.gotoAndStop(record.status + FrameOfStatusZero);
    row["stashow"].gotoAndStop(record.status + FrameOfStatusZero);
}

/// The rows follow the width of their holder by themselves.
void OrderScreen::OrderBoxResize() const
{
    const Metrics& m = m_kit.metrics;
    const double width = m.W / m.MUL;
    // Dividing by MUL turns stage pixels into design pixels. With W = 1000 and MUL = 2 the width
    // is 500, the two margins take 40, and the rows are 460 wide from x = -230.
    const double rowWidth = width - 2 * Margin / m.MUL;
    boxplace.setBox(rowWidth, 0);
    boxplace.setX(-rowWidth / 2);
    txt.setX(-rowWidth / 2);

    const double scale = width / BackgroundSize.width();
    // The centre rises as the picture grows, which keeps its lower edge at 672: at a width of 1000
    // the scale is 2, the height 500 and y 422.
    bg.set({.y = BackgroundBottom - BackgroundSize.height() * scale / 2, .scale = scale});
}

void OrderScreen::ORDERdown(const Clip& shape)
{
    if (!current())
        return;
    // A press on the collect button belongs to the card, so the scroller does not grab it and
    // orderse is left alone. The release merely settles the list again.
    if (m_stamp.isCollectButton(shape)) {
        order.stopAnimation();
        m_kit.touch.notePress();
        return m_stampRelease.start([this](auto&) { ORDERresize(); });
    }

    const Metrics& m = m_kit.metrics;
    const double lowest = (Metrics::TOPGAP - m.GAPTOP + PullRoom) / m.MUL;
    const double highest = lowest - (m_height * m.MUL - m.H / 8 / m.MUL) + m.GAPTOP;
    // The range reaches at least as far as the bottom that settling uses, so the end of the list
    // can be dragged into view.
    m_scroller.grab(
        {std::min(highest, settleRule().bottom), lowest}, [this](auto&) { ORDERup(); },
        [this] { m_pull.show(); });

    orderse = pressable(shape);
    showPressed(true);
    if (orderse)
        m_kit.haptics.Vibrate(Haptic::Selection);
}

void OrderScreen::ORDERup()
{
    showPressed(false);
    if (m_kit.touch.dragged()) {
        if (!m_pull.trigger())
            return ORDERresize();
        // Set before the request, since ORDERRUN reads it when the data arrives.
        orderreload = true;
        return ORDERonline();
    }
    if (!orderse)
        return ORDERresize();

    m_kit.haptics.Vibrate(Haptic::Impact);
    if (orderse == howto)
        m_popups.PopOn(PopupId::HowTo);
    else
        m_lookup.open(orderlist[boxplace.indexOf(orderse)]);
}

Clip OrderScreen::pressable(const Clip& shape) const
{
    Clip clip = shape;
    // Climbs from the touched shape to the how-to button or a direct child of boxplace. A touch on
    // t1 goes by tlist to its row; a touch elsewhere runs out of parents and gives an empty clip.
    while (clip && clip != howto && clip.parent() != boxplace)
        clip = clip.parent();
    return clip;
}

void OrderScreen::showPressed(bool pressed) const
{
    if (orderse == howto)
        howto.setAlpha(pressed ? PressedAlpha : 1);
    else
        orderse.setProperty("pressed", pressed);
}

SettleRule OrderScreen::settleRule() const
{
    const Metrics& m = m_kit.metrics;
    // m_height is in design pixels, hence the factor MUL here.
    SettleRule rule = SettleRule::ofScreen(m, m_height * m.MUL);
    rule.whenPulled = {m.top(), strongOut(60)};
    return rule;
}

void OrderScreen::ORDERresize()
{
    // Comes before the check, so the reload sign goes away even if another screen is now current.
    m_kit.network.ReloadHide();
    if (!current())
        return;
    OrderBoxResize();
    m_scroller.settle(settleRule());
}

void OrderScreen::ORDERout()
{
    m_scroller.letGo();
    // Without this, a release after leaving would still call back into this screen.
    m_stampRelease.stop();
    showPressed(false);
    order.animateOut({.y = m_kit.metrics.parked() / m_kit.metrics.MUL}, strongOut(60));
}

void OrderScreen::comeBack()
{
    OrderBoxResize();
    order.show();
    order.animate({.y = ordertmpY}, backOut(30));
}

void OrderScreen::forgetMember()
{
    // A flag left by an unfinished reload would make the next visit's first load skip its starting
    // position.
    orderreload = false;
    orderlist.clear();
    // With the list already empty, this removes the old rows, shows the note for no orders and
    // measures the height anew.
    buildRows();
    m_stamp.clear();
}

} // namespace tirvo
