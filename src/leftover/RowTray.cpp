/*
 * Frame callbacks stop the tray when closed and when open; `cmd` skips the open stop until the
 * closed frame clears it.
 */
#include "leftover/RowTray.h"

namespace tirvo {
namespace {

constexpr int ClosedFrame = 1;
constexpr int OpenFrame = 34;

} // namespace

RowTray::RowTray(const Clip& view)
{
    view.onFrame(ClosedFrame, m_lifetime.guard([this, view] {
        view.stop();
        cmd = false;
    }));
    view.onFrame(OpenFrame, m_lifetime.guard([this, view] {
        if (!cmd)
            view.stop();
    }));
}

} // namespace tirvo
