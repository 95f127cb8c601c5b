/*
 * Shows the update notice and opens the store link that suits the device. The opening argument is
 * read afresh in ini, which keeps the link for the later press.
 */
#include "account/UpdatePopup.h"

#include "core/DeviceFacts.h"
#include "core/Web.h"

namespace tirvo {
namespace {

constexpr double OptionalLevel = 1;

struct UpdatePopupArg
{
    double level;
    QString appleLink;
    QString otherLink;

    static UpdatePopupArg parse(const QString& text)
    {
        const Record record(text);
        return {record.number(0), record[1], record[2]};
    }
};

} // namespace

UpdatePopup::UpdatePopup(const PopupKit& kit, const DeviceFacts& device, const Web& web)
    : Popup(kit, PopupId::Update, "UpdatePopup"), m_device(device), m_web(web),
      closebtn(m_view["closebtn"]), maintxt(m_view.text("maintxt.t.t"))
{
    m_buttons.add(m_view["btn"], [this] { bdo(); }, {.impact = ButtonManner::Impact::Never});
}

void UpdatePopup::ini()
{
    const auto update = UpdatePopupArg::parse(m_kit.host.PopVar);
    m_storeLink = m_device.apple() ? update.appleLink : update.otherLink;
    // Level 1 and below can be closed; a level of 2 hides the button, leaving only the way to the
    // store.
    closebtn.setVisible(update.level <= OptionalLevel);
    maintxt.setText(m_kit.language.langshow(
        "New version is available.\nPlease update.|กรุณาอัพเดทแอป\nเป็นรุ\uf70aนล\uf70aาสุด"));
}

void UpdatePopup::bdo() const
{
    // Without a link for this device the press does nothing.
    if (!m_storeLink.isEmpty())
        m_web.WEBLink(m_storeLink);
}

} // namespace tirvo
