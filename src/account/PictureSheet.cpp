/*
 * Runs the chain of dialogs for one picture in one place. Dialogs do not call back directly: each
 * is given a string of operation names, and the choice returns through the operations registered
 * in the constructor. A new picture goes from the camera to the preview and then to a question,
 * whose answer runs either the upload or the cancel operation.
 */
#include "account/PictureSheet.h"

#include "account/Camera.h"
#include "account/MemberPicture.h"
#include "account/PictureCuts.h"
#include "core/Dialogs.h"
#include "core/Haptics.h"
#include "core/Language.h"
#include "core/Operations.h"

namespace tirvo {

PictureSheet::PictureSheet(const Kit& kit, MemberPicture& picture, Wording wording, Names names,
                           Place place)
    : m_kit(kit), m_picture(picture), m_wording(std::move(wording)), m_names(std::move(names)),
      m_place(std::move(place))
{
    // The entry arrives as text, and text that is no number becomes 0, which is View.
    kit.operations.add(m_names.entry, [this](const QString& k) { chosen(Entry(k.toInt())); });
    kit.operations.add(m_names.confirm, [this] { confirmChange(); });
    kit.operations.add(m_names.cancel, [this] { cancel(); });
}

void PictureSheet::open() const
{
    // One record for each line of the dialog, in the same order, with the Entry number last. The
    // menu sheet's Remove line becomes 1→pfpfcam→3. Renumbering Entry or moving a line means
    // changing this string too.
    m_kit.dialogs.DIALOG_FUNC =
        QString("1→%1→3¦1→%2→0¦1→%2→1¦1→%2→2¦").arg(m_names.removalEntry, m_names.entry);
    m_kit.dialogs.DIALOG_ACTION(worded("Your %1", "รูป%1"), "", m_kit.language.pick("Cancel", "ปิด"),
                                worded("Remove %1|2¦View %1|0¦Take photo for %1|0¦Upload %1|0",
                                       "ลบรูป%1|2¦ดูรูป%1|0¦ถ่ายรูป%1|0¦เปลี่ยนรูป%1จากคลังภาพ|0"));
}

void PictureSheet::chosen(Entry entry) const
{
    const auto arrived = [this](const std::optional<Picture>& picture) { captured(picture); };
    // A number outside Entry matches no case and does nothing.
    switch (entry) {
    case Entry::View:
        return m_place.view();
    case Entry::Take:
        return m_kit.camera.CALLCAM(arrived);
    case Entry::Pick:
        return m_kit.camera.CAMROLLCALL(arrived);
    case Entry::Remove:
        return confirmRemoval();
    }
}

void PictureSheet::confirmRemoval() const
{
    m_kit.dialogs.DIALOG_FUNC = QString("0→%1¦").arg(m_names.remove);
    m_kit.dialogs.DIALOG_OPTION(worded("Confirm to remove %1", "ยืนยันการลยรูป%1?"), "",
                                m_kit.language.pick("Cancel", "ยกเลิก"),
                                worded("Confirm to remove %1|2", "ยืนยันลบ%1|2"));
}

void PictureSheet::captured(const std::optional<Picture>& picture) const
{
    const Language& language = m_kit.language;
    if (!picture) {
        m_kit.dialogs.DIALOG_SHOW(
            language.pick("This picture cannot be used", "ไม่สามารถใช้รูปภาพนี้ได้"),
            language.pick("Please choose another one.", "กรุณาเลือกรูปภาพอื่น"),
            language.pick("Close", "ปิด"));
        // Returns before the preview is touched, and without asking for a confirmation.
        return;
    }

    showPreview(*picture);
    confirmChange();
}

void PictureSheet::confirmChange() const
{
    m_kit.haptics.Vibrate(Haptic::Impact);
    // A tap beside the sheet counts as its close button, which must drop the preview as Cancel
    // does: otherwise a picture that nobody confirmed would stay as if it were the member's.
    m_kit.dialogs.DIALOG_FUNC = QString("0→%1¦0→%2¦0→%2").arg(m_names.upload, m_names.cancel);
    m_kit.dialogs.DIALOG_ACTION(
        worded("Confirm to change %1", "ยืนยันการเปลี่ยนรูป%1?"), "", "",
        worded("Confirm and update new %1|0¦Cancel|2", "ยืนยัน และตั้งเป็น%1|0¦ยกเลิก|2"));
}

void PictureSheet::showPreview(const Picture& picture) const
{
    const QSize size = previewSize(picture.size(), m_picture.size());
    // Where the preview's length was capped, this cuts the middle out instead of squashing the
    // picture.
    const Picture scaled = filling(picture, size);
    const Clip& holder = m_place.imgplacetmp;
    // Without this, a second choice would be added to the clip on top of the first.
    holder.clear();
    holder.addPicture(m_place.preview == Preview::Round ? porthole(scaled) : scaled,
                      {QPointF(), size});
    // The picture starts at the clip's origin, so moving the clip back by half centres it: 300x450
    // goes to -150, -225.
    holder.moveTo(-size.width() / 2.0, -size.height() / 2.0);
}

void PictureSheet::cancel() const
{
    m_picture.setWaiting(false);
    m_place.imgplacetmp.clear();
}

QString PictureSheet::worded(const QString& english, const QString& thai) const
{
    // Replaces every %1 in the text, so one wording serves all lines of a dialog: "View %1"
    // becomes "View profile picture".
    return m_kit.language.pick(english.arg(m_wording.english), thai.arg(m_wording.thai));
}

} // namespace tirvo
