#include "standin/shop/StateJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tirvo::standin {
namespace {

// Each struct names its fields once, for both writing and reading.

void eachField(OrderLine& it, auto visit)
{
    visit("barcode", it.barcode);
    visit("quantity", it.quantity);
    visit("price", it.price);
}

void eachField(Order& it, auto visit)
{
    visit("branch", it.branch);
    visit("number", it.number);
    visit("placed", it.placed);
    visit("status", it.status);
    visit("payment", it.payment);
    visit("lines", it.lines);
    visit("booking", it.booking);
    visit("coupon", it.coupon);
    visit("wantsReview", it.wantsReview);
    visit("pickupTime", it.pickupTime);
}

void eachField(Coupon& it, auto visit)
{
    visit("reward", it.reward);
    visit("code", it.code);
    visit("expiry", it.expiry);
    visit("state", it.state);
    visit("sample", it.sample);
}

void eachField(EarnedBadge& it, auto visit)
{
    visit("number", it.number);
    visit("earned", it.earned);
}

void eachField(MemberPicture& it, auto visit)
{
    visit("source", it.source);
    visit("changed", it.changed);
}

void eachField(Member& it, auto visit)
{
    visit("login", it.login);
    visit("passwordMd5", it.passwordMd5);
    visit("registered", it.registered);
    visit("phone", it.phone);
    visit("nationalId", it.nationalId);
    visit("firstName", it.firstName);
    visit("lastName", it.lastName);
    visit("email", it.email);
    visit("gender", it.gender);
    visit("birthday", it.birthday);
    visit("address", it.address);
    visit("message", it.message);
    visit("lineName", it.lineName);
    visit("staff", it.staff);
    visit("consented", it.consented);
    visit("update", it.update);
    visit("portrait", it.portrait);
    visit("background", it.background);
    visit("level", it.level);
    visit("points", it.points);
    visit("expiringPoints", it.expiringPoints);
    visit("wallet", it.wallet);
    visit("orders", it.orders);
    visit("stamps", it.stamps);
    visit("stampsDue", it.stampsDue);
    visit("coupons", it.coupons);
    visit("badges", it.badges);
}

void eachField(Review& it, auto visit)
{
    visit("bill", it.bill);
    visit("employee", it.employee);
    visit("stars", it.stars);
    visit("comment", it.comment);
}

void eachField(State& it, auto visit)
{
    visit("members", it.members);
    visit("devices", it.devices);
    visit("reviews", it.reviews);
    visit("lastBooking", it.lastBooking);
    visit("lastCoupon", it.lastCoupon);
    visit("sampleDay", it.sampleDay);
}

template <typename T>
concept Whole = std::is_integral_v<T> || std::is_enum_v<T>;
template <typename T>
concept List = std::is_same_v<T, QList<typename T::value_type>>;
using Devices = decltype(State::devices);

template <typename T>
QJsonValue written(T value)
{
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, QString>) {
        return value;
    } else if constexpr (Whole<T>) {
        return qint64(value);
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        return value.toString(Qt::ISODate);
    } else if constexpr (List<T>) {
        QJsonArray array;
        for (const auto& element : value)
            array.append(written(element));
        return array;
    } else {
        QJsonObject object;
        const auto add = [&](const QString& name, auto& field) { object[name] = written(field); };
        if constexpr (std::is_same_v<T, Devices>) {
            for (const auto& [device, member] : value.asKeyValueRange())
                add(device, member);
        } else {
            eachField(value, add);
        }
        return object;
    }
}

template <typename T>
void read(const QJsonValue& json, T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        value = json.toBool(value);
    } else if constexpr (std::is_same_v<T, QString>) {
        value = json.toString();
    } else if constexpr (Whole<T>) {
        value = T(json.toInteger(qint64(value)));
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        value = QDateTime::fromString(json.toString(), Qt::ISODate);
    } else if constexpr (List<T>) {
        for (const QJsonValue element : json.toArray())
            read(element, value.emplace_back());
    } else if constexpr (std::is_same_v<T, Devices>) {
        for (const QString& device : json.toObject().keys())
            value[device] = json[device].toInt(-1);
    } else {
        eachField(value, [&](const QString& name, auto& field) { read(json[name], field); });
    }
}

} // namespace

QByteArray toJson(const State& state)
{
    return QJsonDocument(written(state).toObject()).toJson();
}

std::optional<State> stateFromJson(const QByteArray& json)
{
    State state;
    read(QJsonDocument::fromJson(json).object(), state);
    if (state.members.isEmpty())
        return std::nullopt;
    return state;
}

} // namespace tirvo::standin
