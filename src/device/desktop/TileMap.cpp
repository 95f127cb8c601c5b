/*
 * Runs an interactive map: tiles, pins, an info window and a dot for the user's own position.
 * Presses, wheel, buttons and pinches change the viewpoint, a pin or the selection, and layOut
 * then brings the clips into line. World positions are the lasting state, and view positions are
 * worked out from them each time. A press is tracked by one shared watch, and gradual moves run on
 * one shared glide timer.
 */
#include "device/desktop/TileMap.h"

#include "display/Text.h"

#include <QQuickItem>

#include <cmath>

namespace tirvo {
namespace {

constexpr int GlideFrames = 10;
constexpr double ButtonZoom = 2;
// In doublings of the scale: one notch zooms by 1.41, two by 2.
constexpr double LevelsANotch = 0.5;
constexpr int PositionInterval = 5000;
constexpr double InfoMargin = 24;

/// The shortest move that brings the span from `first` to `last` between 0 and `length`.
double shiftInto(double length, double first, double last)
{
    // For a length of 1000, a span from -50 to 200 moves by 50, one from 900 to 1100 by -100, and
    // one from 100 to 300 not at all. A span that starts before 0 is aligned by its start, even if
    // its end then sticks out.
    return first < 0 ? -first : std::min(0.0, length - last);
}

} // namespace

TileMap::TileMap(Stage& stage, TileStore& store, std::shared_ptr<Location> location,
                 const MapViewpoint& viewpoint, Action created)
    : m_stage(stage), m_store(store), m_location(std::move(location)), m_view(stage, "MapCanvas"),
      m_info(m_view["info"]), m_dot(m_view["dot"]), m_viewpoint(viewpoint),
      m_tiles(store, m_view["tiles"], m_viewpoint), m_taps(stage.input()), m_watch(stage.input()),
      m_creation(stage.ticker()), m_glide(stage.ticker())
{
    m_view.text("credit").setText(store.credit());
    bindControls();
    followOwnPosition();
    // Goes through a timer even with no delay, as the caller has no map to use until the
    // constructor returns.
    m_creation.after(0, std::move(created));
}

void TileMap::setPlace(const QRectF& place)
{
    m_view.setProperty("place", place);
    // The size is read back from the item, so the place must be set first.
    m_viewpoint.resize(m_view.item()->size());
    layOut();
}

void TileMap::addMarker(const MapMarker& marker)
{
    // A position that is not finite would spread into the pin's view coordinates and every fit
    // that includes it.
    if (!std::isfinite(marker.position.latitude) || !std::isfinite(marker.position.longitude))
        return;
    Pin& pin =
        m_pins.emplace_back(Pin{marker, worldPoint(marker.position), m_stage.make(marker.icon)});
    pin.view.setName(marker.id);
    pin.view.setProperty("z", marker.z);
    // The handler, and later m_selected, refer to the pin itself, so m_pins must keep its elements
    // in place as it grows.
    pin.view.onPress([this, &pin](const PointerEvent&) { pressPin(pin); });
    m_view["markers"].add(pin.view);
    place(pin.view, pin.world);
}

void TileMap::setMarkerZ(const QString& id, int z)
{
    m_view["markers"].find(id).setProperty("z", z);
}

void TileMap::showMarkers(const QStringList& ids)
{
    QList<WorldPin> pins;
    for (const Pin& pin : m_pins) {
        // Ids without a pin are passed over. A pin's bounds go along with its point, so that the
        // whole icon is fitted and not just its tip.
        if (ids.contains(pin.marker.id))
            pins += WorldPin{pin.world, pin.view.bounds()};
    }
    const QRectF room = QRectF({}, m_view.item()->size())
                            .adjusted(InfoMargin, InfoMargin, -InfoMargin, -InfoMargin);
    m_viewpoint = fitOf(m_viewpoint, pins, room);
    layOut();
}

double TileMap::farthestWorld() const
{
    return MapViewpoint::farthestWorld();
}

std::function<void(double)> TileMap::pinchHandler()
{
    // The guard lets the handler outlive the map. Stopping the watch keeps a finger already down
    // from ending as a tap or dragging on, and a modal sheet above the map blocks the zoom.
    return m_lifetime.guard([this](double factor) {
        m_watch.stop();
        if (!m_stage.input().modal())
            zoomBy(factor, m_viewpoint.middle());
    });
}

void TileMap::bindControls()
{
    m_view["ground"].onPress([this](const PointerEvent&) {
        m_store.forgetFailures();
        // A drag moves the map; a tap closes the info window.
        track([this](QPointF step) { panBy(step); }, [this] { select(nullptr); });
    });
    m_view.onWheel([this](const PointerEvent& event) {
        // The pivot is the pointer's place on the map, while buttons and pinches zoom about the
        // middle.
        zoomBy(std::exp2(event.notches * LevelsANotch), m_view.fromStage(event.position));
    });
    for (const auto& [name, factor] :
         {std::pair("closer", ButtonZoom), {"farther", 1 / ButtonZoom}}) {
        // Each frame applies the tenth root, about 1.072 for a factor of 2, so that ten frames
        // multiply to the whole factor.
        m_taps.bind(m_view[name], [this, step = std::pow(factor, 1.0 / GlideFrames)] {
            glide([this, step] { zoomBy(step, m_viewpoint.middle()); });
        });
    }
}

void TileMap::followOwnPosition()
{
    if (!m_location->supported())
        return;
    const auto moved = [this](GeoPoint position) {
        // Without a position the dot stays where it was last known.
        if (position == NoPosition)
            return;
        m_ownPosition = worldPoint(position);
        layOut();
    };
    m_location->start(PositionInterval, m_lifetime.guard(moved));
}

void TileMap::track(std::function<void(QPointF)> dragged, Action tapped)
{
    // A glide still running would pull against the finger.
    m_glide.stop();
    m_dragging = false;
    m_lastPointer = m_stage.input().pointer();
    const auto released = [this, tapped = std::move(tapped)](const PointerEvent&) {
        if (!m_dragging)
            tapped();
    };
    m_watch.start(released, [this, dragged = std::move(dragged)] {
        const QPointF pointer = m_stage.input().pointer();
        // Once a drag, always a drag until the next press. m_lastPointer stays at the press until
        // then, so the first step covers the whole way: moves to 20 and then 35 give nothing and
        // then 35.
        m_dragging = m_dragging || QLineF(m_lastPointer, pointer).length() > TapSlop;
        if (m_dragging)
            dragged(m_view.fromStage(pointer) -
                    m_view.fromStage(std::exchange(m_lastPointer, pointer)));
    });
}

void TileMap::pressPin(Pin& pin)
{
    const auto dragged = [this, &pin](QPointF step) {
        // The step is in view pixels, so it is added there and turned back into world coordinates;
        // the pin thus keeps up with the pointer at any zoom. The marker's own position stays as
        // given.
        pin.world = m_viewpoint.toWorld(m_viewpoint.toView(pin.world) + step);
        layOut();
    };
    track(dragged, [this, &pin] { select(&pin); });
}

void TileMap::select(const Pin* pin)
{
    m_selected = pin;
    if (pin) {
        m_info.text("title").setText(pin->marker.title);
        m_info.text("detail").setText(pin->marker.info);
        // Bounds are relative to the pin's point, so an icon reaching 80 above it has a top of -80
        // and lifts the window by 80.
        m_info.setProperty("lift", -pin->view.bounds().top());
    }
    // Must come before the window is measured below, since this is what moves it to the pin.
    layOut();
    if (!pin)
        return;

    const QRectF window = m_info.bounds()
                              .translated(m_info.x(), m_info.y())
                              .adjusted(-InfoMargin, -InfoMargin, InfoMargin, InfoMargin);
    const QPointF shift(shiftInto(m_view.item()->width(), window.left(), window.right()),
                        shiftInto(m_view.item()->height(), window.top(), window.bottom()));
    // With its margin, a window ending at 1130 in a map 1080 wide needs a shift of -50, which is
    // -5 a frame.
    glide([this, shift] { panBy(shift / GlideFrames); });
}

void TileMap::panBy(QPointF distance)
{
    m_viewpoint.panBy(distance);
    layOut();
}

void TileMap::zoomBy(double factor, QPointF pivot)
{
    m_viewpoint.zoomBy(factor, pivot);
    layOut();
}

void TileMap::glide(Action step)
{
    // The step runs once a frame for a fixed number of frames, so callers pass a tenth of the
    // whole change.
    m_glideLeft = GlideFrames;
    m_glide.everyFrame([this, step = std::move(step)] {
        step();
        if (--m_glideLeft == 0)
            m_glide.stop();
    });
}

void TileMap::layOut()
{
    // Whatever changes the viewpoint, the selection, a pin's world position or the own position
    // must end here, or the clips stay behind. Clips are moved and not scaled, so pins keep their
    // size at every zoom.
    m_tiles.update();
    for (const Pin& pin : m_pins)
        place(pin.view, pin.world);
    m_info.setVisible(m_selected != nullptr);
    if (m_selected)
        place(m_info, m_selected->world);
    m_dot.setVisible(m_ownPosition.has_value());
    if (m_ownPosition)
        place(m_dot, *m_ownPosition);
}

void TileMap::place(const Clip& clip, QPointF world) const
{
    const QPointF point = m_viewpoint.toView(world);
    clip.moveTo(point.x(), point.y());
}

} // namespace tirvo
