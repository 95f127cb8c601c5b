#pragma once

namespace tirvo {

/// Makes Qt draw in software and need no display, whatever the environment says. Call it before the
/// application object is made.
void goHeadless();

} // namespace tirvo
