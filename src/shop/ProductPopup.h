#pragma once

#include "core/Popup.h"
#include "display/Text.h"
#include "shop/Price.h"

namespace tirvo {

class Basket;
class Locator;
struct Member;
class Pictures;
struct ShopRules;

/// One pack size of a product at the chosen branch: its price, its stock, and how many to buy.
class ProductPopup : public Popup
{
public:
    ProductPopup(const PopupKit& kit, Operations& operations, Pictures& pictures, Locator& locator,
                 const Member& member, const ShopRules& rules, ChosenBranch& branch,
                 Basket& basket);

    void open(const ScannedProduct& product);
    void ini() override;

private:
    void findStock();
    void showamount();
    void showAddButton(bool pressed) const;
    void step(int by);
    void addToCart();
    void POPBRANCH();
    void switchTo(PopupId chooser, const QString& list);

    Pictures& m_pictures;
    const Member& m_member;
    const ShopRules& m_rules;
    ChosenBranch& m_branch;
    Basket& m_basket;

    Clip b1, b2, b3, p1, p2, proimg;
    Text prodname, barcode, unitpack, btxt, ntxt, nptxt;

    QString PRO_B, PRO_P;
    PackRecord m_pack;
    Price m_price;
    int amount = 0;
    int stock = 0; ///< in packs
};

} // namespace tirvo
