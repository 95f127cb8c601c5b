/*
 * Draws the code that the pop-up was opened with, and lends it to the landscape view until the
 * pop-up is dismissed.
 */
#include "card/QrPopup.h"

#include "card/LandscapeQrView.h"
#include "core/QrCode.h"

namespace tirvo {
namespace {

constexpr double QrSide = 700;

struct QrPopupArg
{
    QString code;
    QString validity;

    static QrPopupArg parse(const QString& text)
    {
        // From "X1|12:30" the code is X1 and the validity is 12:30.
        const Record record(text, separator::Pair);
        return {record[0], record[1]};
    }
};

} // namespace

QrPopup::QrPopup(const PopupKit& kit, LandscapeQrView& landscape)
    : Popup(kit, PopupId::Qr, "QrPopup"), m_landscape(landscape), qrplace(m_view["qrplace"]),
      subtxt(m_view.text("subtxt.t.t"))
{}

void QrPopup::refresh()
{
    // PopVar is read anew each time, so a refresh picks up a changed code without reopening the
    // pop-up.
    const auto [code, validity] = QrPopupArg::parse(m_kit.host.PopVar);
    CREATEQR(qrplace, code, QrSide, QrSide);
    subtxt.setText(m_kit.language.pick("This QR be can use during " + validity,
                                       "QR นี้สามารถใช\uf70bภายใน " + validity + " น."));
    m_landscape.followPopup(code);
}

void QrPopup::dismissed()
{
    m_landscape.followPopup({});
}

void QrPopup::cdo()
{
    m_kit.host.PopOff();
    m_kit.host.PopAfterClose();
}

} // namespace tirvo
