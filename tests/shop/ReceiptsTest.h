#pragma once

#include "support/AppTest.h"

namespace tirvo {

/// A receipt paid in cash, with the given header fields changed.
inline QString sampleReceipt(const QMap<int, QString>& changes = {}, int itemCount = 2)
{
    QStringList header = QString("000100000123¦Riverside Tel.074 more|ริมน้ำ โทร.074¦0100¦E051¦-¦"
                                 "2027-01-05¦14:30:12¦500¦0¦¦0¦¦404.21¦28.29¦432.5¦-¦-¦"
                                 "Thank you|ขอบคุณ¦7")
                             .split(u'¦');
    for (const auto& [field, value] : changes.asKeyValueRange())
        header[field] = value;
    const QStringList items(itemCount, "8850000000017¦Green tea¦1.50¦1216.25");
    return header.join(u'¦') + u'█' + items.join(u'¯');
}

/// A member's app, with the ways to a receipt and to the orders.
class ReceiptsTest : public AppTest
{
protected:
    static constexpr double Top = 270;

    void scan(const QString& code)
    {
        tap("qr");
        app().scan(code);
        settle();
    }

    void scanReceipt(const QString& record, const Form& more = {})
    {
        Form reply{{"QR", record}, {"QRtype", "SLIP"}};
        reply.merge(more);
        server.answer(2000, reply);
        scan("SLIP123");
    }

    /// A booking, and then that many orders with the bills 123, 124 and so on.
    static Form orders(int count, const QString& stamps = "2¦1")
    {
        QStringList records{"2027-02-28¦09:15¦0¦2¦7¦Old Town|เมืองเก่า¦1¦191¦-¦X"};
        for (int bill = 123; bill < 123 + count; ++bill)
            records += QString("2027-02-27¦14:30¦2¦1¦%1¦Riverside|ริมน้ำ¦3¦1432.50¦-¦43").arg(bill);
        return {{"ordervar", "gift¦cup¦ground¦" + stamps + "¦01/02¦02/02¦c¦d¦e¦f"},
                {"orderlist", records.join(u'█')}};
    }

    void openOrders(const Form& reply)
    {
        server.answer(6, reply);
        server.answer(9, {{"ret", "1"}}); // the shelf stands for any other screen
        startAsMember();
        openMenu(6);
        app().events();
    }

    void startInThai()
    {
        app().device({{"language", "th-TH"}});
        startAsMember();
    }

    int nowM() { return app().field("nowM").toInt(); }
    bool popon() { return app().field("popon").toInt() == 1; }
};

} // namespace tirvo
