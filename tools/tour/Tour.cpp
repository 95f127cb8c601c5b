/*
 * Walks a scripted app through its screens in eight independent stretches, and hands each named
 * sight to a callback. A walk is a plain function that drives a Leg, which adds looking to the
 * moves it inherits from Visit. The moves end by waiting until answers have arrived, so a look
 * finds the app at rest; calls made straight on app() don't, and need a wait() or a waiting move
 * after them. Within a walk the order matters, as each step starts from the screen the last one
 * left. The gallery makes file names from the names of the sights, so a name used twice would
 * overwrite a picture.
 */
#include "tour/Tour.h"

#include "core/Screen.h"
#include "tour/Visit.h"

#include <QJsonArray>

namespace tirvo {
namespace {

constexpr char ReviewedReceipt[] = "SLIP000200200588";
constexpr char Tea[] = "8850000000010";
constexpr char Promotion[] = "8850000000027";

/// One member's stretch of the tour.
class Leg : public Visit
{
public:
    Leg(const QJsonObject& deviceKeys, std::function<void(Visit&, const QString&)> look)
        : Visit(deviceKeys), m_look(std::move(look))
    {}

    void see(const QString& name)
    {
        // A tap may have turned the phone upright to reach its target, and this undoes it before
        // the look.
        holdAsMeant();
        m_look(*this, name);
    }

    /// With the phone turned from how it is meant to be held.
    void seeTurned(const QString& name)
    {
        // Starting from the meant orientation makes the turn predictable: 1080x2160 is seen as
        // 2160x1080, and the second turn swaps the sides back.
        holdAsMeant();
        turn();
        m_look(*this, name);
        turn();
    }

    void see(const QString& name, const QString& afterTapOn)
    {
        tap(afterTapOn);
        see(name);
    }

    void see(const QString& name, ScreenId screen)
    {
        open(screen);
        see(name);
    }

    void closePopup() { tap("pop.inside.closebtn"); }
    /// By its place, because its label depends on the language. -1 is the close button.
    void chooseButton(int index)
    {
        // With three buttons, -1 becomes 2, the last one. The label is read from the dialog now
        // open, so it must be up already.
        const auto buttons = app().dialog().value_or(DialogRequest()).buttons;
        choose(buttons.value(index < 0 ? buttons.size() + index : index).label);
    }

    /// A turned phone shows the card as its code, over all that opens above it: so there, what
    /// opens is opened over the news instead.
    void leaveCard()
    {
        if (!landscape())
            return;
        // Opening the news from the code turns the phone upright, hence the turn back.
        open(ScreenId::Feed);
        holdAsMeant();
    }

