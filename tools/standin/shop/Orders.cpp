#include "standin/samples/Catalogue.h"
#include "standin/shop/Modes.h"

#include <QRegularExpression>

namespace tirvo::standin {
namespace {

constexpr Satang SpendPerPoint = 1000;
constexpr char Pickup[] = "1";
constexpr char Delivery[] = "2";

QString orderRecord(const Order& order)
{
    const Words branch = findBranch(order.branch).value_or(Branch()).name;
    const Satang paid = order.status == OrderStatus::Cancelled ? 0 : order.total();
    return record(FieldMark,
                  {dateText(order.placed), timeText(order.placed), number(int(order.status)),
                   number(order.branch), number(order.number),
                   Words{branch.english + " branch", "สาขา" + branch.thai}.joined(Bar),
                   number(order.lines.size()), baht(order.total()), number(int(order.payment)),
                   order.booking ? "X" : number(paid / SpendPerPoint)});
}

/// Reads "barcode!quantity!price". The price must be one that the pack is sold at.
std::optional<OrderLine> readLine(const QString& text)
{
    const auto match = QRegularExpression(R"(\A([^!]+)!(\d{1,4})!(\d{1,7}(\.\d+)?)\z)").match(text);
    const auto found = findPack(match.captured(1));
    if (!found || found->product.stock.isEmpty())
        return std::nullopt;

    const Pack& pack = found->pack;
    const OrderLine line{pack.barcode, match.captured(2).toInt(),
                         qRound64(match.captured(3).toDouble() * 100)};
    const bool offered = pack.memberPrices().contains(line.price) ||
                         (line.price > 0 && line.price == pack.promotionPrice);
    if (!offered || line.quantity < 1 || line.quantity > MostPacksPerLine)
        return std::nullopt;
    return line;
}

/// Reads "line#line#|delivery|branch|time|payment".
std::optional<Order> readOrder(const QString& value)
{
    const QStringList fields = value.split(Bar);
    if (fields.size() != 5)
        return std::nullopt;
    const QString& delivery = fields[1];
    const bool pickup = delivery == Pickup;
    const auto branch = pickup ? findBranch(fields[2].toInt()) : branches().first();
    const auto payment = Payment(fields[4].toInt());
    if (!branch || (!pickup && delivery != Delivery) || payment < Payment::Cash ||
        payment > Payment::PromptPay)
        return std::nullopt;

    Order order{.branch = branch->id, .payment = payment, .booking = true};
    if (pickup) {
        if (!QDateTime::fromString(fields[3], Qt::ISODate).isValid())
            return std::nullopt;
        order.pickupTime = withoutMarks(fields[3]);
    }
    for (const QString& text : fields[0].split(u'#', Qt::SkipEmptyParts)) {
        const auto line = readLine(text);
        if (!line)
            return std::nullopt;
        order.lines += *line;
    }
    return order.lines.isEmpty() ? std::nullopt : std::optional(order);
}

} // namespace

Form listOrders(const Call&, Member& member)
{
    QStringList records;
    for (const Order& order : member.orders)
        records += orderRecord(order);
    return {{"ordervar", stampCard(member)}, {"orderlist", records.join(RecordMark)}};
}

Form placeOrder(const Call& call, Member& member)
{
    auto order = readOrder(call.value());
    if (!order)
        return refusal();
    if (order->payment == Payment::Wallet) {
        if (member.wallet < order->total())
            return refusal();
        member.wallet -= order->total();
    }
    order->number = ++call.state.lastBooking;
    order->placed = call.now;
    member.orders.prepend(*order);
    ++member.stampsDue;
    return done();
}

} // namespace tirvo::standin
