#pragma once

namespace tirvo {

/// Makes `Rectangle` draw its rounded corners well under the software renderer, in every view that
/// imports Tirvo.Display or Tirvo.Look after QtQuick. Qt's own pieces them together from bitmaps,
/// which once scaled are jagged and leave gaps.
void smoothRectangles();

} // namespace tirvo
