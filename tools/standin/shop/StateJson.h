#pragma once

#include "standin/shop/State.h"

#include <optional>

namespace tirvo::standin {

QByteArray toJson(const State& state);
/// A missing field keeps its default; a text without members gives nothing.
std::optional<State> stateFromJson(const QByteArray& json);

} // namespace tirvo::standin
