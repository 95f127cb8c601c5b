#include "rewards/StoreRecord.h"

#include "core/Record.h"

#include <algorithm>
#include <cmath>

namespace tirvo {
namespace {

constexpr int MostStores = 5000;

} // namespace

QList<StoreRecord> StoreRecord::listIn(const QString& maploc)
{
    QList<StoreRecord> stores;
    for (const QString& text : splitList(maploc, separator::Field).mid(0, MostStores)) {
        const Record store(text, separator::Detail);
        const auto lat = toNumber(store[1]);
        const auto lo = toNumber(store[2]);
        if (lat && lo && std::abs(*lat) <= 90 && std::abs(*lo) <= 180)
            stores.append({store[0], *lat, *lo, store[3], store[4], store[5], store[6]});
    }
    std::stable_sort(stores.begin(), stores.end(),
                     [](const StoreRecord& a, const StoreRecord& b) { return a.lat > b.lat; });
    return stores;
}

} // namespace tirvo
