#pragma once

#include "device/Form.h"
#include "device/System.h"

namespace tirvo {

struct Settings;

/// Who this app and this phone are, as the server is told.
struct DeviceFacts
{
    DeviceFacts(const PhoneFacts& phone, const Settings& settings);

    bool apple() const { return Dbrand == "Apple"; }
    /// The fields `UID`, `VER` and `Dname` to `Dsku`.
    Form hardware() const;
    /// The fields `Dcountry` and `Dlang`.
    Form locale() const;

    const QString VER = "1.4";
    const QString UID;
    const QString Dname, Dbrand, Dmanu, Dtype, Dmodel, Dsku, Dcountry, Dlang;
    const bool YEARTHAI;
};

} // namespace tirvo
