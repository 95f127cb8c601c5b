/*
 * Shows the stores on the phone's map once location access is granted. `MapShow` closes the map
 * there was, then opens a new one, asks for access and polls for it, or reports the refusal. When
 * the service calls `MapShowed`, `MAPSHOW` is set first, because `showMarkers` returns without it;
 * then the markers are added and brought into view, and `m_shown` runs last.
 */
#include "rewards/StoreMap.h"

#include "core/Dialogs.h"
#include "core/Haptics.h"
#include "core/Language.h"
#include "device/Permissions.h"
#include "device/World.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace tirvo {
namespace {

constexpr GeoPoint Centre{7.190235, 100.40571};
constexpr int Zoom = 8;
constexpr int LowestMarker = 100;
constexpr int TouchedMarker = 1000;
constexpr int PollMilliseconds = 1000;

/// What a pin covers around its tip, with the room kept at the map's edges.
constexpr QMarginsF PinRoom(74, 148, 74, 24);

// The index is the store's place in `MAPMarkerList`, so 3 gives "marker_3". Ids are derived anew
// at each use, so the list must keep its order while its map is open.
QString markerId(int index)
{
    return "marker_" + QString::number(index);
}

} // namespace

QList<int> storesInSight(const QList<GeoPoint>& places, GeoPoint looked, QSizeF room,
                         double farthestWorld)
{
    const QSizeF spreadable = QRectF({}, room).marginsRemoved(PinRoom).size();
    // Tells whether the box around these places, at the farthest view, fits inside the pin
    // margins. In a world 256 wide, points 0.5 apart in x spread over 128, which fits a room 300
    // wide: 300 - 148 leaves 152.
    const auto held = [&](const QList<int>& indices) {
        if (indices.isEmpty())
            return true;
        QPointF least = worldPoint(places[indices.first()]), most = least;
        for (const int index : indices) {
            const QPointF point = worldPoint(places[index]);
            least = {std::min(least.x(), point.x()), std::min(least.y(), point.y())};
            most = {std::max(most.x(), point.x()), std::max(most.y(), point.y())};
        }
        const QPointF spread = (most - least) * farthestWorld;
        return spread.x() <= spreadable.width() && spread.y() <= spreadable.height();
    };

    QList<int> indices;
    for (int i = 0; i < places.size(); ++i) {
        // A NaN or infinite coordinate would spoil the minima and the sort by distance, so such a
        // place is left out.
        if (std::isfinite(places[i].latitude) && std::isfinite(places[i].longitude))
            indices += i;
    }
    if (held(indices))
        return indices;

    const QPointF centre = worldPoint(looked);
    std::ranges::stable_sort(
        indices, {}, [&](int index) { return QLineF(centre, worldPoint(places[index])).length(); });
    QList<int> nearest;
    // Stops at the first place that no longer fits, even if a later one would. The nearest is
    // taken untested, so the result is empty only if no place has finite coordinates.
    for (const int index : std::as_const(indices)) {
        if (!nearest.isEmpty() && !held(nearest + QList{index}))
            break;
        nearest += index;
    }
    // Back to ascending index order, as in the early return above.
    std::ranges::sort(nearest);
    return nearest;
}

void StoreMap::MapShow(QList<StoreRecord> stores, Action shown)
{
    // Also stops a poll left from an earlier call, which could otherwise open the map a second
    // time.
    MapClose();
    MAPMarkerList = std::move(stores);
    m_shown = std::move(shown);
    MapsAuthorizationChanged();
}

void StoreMap::MapLayout(const QRectF& place)
{
    m_place = place;
    if (m_map)
        m_map->setPlace(place);
}

void StoreMap::MapClose()
{
    MAPSHOW = false;
    MAPAUITV.stop();
    m_map.reset();
}

void StoreMap::showMarkers() const
{
    if (!MAPSHOW)
        return;
    QList<GeoPoint> places;
    for (const StoreRecord& store : MAPMarkerList)
        places += {store.lat, store.lo};
    QStringList ids;
    for (const int index : storesInSight(places, Centre, m_place.size(), m_map->farthestWorld()))
        ids += markerId(index);
    m_map->showMarkers(ids);
}

void StoreMap::marker_touchHandler(const QString& id) const
{
    m_haptics.Vibrate(Haptic::Selection);
    // The others drop to 0, so the touched marker is in front even of one that started above 1000,
    // such as index 950 at 1050.
    for (int i = 0; MAPSHOW && i < MAPMarkerList.size(); ++i)
        m_map->setMarkerZ(markerId(i), markerId(i) == id ? TouchedMarker : 0);
}

void StoreMap::MapsAuthorizationChanged()
{
    switch (m_permissions.locationAccess()) {
    case Access::Granted:
        return MapShowDo();
    case Access::NotAsked:
        return MapsRequest();
    case Access::Denied:
        return MapsDenied();
    }
}

void StoreMap::MapsRequest()
{
    // The request is given no callback, so the answer is found by polling, which goes on until
    // access is granted or `MapClose` stops it.
    MAPAUITV.every(PollMilliseconds, [this] { MapCheckPass(); });
    m_permissions.requestLocationAccess({});
}

void StoreMap::MapCheckPass()
{
    if (m_permissions.locationAccess() != Access::Granted)
        return;
    MAPAUITV.stop();
    MapShowDo();
}

void StoreMap::MapsDenied()
{
    m_dialogs.DIALOG_SHOW("Map Permission Denied.",
                          "You will not be able to use store's map unless you enable Maps.", "OK");
    m_permissions.requestLocationAccess({});
}

void StoreMap::MapShowDo()
{
    m_map = m_service.open(m_place, Centre, Zoom, [this] { MapShowed(); });
}

void StoreMap::MapShowed()
{
    MAPSHOW = true;
    addMarker();
    showMarkers();
    fire(m_shown);
}

void StoreMap::addMarker() const
{
    for (int i = 0; i < MAPMarkerList.size(); ++i) {
        const StoreRecord& store = MAPMarkerList[i];
        // `StoreRecord::listIn` sorts from north to south, so the rising z puts a southern pin in
        // front of those north of it: index 2 gets 102.
        m_map->addMarker({.id = markerId(i),
                          .position = {store.lat, store.lo},
                          .title = m_language.langshow(store.name, separator::Name),
                          .info = m_language.langshow(store.subname, separator::Name),
                          .icon = "mappin",
                          .z = LowestMarker + i});
    }
}

} // namespace tirvo
