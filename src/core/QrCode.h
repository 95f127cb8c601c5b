#pragma once

#include "display/Clip.h"

namespace tirvo {

/// Empties the holder and draws the text into it as a QR code of that size, quiet zone included,
/// with its top left corner at the holder's origin. A text too long for a code leaves it empty.
void CREATEQR(const Clip& holder, const QString& text, double width, double height);

} // namespace tirvo
