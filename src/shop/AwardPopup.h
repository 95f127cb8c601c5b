#pragma once

#include "core/Popup.h"
#include "display/Text.h"

namespace tirvo {

class Pictures;

/// Presents the award for a full stamp card.
class AwardPopup : public Popup
{
public:
    AwardPopup(const PopupKit& kit, Pictures& pictures);

    void announce(const QString& pictureUrl);
    void ini() override;

private:
    Pictures& m_pictures;
    Clip light, imgplace;
    Text maintxt, subtxt;
};

} // namespace tirvo
