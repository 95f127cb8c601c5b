#pragma once

#include "core/Popup.h"

namespace tirvo {

/// Explains the stamp card. All that it says is drawn in its view.
class HowToPopup : public Popup
{
public:
    explicit HowToPopup(const PopupKit& kit) : Popup(kit, PopupId::HowTo, "HowToPopup") {}

    void ini() override {}
};

} // namespace tirvo
