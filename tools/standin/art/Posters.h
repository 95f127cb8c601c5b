#pragma once

#include "standin/art/Canvas.h"
#include "standin/samples/Catalogue.h"

/// The pictures of the news feed and the welcome screen.
namespace tirvo::standin {

/// Square, as the app crops it to cover a box of any shape.
QImage storyBackground(const Story& story);
/// Square and transparent, as the app fits it into the box.
QImage storyOverlay(const Story& story, Language language);

QByteArray storyAnimation(const Story& story);
/// Dark enough for light text to stand on it.
QByteArray welcomeAnimation();

} // namespace tirvo::standin
