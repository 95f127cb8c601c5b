#pragma once

#include "display/Clip.h"
#include "display/Picture.h"

namespace tirvo {

/// A smoothed copy of how a view looks, as large as the view and on a clear ground. A view without
/// content gives nothing.
std::optional<Picture> toBitmap(const Clip& value);

} // namespace tirvo
