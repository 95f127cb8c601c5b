#pragma once

#include "display/Picture.h"

namespace tirvo {

/// The middle of the picture, as much of it as fills the box without being squashed.
Picture filling(const Picture& picture, QSize box);
/// The picture with all but its largest circle made transparent.
Picture porthole(const Picture& picture);
/// The picture with black where it was transparent.
Picture onBlack(const Picture& picture);

/// A tall picture is previewed at the box's width, any other at the box's height.
QSize previewSize(QSizeF picture, QSize box);

} // namespace tirvo
