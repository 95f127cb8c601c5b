#pragma once

#include "drive/ScriptedPhone.h"

#include <QJsonObject>

namespace tirvo {

/// Changes the phone by the keys of the `device` command: by all of them, or, when one is wrong, by
/// none. `resize` gets a new size of the screen.
void applyDeviceKeys(const QJsonObject& keys, ScriptedPhone& phone,
                     const std::function<void(QSize)>& resize);

} // namespace tirvo
