/*
 * Fixes the platform, scale and renderer by environment variables and one call, because a setting
 * that Qt reads at its start can't be changed afterwards.
 */
#include "drive/Headless.h"

#include "Offscreen.h"

#include <QQuickWindow>

namespace tirvo {

void goHeadless()
{
    goOffscreen();
    qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_QPA_PLATFORMTHEME",
                             "QT_IM_MODULE", "QSG_RENDER_LOOP"})
        qunsetenv(name);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace tirvo
