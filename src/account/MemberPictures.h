#pragma once

#include "account/Camera.h"
#include "account/MemberPicture.h"
#include "account/PictureSheet.h"
#include "core/ScreenKit.h"

namespace tirvo {

class ImageViewer;

/// The member's profile picture and background picture: where they show, and the three sheets that
/// change them.
class MemberPictures
{
public:
    struct Views
    {
        Clip pf; ///< the side menu's button
        Clip mainmenu;
        Clip profile;
        Clip landscapeHolder;
    };

    MemberPictures(const ScreenKit& kit, const Views& views, Pictures& pictures, Photos& photos,
                   Dialogs& dialogs, ImageViewer& viewer);

    void PFLoad() { m_portrait.load(); }
    void PBLoad() { m_background.load(); }
    void PROFILELOAD() const { m_portrait.setWaiting(true); }
    void REMOVEPFLOAD() const { m_portrait.setWaiting(false); }
    void DELPROFILEPIC() { m_portrait.deleteStored(); }
    void DELPROFILEPB() { m_background.deleteStored(); }
    /// After the handshake, which deletes a stored picture when the server has a newer one.
    void reloadOutdated();
    void forget();

    void openMenuSheet() const { m_menuSheet.open(); }
    void openProfileSheet() const { m_profileSheet.open(); }
    void openBackgroundSheet() const { m_backgroundSheet.open(); }

private:
    void upload(MemberPicture& picture) const;
    void pfviewpf() const;
    void pfviewpb() const;
    void view(const MemberPicture& picture, QPointF from) const;

    const Metrics& m_metrics;
    ImageViewer& m_viewer;
    Clip profile;
    Camera m_camera;
    MemberPicture m_portrait;
    MemberPicture m_background;
    PictureSheet::Kit m_sheetKit;
    PictureSheet m_menuSheet;
    PictureSheet m_profileSheet;
    PictureSheet m_backgroundSheet;
};

} // namespace tirvo
