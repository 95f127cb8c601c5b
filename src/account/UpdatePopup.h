#pragma once

#include "core/Popup.h"
#include "display/Text.h"

namespace tirvo {

struct DeviceFacts;
class Web;

/// Asks the member to update the app. Only an optional update can be closed.
class UpdatePopup : public Popup
{
public:
    UpdatePopup(const PopupKit& kit, const DeviceFacts& device, const Web& web);

    void ini() override;

private:
    void bdo() const;

    const DeviceFacts& m_device;
    const Web& m_web;
    Clip closebtn;
    Text maintxt;
    QString m_storeLink;
};

} // namespace tirvo
