#pragma once

#include "support/AppTest.h"

namespace tirvo {

/// A member in a shop with three branches and a few products to scan.
class BuyingTest : public AppTest
{
protected:
    // Riverside is 3.23 km from the phone, South Gate 167 km and Market 0.45 km.
    static constexpr char Branches[] = "1¦7.029¦100.47¦Riversideˡริมน้ำ¦1¦RVS¦20█"
                                       "12¦8.5¦100.47¦South Gate¦0¦STH¦100█"
                                       "3¦7.004¦100.47¦Marketˡตลาด¦1¦MKT¦2";

    static constexpr char Tea[] = "A¦https://shop.test/a.png¦Tea¦40¦¦¦¦¦35.5|30¦1¦Bottle";
    static constexpr char TeaPack[] = "A6¦¦Tea¦200¦150¦12¦2027-03-31 23:59:59¦¦¦6¦Pack";
    static constexpr char TeaCase[] = "A12¦¦Tea¦400¦380¦¦2027-03-31 23:59:59¦¦¦12¦Case";
    static constexpr char Rice[] = "B¦¦Rice¦120¦¦¦¦¦¦1¦Bag";
    static constexpr char Milk[] = "C¦¦Milk¦0.1¦¦¦¦¦¦6¦Box";

    /// Scans a pack at Riverside, and waits for its pop-up.
    void scan(const QString& pack, int amount = 1)
    {
        const bool tea = pack.startsWith(u'A');
        const QStringList packs = tea ? QStringList{TeaCase, Tea, TeaPack} : QStringList{pack};
        server.answer(2001, {{"QRtype", "BAR"},
                             {"QR", pack + "¦" + QString::number(amount) + "¦Riversideˡริมน้ำ¦1"},
                             {"QRB", Branches},
                             {"QRP", packs.join(u'█')}});
        tap("qr");
        app().scan("code");
        settle();
    }

    void buy(const QString& pack, int amount = 1)
    {
        scan(pack, amount);
        use("pop.inside.b3");
    }

    /// Taps, and waits for what that sets moving.
    void use(const QString& path)
    {
        tap(path);
        settle();
    }

    int packsInCart() { return app().field("CARTamount").toInt(); }

    /// That text of each row of a list.
    QStringList column(const QString& holder, const QString& path)
    {
        QStringList texts;
        for (int row = 0; row < view(holder).children; ++row)
            texts += text(holder + '.' + QString::number(row) + '.' + path);
        return texts;
    }
};

} // namespace tirvo
