#pragma once

#include "core/Popup.h"
#include "display/Text.h"

namespace tirvo {

class LandscapeQrView;

/// Shows one QR code large, and until when it can be used. `PopVar` is "code|validity".
class QrPopup : public Popup
{
public:
    QrPopup(const PopupKit& kit, LandscapeQrView& landscape);

    void ini() override { refresh(); }
    void refresh() override;
    void dismissed() override;

private:
    void cdo() override;

    LandscapeQrView& m_landscape;
    Clip qrplace;
    Text subtxt;
};

} // namespace tirvo