    bool landscape()
    {
        // Measured on the stage as it is now, not from the device keys, so the result changes with
        // each turn.
        const QSizeF size = app().stage().size();
        return size.width() > size.height();
    }

private:
    std::function<void(Visit&, const QString&)> m_look;
};

void joining(Leg& leg)
{
    leg.start({});
    leg.see("welcome");
    leg.see("sign-up", "firstscreen.btnlist.b2");
    leg.tap("account.inside.b2");
    leg.see("login", "firstscreen.btnlist.b1");
    // logIn() sets out from the first screen's own button, so the panel is left first.
    leg.tap("account.inside.b2");
    leg.logIn("guest");
    leg.see("registration-phone");
    leg.app().type("card.reg.main.txt", "0890001111");
    leg.see("option-dialog", "card.reg.main.btn");
    leg.chooseButton(0);
    leg.see("registration-details");
    leg.see("date-picker", "card.reg.nameinfo.btnset1.btn");
}

void paying(Leg& leg)
{
    leg.start();
    leg.see("card");
    // On a phone that is wider than high, the card is its landscape view already.
    if (!leg.landscape())
        leg.seeTurned("landscape");
    leg.see("wallet", "card.card.btn");
    leg.see("top-up", "card.card.bg.black.btntopup");
    // The key goes to the new app alone and stays in force for the rest of the walk, so this comes
    // last.
    leg.restart({{"online", false}});
    leg.see("offline");
}

void buying(Leg& leg)
{
    leg.start();
    leg.leaveCard();
    leg.scan(Tea);
    leg.see("product");
    leg.see("pack-sizes", "pop.inside.b4");
    leg.closePopup();
    leg.see("branches", "pop.inside.b5");
    leg.closePopup();
    leg.tap("pop.inside.b3");
    leg.scan(Promotion);
    leg.tap("pop.inside.b2");
    leg.tap("pop.inside.b3");
    leg.see("cart", "iconbasket");

    leg.tap("cart.downsum.pay.b");
    leg.tap("ship.d1.btn");
    leg.tap("ship.bbtn");
    leg.tap("pop.inside.boxplace.0.bg2");
    leg.tap("ship.bdbtn");
    // The day is taken from the phone's clock, which Visit sets, not from the machine's.
    leg.app().pickDate(leg.app().phone().clock.now().date());
    leg.wait();
    leg.see("time-slots");
    leg.chooseButton(0);
    leg.see("checkout", "ship.p2.btn");
    leg.see("order-sent", "ship.downsum.pay.b");
    leg.chooseButton(-1);

    leg.see("orders");
    leg.see("how-to", "order.howto");
    leg.closePopup();
    // Between two slots the orders are left and opened again, four times in all. After slot 7 they
    // stay open, so that the award can be seen.
    for (int slot = 3; slot <= 7; ++slot) {
        leg.tap("order.stamp.sts" + QString::number(slot));
        if (slot < 7) {
            leg.open(ScreenId::Card);
            leg.open(ScreenId::Orders);
        }
    }
    leg.see("award");
    leg.closePopup();

    leg.scan(ReviewedReceipt);
    leg.see("review", "pop.inside.st4.btn");
    leg.closePopup();
    leg.chooseButton(-1);
    leg.see("receipt");
}

void browsing(Leg& leg)
{
    leg.start();
    leg.see("news", ScreenId::Feed);
    leg.see("news-open", "feed.boxplace.1");
    leg.see("rewards", ScreenId::Coupons);
    leg.see("my-coupons", "coupon.m2");
    leg.see("coupon-qr", "coupon.boxplace.0.btn");
    leg.closePopup();
    leg.see("badges", ScreenId::Badges);
    leg.see("badge", "badge.boxplace.0");
    leg.closePopup();
    leg.see("stores", ScreenId::Stores);
}

void housekeeping(Leg& leg)
{
    leg.start();
    // Turning the phone would close the side menu.
    leg.leaveCard();
    leg.see("side-menu", "pf");
    leg.see("picture-sheet", "mainmenu.menuitem.pf");
    leg.chooseButton(1);
    leg.see("image-viewer");

    leg.restart();
    // A plain tap leaves a turned phone upright, so the side menu stays open for the next tap;
    // see() would turn it back in between.
    leg.tap("pf");
    leg.see("settings", "mainmenu.menuitem.settings");
    // The pair {"social", 2} taps setting.b2, is seen as settings-social and leaves by
    // setting.social.backbtn, which brings back the rows for the next pair.
    for (const auto& [page, row] : {std::pair("personal", 1), {"social", 2}, {"theme", 7}}) {
        leg.see(QString("settings-") + page, "setting.b" + QString::number(row));
        leg.tap(QString("setting.%1.backbtn").arg(page));
    }
    leg.app().call("PROFILEINI");
    leg.app().call("PBLoad");
    leg.wait();
    leg.see("profile");
}

// Needs a member whose menu offers both screens: open() throws a ScriptError when no visible
// button leads there.
void working(Leg& leg)
{
    leg.start("malee");
    leg.see("shelf", ScreenId::Shelf);
    leg.see("staff", ScreenId::Staff);
    leg.see("staff-qr", "staff.b");
}

void consenting(Leg& leg)
{
    // Consent is only asked of a phone that has shown the card before.
    leg.start("niran");
    leg.restart();
    leg.see("consent");
}

void updating(Leg& leg)
{
    leg.start("pim");
    leg.see("update");
}

} // namespace

// Visit reads the size by position, so the width must come first.
QJsonObject PhoneShape::deviceKeys() const
{
    return {{"size", QJsonArray{size.width(), size.height()}}, {"dpi", dpi}};
}

const QList<PhoneShape>& galleryShapes()
{
    // The gallery names each folder by its shape's size, so no two shapes may share one; 1080x2160
    // and 2160x1080 differ.
    static const QList<PhoneShape> shapes{
        {"Usual", {1080, 2160}, 420},    {"Small", {720, 1280}, 320},
        {"Smaller", {480, 854}, 240},    {"Longer", {720, 1440}, 320},
        {"Foldable", {2208, 1768}, 373}, {"Turned", {2160, 1080}, 420},
    };
    return shapes;
}

void tour(const QJsonObject& deviceKeys, const std::function<void(Visit&, const QString&)>& look)
{
    for (const auto walk :
         {joining, paying, buying, browsing, housekeeping, working, consenting, updating}) {
        // A new Leg brings its own folder, shop and app, so nothing done in one walk reaches the
        // next. An exception from a walk or from the look ends the whole tour.
        Leg leg(deviceKeys, look);
        walk(leg);
    }
}

} // namespace tirvo
