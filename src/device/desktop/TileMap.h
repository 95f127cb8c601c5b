#pragma once

#include "device/desktop/Overlay.h"
#include "device/desktop/TileLayer.h"

#include <deque>

namespace tirvo {

/// One open map: its tiles, markers and info window, and the gestures that move them.
class TileMap : public Map
{
public:
    TileMap(Stage& stage, TileStore& store, std::shared_ptr<Location> location,
            const MapViewpoint& viewpoint, Action created);

    void setPlace(const QRectF& place) override;
    void addMarker(const MapMarker& marker) override;
    void setMarkerZ(const QString& id, int z) override;
    void showMarkers(const QStringList& ids) override;
    double farthestWorld() const override;

    /// Takes the factors of a pinch, for as long as the map lives.
    std::function<void(double)> pinchHandler();

private:
    struct Pin
    {
        MapMarker marker;
        QPointF world;
        Clip view;
    };

    void bindControls();
    void followOwnPosition();
    /// Follows a press: `dragged` hears each step of a drag, and `tapped` of a press without one.
    void track(std::function<void(QPointF)> dragged, Action tapped);
    void pressPin(Pin& pin);
    void select(const Pin* pin);
    void panBy(QPointF distance);
    void zoomBy(double factor, QPointF pivot);
    /// Runs `step` on each of the next few frames.
    void glide(Action step);
    void layOut();
    void place(const Clip& clip, QPointF world) const;

    Stage& m_stage;
    TileStore& m_store;
    std::shared_ptr<Location> m_location;
    Overlay m_view;
    Clip m_info;
    Clip m_dot;
    MapViewpoint m_viewpoint;
    TileLayer m_tiles;
    std::deque<Pin> m_pins; ///< which keeps each pin where it is as more are added
    const Pin* m_selected = nullptr;
    std::optional<QPointF> m_ownPosition;

    Taps m_taps;
    PointerWatch m_watch;
    QPointF m_lastPointer;
    bool m_dragging = false;
    Timer m_creation;
    Timer m_glide;
    int m_glideLeft = 0;
    Lifetime m_lifetime;
};

} // namespace tirvo
