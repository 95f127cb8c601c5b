#pragma once

#include "standin/shop/State.h"

#include <optional>

namespace tirvo::standin {

inline constexpr char SamplePassword[] = "tirvo123";

struct SampleLogin
{
    QString name;
    QString shows;
};

/// The members of a new shop. The main one is logged in on `sandboxDevice`.
State sampleState(const QDateTime& now, const QString& sandboxDevice);
QList<SampleLogin> sampleLogins();

/// Moves the sample coupons' dates on by the days that have passed.
void keepSamplesFresh(State& state, const QDateTime& now);

/// The person who once applied on paper with this phone number.
std::optional<Member> paperApplicant(const QString& phone);

} // namespace tirvo::standin
