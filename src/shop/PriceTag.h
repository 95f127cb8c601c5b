#pragma once

#include "display/Text.h"
#include "shop/Price.h"

namespace tirvo {

/// Writes a price into the three texts that the product pop-up and a pack's row both have.
inline void showPrice(const Clip& view, const Price& price, const Language& language)
{
    view.text("price").setText(price.price());
    view.text("pricefrom").setText(price.pricefrom());
    view.text("pricetodate").setText(price.pricetodate(language));
}

} // namespace tirvo
