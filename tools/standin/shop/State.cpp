#include "standin/shop/State.h"

namespace tirvo::standin {

Satang Order::total() const
{
    Satang sum = 0;
    for (const OrderLine& line : lines)
        sum += line.price * line.quantity;
    return sum;
}

QString Order::key() const
{
    return padded(branch, 4) + padded(number, 8);
}

QString Member::displayName() const
{
    return firstName.isEmpty() ? phone : firstName + u' ' + lastName;
}

Member* State::memberOf(const QString& device)
{
    const int place = devices.value(device, -1);
    return place >= 0 && place < members.size() ? &members[place] : nullptr;
}

} // namespace tirvo::standin
