/*
 * Ties the member's two pictures to the clips that show them, the sheets that change them and the
 * named operations that reach both. The two portrait sheets share one portrait, so a change from
 * the side menu or from the profile screen acts on the same object. A confirmed sheet runs an
 * upload operation by name, and that takes the file's path from the camera's CAMFILE. Failures
 * come back here as a dialog.
 */
#include "account/MemberPictures.h"

#include "account/ImageViewer.h"
#include "core/Dialogs.h"
#include "core/Handshake.h"
#include "core/Language.h"
#include "display/Stage.h"

namespace tirvo {
namespace {

constexpr QRect PortraitPlace(0, 0, 300, 300);
constexpr QRect ButtonPlace(0, 0, 125, 125);
// Centred on its clip's origin, as -1019 + 2038 = 1019 and -541 + 1082 = 541, whereas the portrait
// places start at theirs.
constexpr QRect BackgroundPlace(-1019, -541, 2038, 1082);
/// Of the picture on the profile screen, from that screen's middle.
constexpr double PortraitX = -322;

const PictureSheet::Wording PortraitWording{"profile picture", "ภาพโปรไฟล์"};
const PictureSheet::Wording BackgroundWording{"background picture", "ภาพพื้นหลัง"};

MemberPicture::Holder roundHolder(const Clip& pf, const QRect& place)
{
    return {pf["imgplace"], place, pf["loadshow"], pf.find("imgplacetmp")};
}

QList<MemberPicture::Holder> portraitHolders(const MemberPictures::Views& views)
{
    // The landscape holder has neither spinner nor preview, and is the one marked to be kept on
    // removal.
    return {roundHolder(views.pf, ButtonPlace),
            roundHolder(views.mainmenu["menuitem.pf"], PortraitPlace),
            roundHolder(views.profile["pf"], PortraitPlace),
            {.imgplace = views.landscapeHolder, .place = PortraitPlace, .keptOnRemoval = true}};
}

MemberPicture::Holder backgroundHolder(const Clip& profile)
{
    return {profile["pb.imgplace"], BackgroundPlace, profile["loadshow"],
            profile["pb.imgplacetmp"]};
}

} // namespace

// The camera and the pictures must stay declared before the kit and the sheets, which hold
// references to them. Each preview clip given to a sheet is also the imgplacetmp of a holder
// above, so a renamed clip must change in both places. The menu sheet sends its Remove line to
// pfpfcam, the profile sheet's entry, which asks about the same portrait.
MemberPictures::MemberPictures(const ScreenKit& kit, const Views& views, Pictures& pictures,
                               Photos& photos, Dialogs& dialogs, ImageViewer& viewer)
    : m_metrics(kit.metrics), m_viewer(viewer), profile(views.profile),
      m_camera(photos, kit.stage.worker(), kit.server),
      m_portrait({ProfilePictureFile, "PF-", "1", CoreMode::RemovePicture, PortraitPlace.size()},
                 portraitHolders(views), pictures, kit.server, dialogs, kit.caches),
      m_background(
          {BackgroundPictureFile, "PB-", "2", CoreMode::RemoveBackground, BackgroundPlace.size()},
          {backgroundHolder(profile)}, pictures, kit.server, dialogs, kit.caches),
      m_sheetKit{dialogs, kit.operations, kit.language, kit.haptics, m_camera},
      m_menuSheet(
          m_sheetKit, m_portrait, PortraitWording,
          {"mmcam", "mmpfupconfirm", "mmpfuploadc", "pfpfcam", "mmpfupload", "DELPROFILETO"},
          {views.mainmenu["menuitem.pf.imgplacetmp"], PictureSheet::Preview::Round,
           [this] { pfviewpf(); }}),
      m_profileSheet(
          m_sheetKit, m_portrait, PortraitWording,
          {"pfpfcam", "pfpfupconfirm", "pfpfuploadc", "pfpfcam", "mmpfupload", "DELPROFILETO"},
          {profile["pf.imgplacetmp"], PictureSheet::Preview::Round, [this] { pfviewpf(); }}),
      m_backgroundSheet(
          m_sheetKit, m_background, BackgroundWording,
          {"pfpbcam", "pfpbupconfirm", "pfpbuploadc", "pfpbcam", "pfpbupload", "DELPROFILEPBTO"},
          {profile["pb.imgplacetmp"], PictureSheet::Preview::Plain, [this] { pfviewpb(); }})
{
    Operations& operations = kit.operations;
    operations.add("PFLoad", [this] { PFLoad(); });
    operations.add("PROFILELOAD", [this] { PROFILELOAD(); });
    operations.add("REMOVEPFLOAD", [this] { REMOVEPFLOAD(); });
    operations.add("pfviewpf", [this] { pfviewpf(); });
    // The portrait sheets only name this operation and DELPROFILETO, so both are registered here,
    // once for the two.
    operations.add("mmpfupload", [this] { upload(m_portrait); });
    operations.add("DELPROFILEPIC", [this] { DELPROFILEPIC(); });
    operations.add("DELPROFILETO", [this] { m_portrait.remove(); });

    operations.add("PBLoad", [this] { PBLoad(); });
    operations.add("pfviewpb", [this] { pfviewpb(); });
    operations.add("pfpbupload", [this] { upload(m_background); });
    operations.add("DELPROFILEPB", [this] { DELPROFILEPB(); });
    operations.add("DELPROFILEPBTO", [this] { m_background.remove(); });
}

void MemberPictures::reloadOutdated()
{
    m_portrait.reloadIfOutdated();
    m_background.reloadIfOutdated();
}

void MemberPictures::forget()
{
    // With the path empty, an upload operation that runs later returns before it sends anything.
    m_camera.CAMFILE.clear();
    m_portrait.forget();
    m_background.forget();
}

void MemberPictures::upload(MemberPicture& picture) const
{
    if (m_camera.CAMFILE.isEmpty())
        return;
    picture.upload(m_camera.CAMFILE, [this](Requests::NoVerdict how) {
        const Language& language = m_sheetKit.language;
        // Only Unsent allows the claim that nothing went out. Otherwise the server may have
        // received something, so the text makes no such promise.
        const QString message =
            how == Requests::NoVerdict::Unsent
                ? "Nothing was sent. Please check your connection and try again.|"
                  "ยังไม่ได้ส่งคำขอ กรุณาตรวจสอบการเชื่อมต่อแล้วลองอีกครั้ง"
                : "Please try again later.|กรุณาลองใหม่อีกครั้งในภายหลัง";
        m_sheetKit.dialogs.DIALOG_SHOW(
            language.langshow("The picture could not be uploaded|ไม่สามารถอัปโหลดรูปภาพได้"),
            language.langshow(message), language.langshow("Close|ปิด"));
    });
}

void MemberPictures::pfviewpf() const
{
    // On the profile screen the view starts from the portrait's own spot: with MUL 0.5 and the
    // screen at x 400, that is 400 - 322 * 0.5 = 239.
    view(m_portrait, profile.visible()
                         ? QPointF(profile.x() + PortraitX * m_metrics.MUL, profile.y())
                         : QPointF(0, m_metrics.menuY()));
}

void MemberPictures::pfviewpb() const
{
    view(m_background, {0, profile.y()});
}

void MemberPictures::view(const MemberPicture& picture, QPointF from) const
{
    // Nothing opens while no picture is held. The width is scaled for the stage: 300 at MUL 0.5 is
    // passed as 150.
    if (const auto& whole = picture.picture())
        m_viewer.VIOn(*whole, from, picture.size().width() * m_metrics.MUL);
}

} // namespace tirvo
