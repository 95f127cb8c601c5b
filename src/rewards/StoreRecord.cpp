/*
 * Reads the stores from their text form, drops those with coordinates out of range and sorts the
 * rest from north to south.
 */
#include "rewards/StoreRecord.h"

#include <algorithm>
#include <cmath>

namespace tirvo {
namespace {

constexpr int MostStores = 5000;

} // namespace

QList<StoreRecord> StoreRecord::listIn(const QString& maploc)
{
    QList<StoreRecord> stores;
    const ListForm form{.needs = Needs,
                        .most = MostStores,
                        .betweenRecords = separator::Field,
                        .betweenFields = separator::Detail};
    for (const Record& store : recordsIn(maploc, form)) {
        const double lat = store.number(1);
        const double lo = store.number(2);
        // NaN fails these comparisons and is dropped too; exactly 90 and 180 are kept.
        if (std::abs(lat) <= 90 && std::abs(lo) <= 180)
            stores.append({store[0], lat, lo, store[3], store[4], store[5], store[6]});
    }
    // Stable, so stores on the same latitude keep the order of the text.
    std::stable_sort(stores.begin(), stores.end(),
                     [](const StoreRecord& a, const StoreRecord& b) { return a.lat > b.lat; });
    return stores;
}

} // namespace tirvo
