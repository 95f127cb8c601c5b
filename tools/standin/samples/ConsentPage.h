#pragma once

#include "standin/shop/Wire.h"

namespace tirvo::standin {

/// The data-protection terms, as HTML with no script, style sheet or picture.
QString consentPage(Language language);

} // namespace tirvo::standin
