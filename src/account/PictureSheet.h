#pragma once

#include "display/Clip.h"
#include "display/Picture.h"

namespace tirvo {

class Camera;
class Dialogs;
class Haptics;
struct Language;
class MemberPicture;
class Operations;

/// The dialogs that one place offers for one of the member's pictures: view it, remove it, or
/// preview a new one and confirm that.
class PictureSheet
{
public:
    struct Kit
    {
        Dialogs& dialogs;
        Operations& operations;
        const Language& language;
        const Haptics& haptics;
        Camera& camera;
    };

    /// What the dialogs call the picture.
    struct Wording
    {
        QString english;
        QString thai;
    };

    /// The operations that the dialogs name. The sheet registers the first three.
    struct Names
    {
        QString entry;        ///< takes the number of the chosen entry
        QString confirm;      ///< asks whether the previewed picture is to be kept
        QString cancel;       ///< drops the preview
        QString removalEntry; ///< the `entry` that the sheet's first line goes to
        QString upload;
        QString remove;
    };

    enum class Preview { Round, Plain };

    struct Place
    {
        Clip imgplacetmp;
        Preview preview;
        Action view;
    };

    PictureSheet(const Kit& kit, MemberPicture& picture, Wording wording, Names names, Place place);

    void open() const;

private:
    enum class Entry { View = 0, Take = 1, Pick = 2, Remove = 3 };

    void chosen(Entry entry) const;
    void confirmRemoval() const;
    void captured(const std::optional<Picture>& picture) const;
    void showPreview(const Picture& picture) const;
    void confirmChange() const;
    void cancel() const;
    QString worded(const QString& english, const QString& thai) const;

    Kit m_kit;
    MemberPicture& m_picture;
    Wording m_wording;
    Names m_names;
    Place m_place;
};

} // namespace tirvo
