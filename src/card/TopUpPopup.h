#pragma once

#include "core/Popup.h"
#include "display/Text.h"

namespace tirvo {

/// Lets the member choose an amount for the wallet. The server takes no top-ups, so it goes
/// nowhere.
class TopUpPopup : public Popup
{
public:
    explicit TopUpPopup(const PopupKit& kit);

    void ini() override;
    void dismissed() override { dropFocus(); }

private:
    void cdo() override;
    void choose(const Clip& preset, int baht) const;
    void onfocusu();
    void outfocus() const;
    void dropFocus() const;

    Field t;
    Clip covertxt;
    Text maintxt, subtxt;
};

} // namespace tirvo
