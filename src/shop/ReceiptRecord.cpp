/*
 * Turns the server's text for one receipt into a record. The text splits into a header, whose
 * fields are read by position, and a list of items; the payments are put together from two
 * parallel lists in the header and its coupon field. Language is applied while parsing, so a
 * record has to be parsed again to be shown in another one.
 */
#include "shop/ReceiptRecord.h"

#include "core/Formats.h"

#include <cmath>

namespace tirvo {
namespace {

/// Far more than a till prints, and few enough to draw without a stall.
constexpr int MostLines = 2000;
constexpr int CouponKind = 0;
constexpr int CouponField = 10;

QString kindName(std::optional<double> kind, const Language& language)
{
    static const QStringList NAMECARD{"Coupon|คูปอง", "Credit Card|บัตรเครดิต",
                                      "QR Bank|จ่ายผ่าน QR ธนาคาร", "Pracharath Card|บัตรสวัสดิการ"};
    // A kind that is no number has no name, and `value` gives an empty string for a number outside
    // the list instead of reading past it.
    return kind ? language.langshow(NAMECARD.value(qsizetype(*kind))) : QString();
}

// Keeps the first six and the last four of sixteen digits: "1234567890123456" becomes " (1234 56XX
// XXXX 3456)". Empty and "0" both stand for no card.
QString masked(const QString& card)
{
    if (card.isEmpty() || card == "0")
        return {};
    return " (" + card.left(4) + ' ' + card.mid(4, 2) + "XX XXXX " + card.mid(12, 4) + ')';
}

QString spelledOut(const QString& date, const Language& language)
{
    const Record parts(date, u'-');
    const int month = parts.wholeNumber(1);
    // A date that lacks a part or has an unknown month is shown as it came.
    if (parts.size() < 3 || MONTH(month).isEmpty())
        return date;
    const QString buddhistYear = QString::number(parts.wholeNumber(0) + BuddhistEra);
    return parts[2] + ' ' +
           language.pick(MONTH(month) + ' ' + parts[0], MONTHTH(month) + ' ' + buddhistYear);
}

QList<ReceiptRecord::Item> itemsIn(const QString& text)
{
    using Item = ReceiptRecord::Item;
    const ListForm form{.needs = Item::Needs, .most = MostLines, .betweenRecords = separator::Item};
    QList<Item> items;
    for (const Record& item : recordsIn(text, form))
        items.append({item[0], item[1], item.number(2), item.number(3)});
    return items;
}

QList<ReceiptRecord::Payment> paymentsIn(const Record& header, const Language& language)
{
    QList<ReceiptRecord::Payment> payments;
    const Record details(header[11], separator::Pair);
    for (const QString& kind : splitList(header[9], separator::Pair).mid(0, MostLines)) {
        // One payment is appended per kind, so the size so far is also the index of the detail
        // that belongs to this kind.
        const Record detail(details[payments.size()], u'-');
        payments.append({kindName(toNumber(kind), language) + masked(detail[1]), detail[0]});
    }
    // A header that ends before the coupon field has no coupon, and neither has one with "0"
    // there.
    if (header.size() > CouponField && header[CouponField] != "0")
        payments.append({kindName(CouponKind, language), header[CouponField]});
    return payments;
}

} // namespace

ReceiptRecord ReceiptRecord::parse(const QString& text, const Language& language)
{
    const Record parts(text, separator::Record);
    const Record header(parts[0]);
    const double total = header.number(14);
    const double cash = header.number(7);
    return {.bill = header[0],
            .taxId = header[2],
            .registrationId = header[3],
            .heading = language.langshow(header[1]).split(u' '),
            .dateAndTime = spelledOut(header[5], language) + ' ' + header[6],
            .footer = language.langshow(header[17]),
            .cash = cash,
            .change = std::abs(total - header.number(CouponField) - header.number(8) - cash),
            .beforeVat = header.number(12),
            .vat = header.number(13),
            .total = total,
            .cashier = header.number(18),
            .items = itemsIn(parts[1]),
            .payments = paymentsIn(header, language)};
}

} // namespace tirvo
