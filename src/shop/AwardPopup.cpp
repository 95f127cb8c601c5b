/*
 * Passes an award's texts through the host's PopVar: announce fills it before it opens the pop-up,
 * and ini reads it back. The picture's address goes straight from announce to the loader.
 */
#include "shop/AwardPopup.h"

#include "core/Pictures.h"
#include "shop/StampCardRecord.h"

namespace tirvo {
namespace {

constexpr QRectF PicturePlace(-380, -280, 760, 760);
constexpr int LastLightFrame = 120;

} // namespace

AwardPopup::AwardPopup(const PopupKit& kit, Pictures& pictures)
    : Popup(kit, PopupId::Award, "AwardPopup"), m_pictures(pictures), light(m_view["light"]),
      imgplace(light["imgplace"]), maintxt(m_view.text("maintxt.t.t")),
      subtxt(m_view.text("subtxt.t.t"))
{
    light.stopsOn({LastLightFrame});
}

void AwardPopup::announce(const QString& pictureUrl)
{
    m_kit.host.PopVar = "You got award!|คุณได้รับรางวัล¦";
    m_kit.haptics.Vibrate(Haptic::Vibration);
    m_kit.host.PopOn(PopupId::Award);
    m_pictures.LoadIMG(imgplace, StampFolder, pictureUrl, PicturePlace);
}

void AwardPopup::ini()
{
    const Record texts(m_kit.host.PopVar);
    maintxt.setText(m_kit.language.langshow(texts[0]));
    subtxt.setText(m_kit.language.langshow(texts[1]));
    // Each showing starts the light afresh; it runs on to the stop set in the constructor.
    light.gotoAndPlay(2);
}

} // namespace tirvo
