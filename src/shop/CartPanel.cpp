/*
 * Shows the cart as rows that are rebuilt from scratch by CARTINI whenever lines come or go, while
 * a step in quantity updates just its own row and the sums. Presses become ListTap objects handed
 * to boxDown, and boxUp ends the gesture. A line stepped down to 0 stays in the cart until
 * boxCheck folds the steppers and removes it, which also happens before checkout.
 */
#include "shop/CartPanel.h"

#include "core/Member.h"
#include "core/Pictures.h"
#include "shop/BasketIcon.h"
#include "shop/Cart.h"
#include "shop/ProductPicture.h"
#include "shop/ProductRecords.h"

namespace tirvo {
namespace {

constexpr double RowPitch = 250;
constexpr double ListDrop = 180; ///< from the header to the first row
constexpr QPointF LandingOffset(75, 75);
constexpr double PressedAlpha = 0.3;
/// From the header to the bottom bar, what a low stage leaves the list at the least where it has
/// the room: a few rows.
constexpr double LeastSpan = 1000;
/// How far the bar's upper edge stands above its y, and its last line reaches below.
constexpr double BarRise = 272;
constexpr double SummaryReach = 26;

QString countText(int packs, const Language& language)
{
    if (packs <= 0)
        return language.langshow("Your cart is empty|ไม\uf70aมีของในตะกร\uf70bาสินค\uf70bา");
    const QString count = QString::number(packs);
    return language.pick("Total " + count + (packs == 1 ? " item" : " items"),
                         "รวม " + count + " ชิ้น");
}

} // namespace

CartPanel::CartPanel(const ScreenKit& kit, const Clip& view, const Clip& coverall, Cart& cart,
                     BasketIcon& icon, Pictures& pictures, const ShopRules& rules,
                     const ChosenBranch& branch)
    : SidePanel(kit, view, coverall, icon,
                {.fadesFrom = 1.0 / 20, .closesFrom = 1 / (4 * kit.metrics.MUL)},
                {.span = LeastSpan, .barReach = SummaryReach, .barRise = BarRise}),
      m_cart(cart), m_pictures(pictures), m_rules(rules), m_branch(branch),
      m_branchLine(view.text("headtop.txt.t.t")), m_count(view.text("downsum.txt.t.t")),
      m_total(view.text("downsum.t")), pricefrom(view.text("downsum.pricefrom")),
      m_emptyNote(view["emptynote"])
{
    view.text("headtop.txt.t2.t")
        .setText(kit.language.langshow("Your cart|ตะกร\uf70bาสินค\uf70bาของคุณ"));
    // Refuses taps while the panel is not open, so that checkout cannot be started from it twice.
    m_buttons.add(payArea, [this] { CARTPayUp(); },
                  {.acts = ButtonManner::Acts::Anywhere, .ready = [this] { return isOpen(); }});
    icon.tapped.add([this] {
        if (!isOpen())
            CART_ON();
    });
    // Only an order or a log-out empties the cart, and then the panel has nothing left to offer.
    cart.emptied.add([this] {
        CARTINI();
        if (isOpen())
            CART_OFF();
    });
    // An order may have taken whole lines, so the rows are rebuilt. The panel does not listen to
    // changed, which its own steppers set off with each tap.
    cart.reduced.add([this] { CARTINI(); });
    kit.operations.add("CART_ON", [this] { CART_ON(); });
    kit.operations.add("CART_OFF", [this] { CART_OFF(); });
}

void CartPanel::CART_ON()
{
    boxplace.stopAnimation();
    boxplace.setY(listTop());
    CARTINI();
    slideIn();
}

void CartPanel::CARTResize()
{
    CARTTheme();
    returnToPlace();
}

void CartPanel::makeRoomForPicture()
{
    CARTINI();
    // The newest line is child 0. Its picture stays shrunk and clear until growTopPicture, when
    // the flying one has landed.
    boxplace.find("0.imgplace").set({.scale = 0, .alpha = 0});
}

QPointF CartPanel::landingPlace() const
{
    // Reckoned from openX, not from where the panel is, so the flight aims right even while the
    // panel slides in. The holder's place is scaled but the offset is not: with openX 200, the
    // view at y 0, a holder at (0, 300) and MUL 0.5, the picture lands at (275, 225).
    const QPointF holder(boxplace.x(), boxplace.y());
    return QPointF(openX(), m_view.y()) + holder * m_kit.metrics.MUL + LandingOffset;
}

void CartPanel::growTopPicture() const
{
    boxplace.find("0.imgplace").animate({.scale = 1, .alpha = 1}, backOut(30));
}

void CartPanel::CARTINI()
{
    boxplace.clear();
    m_rows.clear();
    const QList<CartLine>& lines = m_cart.CARTList();
    // The cart lists oldest first; walking it backwards puts the newest line on top.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        addRow(*line);
    if (!m_rows.isEmpty())
        m_rows.last().view["linebar"].hide();
    m_emptyNote.setVisible(m_rows.isEmpty());
    CARTTheme();
}

void CartPanel::addRow(const CartLine& line)
{
    const Clip view = m_kit.stage.make("cartbox");
    // Counted before the row is added, so the first stands at 0 and the third at 500.
    view.setY(RowPitch * boxplace.childCount());
    boxplace.add(view);
    // The limit is fixed here until the next rebuild: with MAXSELL 10 and a stock of 4 it is 4.
    const Row row{line.bar, line.limit(m_rules.MAXSELL), view, QuantityStepper(view["num"])};
    m_rows += row;

    view.text("t.t.t").setText(line.name);
    view.text("t2").setText(line.bar);
    view.text("t3").setText(packText(line.pack, line.unit));
    row.stepper.show(line.q, row.maxsell);
    m_pictures.LoadIMG(view["imgplace"], ProductFolder,
                       m_kit.server.url("TImg/Productt/" + line.bar + ".png"), ThumbnailPlace);

    view["darea"].onPress([this, row](auto&) { boxDown(rowTap(row)); });
    // The tap is worked out at the press, not here, so it goes by the quantity of that moment.
    row.stepper.b.onPress([this, row](auto&) { boxDown(stepperTap(row, row.stepper.b, 1)); });
    row.stepper.b1.onPress([this, row](auto&) { boxDown(stepperTap(row, row.stepper.b1, -1)); });
}

void CartPanel::CARTTheme()
{
    const Metrics& m = m_kit.metrics;
    // The width right of openX, less a margin of 65 stage pixels, in the panel's own units: W
    // 1000, openX 200 and MUL 0.5 give 1470, which puts the stepper at 1204.
    const double right = (m.W - openX() - 65) / m.MUL;
    layOutFrame();
    for (const Row& row : std::as_const(m_rows)) {
        row.stepper.num.setX(right - 266);
        row.view["linebar"].setWidth(right - 200);
    }
    CARTSHOW();
    m_list.rest(settleRule(listTop()));
}

void CartPanel::CARTSHOW() const
{
    const Language& language = m_kit.language;
    m_branchLine.setText(language.langshow("Branch |สาขา:  ") +
                         language.langshow(m_branch.BNAMESE, separator::Name));
    m_count.setText(countText(m_cart.CARTamount(), language));

    const Satang total = m_cart.total();
    const Satang full = m_cart.fullTotal();
    m_total.setText(moneyText(total));
    pricefrom.setText(full == total ? QString() : savingText(full, total));
    setButtonOn(m_cart.CARTamount() > 0);
}

void CartPanel::CARTPayUp()
{
    // Lines at 0 go before the checkout opens. The signal comes last because its listener opens
    // the checkout panel, which should find this one closing.
    boxCheck();
    CART_OFF();
    checkedOut.notify();
}

double CartPanel::listTop() const
{
    return headerY() + ListDrop;
}

ListTap CartPanel::rowTap(const Row& row)
{
    // Looked up when the tap takes effect; if the line has gone by then, nothing opens.
    const auto open = [this, bar = row.bar] {
        if (const CartLine* line = m_cart.find(bar))
            lineTapped.notify(line->product);
    };
    return {row.view["darea"], {}, open, Haptic::Selection};
}

std::optional<ListTap> CartPanel::stepperTap(const Row& row, const Clip& button, int by)
{
    const int quantity = m_cart.quantityOf(row.bar);
    const bool opens = row.stepper.closed() && by > 0;
    // A folded stepper answers plus alone, and that merely unfolds it. Once open, with a limit of
    // 4 and 4 packs, plus does nothing while minus works down to 0.
    const bool steps = row.stepper.open() && (by > 0 ? quantity < row.maxsell : quantity > 0);
    if (!opens && !steps)
        return std::nullopt;

    const auto act = [this, row, opens, by] {
        if (opens)
            return row.stepper.unfold();
        m_cart.step(row.bar, by);
        row.stepper.show(m_cart.quantityOf(row.bar), row.maxsell);
        CARTSHOW();
    };
    return ListTap{button, dimTo(PressedAlpha), act, Haptic::Selection};
}

Scroller::Range CartPanel::dragRange() const
{
    // With headerY 200 and a list 1000 high, the list can be dragged between -700 and 500.
    return {2 * headerY() - boxplace.height() - 100, headerY() + 300};
}

void CartPanel::boxUp(bool tapped)
{
    // After a tap the steppers stay open, so that the member can go on counting and bring a line
    // at 0 up again. Any other release folds them.
    if (tapped)
        return m_list.rest(settleRule(listTop()));
    boxCheck();
    m_list.settle(settleRule(listTop()));
}

/// Folds the steppers, and takes out the lines that they have brought down to 0.
void CartPanel::boxCheck()
{
    for (const Row& row : std::as_const(m_rows)) {
        row.stepper.fold();
        if (const CartLine* line = m_cart.find(row.bar); line && line->q == 0) {
            m_cart.remove(row.bar);
            // The line leaves the cart at once, but its row shrinks first. Rebuilding when that
            // ends closes the gap and gives the last row its proper look.
            row.view.animate({.scale = 0, .alpha = 0}, backOut(30), [this] { CARTINI(); });
        }
    }
}

} // namespace tirvo
