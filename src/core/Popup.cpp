/*
 * Makes the pop-up's view, ties its close button to `cdo` and enters the pop-up with the host.
 */
#include "core/Popup.h"

namespace tirvo {

Popup::Popup(const PopupKit& kit, PopupId id, const QString& viewName,
             ButtonManner::Impact closeImpact)
    : m_kit(kit), m_view(kit.stage.make(viewName)), m_buttons(kit.stage.input(), kit.haptics)
{
    m_view.setName("inside");
    if (const Clip closebtn = m_view.find("closebtn"))
        m_buttons.add(closebtn, [this] { cdo(); }, {.look = shrink(), .impact = closeImpact});
    // The host keeps only this object's address, so the pop-up must stay in place while the host
    // uses it.
    kit.host.add(id, *this);
}

} // namespace tirvo
