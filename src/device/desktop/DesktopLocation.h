#pragma once

#include "device/Sensors.h"

#include <QTimer>

#include <memory>

class QGeoPositionInfoSource;

namespace tirvo {

/// The machine's position, through Qt Positioning, which is loaded when it is first asked.
class DesktopLocation : public Location
{
public:
    DesktopLocation();
    ~DesktopLocation() override;

    bool supported() const override { return source() != nullptr; }
    void start(int intervalMilliseconds, std::function<void(GeoPoint)> updated) override;
    void stop() override;

private:
    QGeoPositionInfoSource* source() const;

    /// Nothing until it has been looked for; null where there is none.
    mutable std::optional<std::unique_ptr<QGeoPositionInfoSource>> m_source;
    std::function<void(GeoPoint)> m_updated;
    QTimer m_patience;
};

} // namespace tirvo
