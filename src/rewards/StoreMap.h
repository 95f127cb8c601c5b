#pragma once

#include "device/NativeViews.h"
#include "display/Ticker.h"
#include "rewards/StoreRecord.h"

namespace tirvo {

class Dialogs;
class Haptics;
struct Language;
class Permissions;

/// Which of `places` a map of that size is to fit, by their index: every one where its farthest
/// view, of a world `farthestWorld` wide, holds them all; else as many as that view holds of those
/// nearest to `looked`, nearest first, and at least the nearest. So one stray record far from the
/// rest, which would leave a map that fits all of them showing none, is left out.
QList<int> storesInSight(const QList<GeoPoint>& places, GeoPoint looked, QSizeF room,
                         double farthestWorld);

/// The phone's map with a marker for each store, and the permission that it needs.
class StoreMap
{
public:
    StoreMap(MapService& service, Permissions& permissions, Dialogs& dialogs, Ticker& ticker,
             const Language& language, const Haptics& haptics)
        : m_service(service), m_permissions(permissions), m_dialogs(dialogs), m_language(language),
          m_haptics(haptics), MAPAUITV(ticker)
    {}

    /// Replaces the map there is, as soon as the location may be used. `shown` runs once the new
    /// one exists.
    void MapShow(QList<StoreRecord> stores, Action shown);
    /// Moves the map, or says where the next one is to be created.
    void MapLayout(const QRectF& place);
    /// Also gives up a map that still waits for its permission.
    void MapClose();
    /// Brings every store into the map's view, where its place leaves some out; where no view
    /// holds them all, as many as one holds of those nearest to where the map first looks.
    void showMarkers() const;
    /// Brings that marker in front of the others, with a tick. No screen binds it.
    void marker_touchHandler(const QString& id) const;

    bool MAPSHOW = false; ///< from the map's creation until `MapClose`

private:
    void MapsAuthorizationChanged();
    void MapsRequest();
    void MapCheckPass();
    void MapsDenied();
    void MapShowDo();
    void MapShowed();
    void addMarker() const;

    MapService& m_service;
    Permissions& m_permissions;
    Dialogs& m_dialogs;
    const Language& m_language;
    const Haptics& m_haptics;
    Timer MAPAUITV;
    QList<StoreRecord> MAPMarkerList;
    QRectF m_place;
    Action m_shown;
    std::unique_ptr<Map> m_map;
};

} // namespace tirvo
