#pragma once

#include "shop/QuantityStepper.h"
#include "shop/SidePanel.h"

namespace tirvo {

class Cart;
struct CartLine;
struct ChosenBranch;
class Pictures;
struct ScannedProduct;
struct ShopRules;

/// The cart's lines, newest first, above their count and total.
class CartPanel : public SidePanel
{
public:
    CartPanel(const ScreenKit& kit, const Clip& view, const Clip& coverall, Cart& cart,
              BasketIcon& icon, Pictures& pictures, const ShopRules& rules,
              const ChosenBranch& branch);

    void CART_ON();
    void CART_OFF() { slideOut(); }
    void CARTResize();

    // For the flight of a product's picture into the open cart.
    /// Shows the newest line on top, as yet without its picture.
    void makeRoomForPicture();
    QPointF landingPlace() const;
    void growTopPicture() const;

    Listeners<const ScannedProduct&> lineTapped;
    /// The button was tapped, and the panel has closed.
    Listeners<> checkedOut;

private:
    /// A row finds its line by the barcode, which stays right while other lines come and go.
    struct Row
    {
        QString bar;
        int maxsell;
        Clip view;
        QuantityStepper stepper;
    };

    void CARTINI();
    void addRow(const CartLine& line);
    void CARTTheme();
    void CARTSHOW() const;
    void CARTPayUp();
    double listTop() const;

    ListTap rowTap(const Row& row);
    std::optional<ListTap> stepperTap(const Row& row, const Clip& button, int by);

    Scroller::Range dragRange() const override;
    void boxUp(bool tapped) override;
    void boxCheck() override;

    Cart& m_cart;
    Pictures& m_pictures;
    const ShopRules& m_rules;
    const ChosenBranch& m_branch;
    Text m_branchLine, m_count, m_total, pricefrom;
    Clip m_emptyNote;
    QList<Row> m_rows;
};

} // namespace tirvo
