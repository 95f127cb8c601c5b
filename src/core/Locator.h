#pragma once

#include "device/Permissions.h"
#include "device/Sensors.h"

namespace tirvo {

class Operations;

/// The great-circle distance in kilometres, between two places given in degrees.
double locmeasure(double lat1, double lon1, double lat2, double lon2);

/// Finds where the phone is, once for each asking.
class Locator
{
public:
    Locator(Location& location, Permissions& permissions, const Operations& operations)
        : m_location(location), m_permissions(permissions), m_operations(operations)
    {}

    /// Runs the operation named `func` after one fix, or at once on a phone that cannot tell.
    /// Without permission it only asks for that.
    void LOCON(const QString& func);
    void LOCSTOP() { m_location.stop(); }

    double LOCLAT = -1;
    double LOCLONG = -1;

private:
    void LOCUPDATE(GeoPoint position);
    void askForAccess();

    Location& m_location;
    Permissions& m_permissions;
    const Operations& m_operations;
    QString LOCFUNC;
};

} // namespace tirvo
