#pragma once

#include "device/Sensors.h"

#include <QDateTime>
#include <QList>
#include <QRectF>
#include <QStringList>

#include <memory>
#include <optional>

namespace tirvo {

/// Something that the phone shows above the app, for as long as this object lives. It may be
/// destroyed from within its own callbacks, none of which runs afterwards.
class NativeView
{
public:
    virtual ~NativeView() = default;
};

struct DialogRequest
{
    enum class Kind { Alert, Option, Sheet, Progress, Date };
    enum class Style { Default, Positive, Destructive, Cancel };

    struct Button
    {
        QString label;
        Style style = Style::Default;
    };

    struct Calendar
    {
        std::optional<QDate> earliest, latest;
        /// In the phone's calendar: 2536 where that is Buddhist, for 1993. 0 for no preset.
        int presetYear = 0, presetMonth = 0, presetDay = 0;
        QTime time{0, 0}; ///< goes with the chosen day
        QString todayLabel;
    };

    Kind kind = Kind::Alert;
    QString title;
    QString message;
    /// In order, the close button last. A date picker has its accept and its close button.
    QList<Button> buttons;
    /// Whether a tap beside it counts as its close button.
    bool cancelable = true;
    Calendar calendar;
};

struct DialogAnswer
{
    int button = 0;                ///< counted from 1
    std::optional<QDateTime> date; ///< Gregorian; only from a date picker's accept button
};

/// Modal messages, questions and choices. A later one lies over an earlier one.
class DialogService
{
public:
    virtual ~DialogService() = default;

    virtual std::unique_ptr<NativeView> open(const DialogRequest& request,
                                             std::function<void(const DialogAnswer&)> answered) = 0;
};

/// A web page in a rectangle of the stage.
class WebPage : public NativeView
{
public:
    virtual void setPlace(const QRectF& place) = 0;
    virtual void setVisible(bool visible) = 0;
};

class WebService
{
public:
    enum class Ground { Clear, Opaque };

    virtual ~WebService() = default;

    /// The page starts hidden; `loaded` runs only when it could be loaded. Null where the phone has
    /// no web view.
    virtual std::unique_ptr<WebPage> open(const QString& url, const QRectF& place, Ground ground,
                                          std::function<void()> loaded) = 0;
};

struct MapMarker
{
    QString id;
    GeoPoint position;
    QString title;
    QString info;
    QString icon; ///< a library view whose origin marks the position
    int z = 0;
};

/// A map in a rectangle of the stage, with the user's own position on it.
class Map : public NativeView
{
public:
    virtual void setPlace(const QRectF& place) = 0;
    /// Markers can be dragged, and a tap opens their info window.
    virtual void addMarker(const MapMarker& marker) = 0;
    virtual void setMarkerZ(const QString& id, int z) = 0;
    /// Where one of these markers lies partly outside the map, moves the view, and draws it back
    /// only as far as it must, until each of them shows whole, as a map's own fit of its markers
    /// does. Which of them to fit is the app's to choose.
    virtual void showMarkers(const QStringList& ids) = 0;
    /// The world's width in stage pixels when the map is drawn back as far as it goes: markers
    /// farther apart than that allows it cannot show together.
    virtual double farthestWorld() const = 0;
};

class MapService
{
public:
    virtual ~MapService() = default;

    /// `created` runs on a later frame. Null where the phone has no map.
    virtual std::unique_ptr<Map> open(const QRectF& place, GeoPoint centre, int zoom,
                                      std::function<void()> created) = 0;
};

} // namespace tirvo
