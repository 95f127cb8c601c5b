#pragma once

#include <QCoreApplication>
#include <QLoggingCategory>

namespace tirvo {

/// Lets Qt draw without a display or a desktop session. Call it before the application object is
/// made.
inline void goOffscreen()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt would warn of the missing session as it starts. From then on its warnings are wanted.
    QLoggingCategory::setFilterRules("default.warning=false");
    qAddPreRoutine([] { QLoggingCategory::setFilterRules({}); });
}

} // namespace tirvo
