#pragma once

#include "device/Sensors.h"

#include <QPointF>
#include <QTimer>

#include <memory>

class QRotationSensor;

namespace tirvo {

/// The machine's rotation sensor or, where it has none, the pointer's place in the window.
class DesktopRotation : public RotationSensor
{
public:
    DesktopRotation();
    ~DesktopRotation() override;

    void listen(std::function<void(double roll, double pitch)> turned) override;
    /// From -1 to 1 each way, counted from the window's middle.
    void pointAt(QPointF place);

private:
    void startSensor();
    void report(double roll, double pitch);

    std::function<void(double, double)> m_turned;
    std::optional<std::pair<int, int>> m_reported;
    std::unique_ptr<QRotationSensor> m_sensor;
    QTimer m_sensorSearch;
};

} // namespace tirvo
