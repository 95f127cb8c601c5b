#include "standin/samples/Catalogue.h"
#include "standin/samples/Codes.h"
#include "standin/shop/Modes.h"

namespace tirvo::standin {
namespace {

constexpr char TaxId[] = "0100000000000";
constexpr char SampleCardNumber[] = "0000123456789012";
constexpr int VatPercent = 7;
constexpr Satang Banknote = 10000;
constexpr int KeyLength = 12;
constexpr int FirstEmployee = 20410;

/// How a bill was paid, in the receipt's terms.
struct Tender
{
    Satang cash = 0;
    Satang other = 0;
    QString kind;
    QString detail;
};

Tender tenderOf(const Order& order)
{
    const Satang due = order.total() - order.coupon;
    switch (order.payment) {
    case Payment::Cash:
        return {order.booking ? due : (due + Banknote - 1) / Banknote * Banknote};
    case Payment::CreditCard:
        return {0, due, "1", baht(due) + u'-' + SampleCardNumber};
    case Payment::PromptPay:
        return {0, due, "2", baht(due) + "-0"};
    case Payment::Wallet:
        break;
    }
    return {0, due};
}

/// Two words in each language, one for each of the receipt's first lines.
Words heading(int branchId)
{
    Words name = findBranch(branchId).value_or(Branch()).name;
    const QString phone = "074-000-" + padded(branchId, 3);
    return {name.english.replace(u' ', QChar::Nbsp) + " Tel." + phone,
            "สาขา" + name.thai + " โทร." + phone};
}

Words footer(const Order& order)
{
    if (!order.pickupTime.isEmpty())
        return {"Pickup " + order.pickupTime, "รับสินค้า " + order.pickupTime};
    return {"Thank you for shopping with us", "ขอบคุณที่ใช้บริการ"};
}

QString receiptRecord(const Order& order, Language language)
{
    const Satang total = order.total();
    const Satang vat = qRound64(double(total) * VatPercent / (100 + VatPercent));
    const Tender tender = tenderOf(order);
    const QString header = record(
        FieldMark,
        {order.key(), heading(order.branch).joined(Bar), TaxId, "E05" + number(order.branch), "",
         dateText(order.placed), timeText(order.placed), baht(tender.cash), baht(tender.other),
         tender.kind, order.coupon > 0 ? baht(order.coupon) : "0", tender.detail, baht(total - vat),
         baht(vat), baht(total), "", "", footer(order).joined(Bar), number(order.branch)});

    QStringList items;
    for (const OrderLine& line : order.lines) {
        const Words name = findPack(line.barcode).value_or(PackOfProduct()).product.name;
        items += record(FieldMark, {line.barcode, name.in(language), number(line.quantity),
                                    baht(line.price * line.quantity)});
    }
    return header + RecordMark + items.join(ItemMark);
}

Form receiptReply(const Order& order, Language language)
{
    return {{"QR", receiptRecord(order, language)},
            {"QRtype", "SLIP"},
            {"review", flag(order.wantsReview)},
            {"bill", order.key()},
            {"cid", number(FirstEmployee + order.branch)}};
}

Form pushItems(const Order& order)
{
    return {{"val", order.key()},
            {"v1", "1>Thank you for shopping at Tirvo|ขอบคุณที่ใช้บริการ Tirvo"},
            {"v2", "2>Your receipt is in the app|ดูใบเสร็จของคุณได้ในแอป"},
            {"v3", "3>New rewards are waiting|มีของรางวัลใหม่รอคุณอยู่"}};
}

} // namespace

Form lookUpReceipt(const Call& call)
{
    // A printed code carries its key in clear; the orders screen scrambles it.
    for (const Order& order : tillReceipts(call.now)) {
        if (order.key() != call.value())
            continue;
        Form reply = receiptReply(order, call.language());
        if (order.wantsReview)
            reply.merge(pushItems(order));
        return reply;
    }

    const Member* member = call.state.memberOf(call.device());
    const auto key = call.scrambler.YDecode(call.value());
    if (member && key) {
        for (const Order& order : member->orders) {
            if (order.key() == key->rightJustified(KeyLength, u'0') &&
                order.status != OrderStatus::Cancelled)
                return receiptReply(order, call.language());
        }
    }
    return {{"QR", Refused}};
}

Form takeReview(const Call& call, Member& member)
{
    const Review review{call.post["bill"], call.post["cid"], call.post["star"].toInt(),
                        call.post["cm"]};
    if (review.stars < 1 || review.stars > 5)
        return refusal();
    call.state.reviews += review;
    for (Order& order : member.orders) {
        if (order.key() == review.bill)
            order.wantsReview = false;
    }
    return done();
}

} // namespace tirvo::standin
