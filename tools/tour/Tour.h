#pragma once

#include <QJsonObject>

#include <functional>

namespace tirvo {

class Visit;

/// Takes a shopper's taps past every screen, panel and pop-up, on a phone with these device keys,
/// and stops at each to let `look` see it.
void tour(const QJsonObject& deviceKeys, const std::function<void(Visit&, const QString&)>& look);

} // namespace tirvo
