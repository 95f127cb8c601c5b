#pragma once

#include "standin/art/Gallery.h"
#include "standin/shop/Shop.h"

#include <QUrl>

namespace tirvo::standin {

/// The page, picture or animation at that URL's path.
Download download(Shop& shop, const QUrl& url);

} // namespace tirvo::standin
