/*
 * Shows one pack of a product and lets the member set an amount, change pack or branch, or put it
 * in the cart. The host's PopVar holds the product record, and ini() rebuilds the whole view from
 * it. The choosers get their list in PopVar and the present state in PopVarTmp. Price, stock and
 * amount depend on the chosen branch, which is shared with the pack size pop-up.
 */
#include "shop/ProductPopup.h"

#include "core/Language.h"
#include "core/Locator.h"
#include "core/Member.h"
#include "core/Operations.h"
#include "core/Pictures.h"
#include "shop/Basket.h"
#include "shop/Cart.h"
#include "shop/PriceTag.h"
#include "shop/ProductPicture.h"

#include <algorithm>

namespace tirvo {
namespace {

constexpr double PressedAlpha = 0.3;
constexpr double CoveredAlpha = 0.6;
constexpr double DimmedAlpha = 0.3;

void enable(const Clip& button, const Clip& picture, bool on)
{
    button.setVisible(on);
    picture.setAlpha(on ? 1 : DimmedAlpha);
}

} // namespace

ProductPopup::ProductPopup(const PopupKit& kit, Operations& operations, Pictures& pictures,
                           Locator& locator, const Member& member, const ShopRules& rules,
                           ChosenBranch& branch, Basket& basket)
    : Popup(kit, PopupId::Product, "ProductPopup"), m_pictures(pictures), m_member(member),
      m_rules(rules), m_branch(branch), m_basket(basket), b1(m_view["b1"]), b2(m_view["b2"]),
      b3(m_view["b3"]), p1(m_view["p1"]), p2(m_view["p2"]), proimg(m_view["proimg"]),
      prodname(m_view.text("prodname.t.t")), barcode(m_view.text("barcode.t.t")),
      unitpack(m_view.text("unitpack")), btxt(m_view.text("btxt.t")), ntxt(m_view.text("ntxt")),
      nptxt(m_view.text("nptxt"))
{
    // A pop-up that is on its way out must not act on a second tap.
    const auto up = [this] { return m_kit.host.popon; };

    m_buttons.add(b1, [this] { step(-1); });
    m_buttons.add(b2, [this] { step(1); });
    m_buttons.add(b3, [this] { addToCart(); },
                  {.look = [this](auto&, bool pressed) { showAddButton(pressed); },
                   .ready = [this, up] { return up() && amount > 0; }});
    m_buttons.add(m_view["b4"], [this] { switchTo(PopupId::PackSize, PRO_P); }, {.ready = up});
    m_buttons.add(m_view["b5"], [&locator] { locator.LOCON("POPBRANCH"); }, {.ready = up});
    operations.add("POPBRANCH", [this] { POPBRANCH(); });
}

void ProductPopup::open(const ScannedProduct& product)
{
    // All three are filled before PopOn(), because ini() and findStock() read them.
    m_kit.host.PopVar = product.record;
    PRO_B = product.PRO_B;
    PRO_P = product.PRO_P;
    m_kit.host.PopOn(PopupId::Product);
}

void ProductPopup::ini()
{
    const Language& language = m_kit.language;
    const auto product = ProductRecord::parse(m_kit.host.PopVar);
    m_pack = product;
    amount = product.amount;
    // The product's own branch is only a first suggestion; once a branch is chosen, later products
    // are shown for that one.
    if (m_branch.BIDSE.isEmpty()) {
        m_branch.BIDSE = product.branchId;
        m_branch.BNAMESE = product.branchName;
    }
    // The order matters: the stock and the price need the pack and the branch from above, and
    // showamount() below needs both results.
    findStock();
    m_price = Price::of(m_pack, m_branch.BIDSE, m_member.MEMBERLEVEL);

    prodname.setText(m_pack.name);
    barcode.setText(m_pack.bar);
    unitpack.setText(packText(m_pack.pack, m_pack.unit));
    btxt.setText(language.langshow("Branch:|สาขา:") + ' ' +
                 language.langshow(m_branch.BNAMESE, separator::Name) + "  [" +
                 QString::number(stock) + ']');
    showPrice(m_view, m_price, language);
    showamount();
    m_pictures.LoadIMG(proimg, ProductFolder, m_pack.img, ProductPlace);
}

void ProductPopup::findStock()
{
    // Stays 0 when the chosen branch isn't in the list, and then nothing can be added.
    stock = 0;
    for (const BranchRecord& branch : BranchRecord::parseList(PRO_B)) {
        if (branch.is(m_branch.BIDSE)) {
            stock = branch.packsOf(m_pack.unit);
            m_branch.BCODESE = branch.bcode;
            return;
        }
    }
}

void ProductPopup::showamount()
{
    const int inCart = m_basket.cart().quantityOf(m_pack.bar);
    // Packs already in the cart count against the limit. With a MAXSELL of 10, a stock of 6 and 4
    // in the cart, 2 more can be added. The outer max keeps the limit from going below 0 when the
    // cart holds more than that, as std::clamp needs an upper bound no lower than the lower one.
    const int maxsell = std::max(0, std::min(m_rules.MAXSELL, stock) - inCart);
    amount = std::clamp(amount, 0, maxsell);

    // Minus stops at 1, not at 0. When nothing can be added the amount is 0, and both buttons are
    // off.
    enable(b1, p1, amount > 1);
    enable(b2, p2, amount < maxsell);
    showAddButton(false);
    ntxt.setText(QString::number(amount));
    nptxt.setText(moneyText(toSatang(amount * m_price.priceis)));
}

void ProductPopup::showAddButton(bool pressed) const
{
    // b3 is drawn as a cover over the button's picture: unseen while there is something to add,
    // and dimming it when the amount is 0.
    const double atRest = amount > 0 ? 0 : CoveredAlpha;
    b3.setAlpha(pressed ? PressedAlpha : atRest);
}

void ProductPopup::step(int by)
{
    // May overshoot by one; showamount() brings the amount back into range.
    amount += by;
    showamount();
}

void ProductPopup::addToCart()
{
    m_kit.host.PopOff();
    // The line carries the price of a single pack, not the total, and the amount apart from it.
    // The record and both lists that this pop-up works from go along with it.
    m_basket.CARTPUSH(proimg.find("0"), {.stock = stock,
                                         .pack = m_pack.pack,
                                         .unit = m_pack.unit,
                                         .name = m_pack.name,
                                         .bar = m_pack.bar,
                                         .q = amount,
                                         .p = m_price.priceis,
                                         .fp = m_price.base,
                                         .product = {m_kit.host.PopVar, PRO_B, PRO_P}});
}

void ProductPopup::POPBRANCH()
{
    // The position can take its time, and the member may have moved on.
    if (m_kit.host.popon && m_kit.host.current() == PopupId::Product)
        switchTo(PopupId::Branch, PRO_B);
}

void ProductPopup::switchTo(PopupId chooser, const QString& list)
{
    PopupHost& host = m_kit.host;
    ClearBtn();
    // The record holds the amount and the branch as they are now, so that leaving the chooser
    // without a choice can bring back the same state. PopVar is then free to take the chooser's
    // list.
    host.PopVarTmp = ProductRecord{m_pack, amount, m_branch.BNAMESE, m_branch.BIDSE}.text();
    host.PopVar = list;
    host.PopSwitch(chooser, PopupId::Product);
}

} // namespace tirvo
