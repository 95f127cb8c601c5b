#include "rewards/StoreMap.h"

#include "core/Dialogs.h"
#include "core/Haptics.h"
#include "core/Language.h"
#include "device/Permissions.h"

namespace tirvo {
namespace {

constexpr GeoPoint Centre{7.190235, 100.40571};
constexpr int Zoom = 8;
constexpr int LowestMarker = 100;
constexpr int TouchedMarker = 1000;
constexpr int PollMilliseconds = 1000;

QString markerId(int index)
{
    return "marker_" + QString::number(index);
}

} // namespace

void StoreMap::MapShow(QList<StoreRecord> stores, Action shown)
{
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
    if (MAPSHOW)
        m_map->showMarkers();
}

void StoreMap::marker_touchHandler(const QString& id) const
{
    m_haptics.Vibrate(Haptic::Selection);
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
        m_map->addMarker({.id = markerId(i),
                          .position = {store.lat, store.lo},
                          .title = m_language.langshow(store.name, separator::Name),
                          .info = m_language.langshow(store.subname, separator::Name),
                          .icon = "mappin",
                          .z = LowestMarker + i});
    }
}

} // namespace tirvo
