#include "shop/Scanner.h"

#include "core/DeviceFacts.h"
#include "core/Dialogs.h"
#include "core/FirstScreen.h"
#include "core/PopupHost.h"
#include "core/Push.h"
#include "core/Web.h"
#include "device/UrlPolicy.h"
#include "shop/ReceiptScreen.h"
#include "shop/ScannedProduct.h"
#include "shop/ServiceReviewPopup.h"

namespace tirvo {
namespace {

constexpr int KindLength = 4; ///< so many characters at its start tell what a code is
constexpr int NarrowScreen = 768;
constexpr unsigned BarColour = 0xB53C3C;
constexpr unsigned TextColour = 0xFFFFFF;

} // namespace

Scanner::Scanner(const ScreenKit& kit, const Clip& qr, const FirstScreen& firstScreen,
                 Camera camera, Outlets outlets)
    : m_kit(kit), m_firstScreen(firstScreen), m_camera(camera), m_to(outlets)
{
    qr.onPress([this](auto&) { callqrz(); });
    kit.operations.add("callqr", [this] { callqr(); });
}

void Scanner::callqrz()
{
    // The button can still be pressed while it slides away after a log-out.
    if (!m_kit.navigation.INI)
        return;
    m_kit.haptics.Vibrate(Haptic::Impact);
    callqr();
    m_firstScreen.hide();
}

void Scanner::callqr()
{
    const QStringList access{"android.permission.CAMERA"};
    if (!m_camera.permissions.granted(access))
        m_camera.permissions.request(access);

    QRINFO.clear();
    const CodeScanner::Look look{m_kit.language.pick("Cancel", "ยกเลิก"), BarColour, TextColour,
                                 overlay()};
    m_camera.scanner.scan(look, m_kit.server.guard([this](const std::optional<QString>& code) {
        QRINFO = code.value_or(QString());
        if (!QRINFO.isEmpty())
            QRinfo();
    }));
}

QString Scanner::overlay() const
{
    const bool large = m_camera.device.apple() && m_camera.screenWidth > NarrowScreen;
    return (large ? "overlay" : "overlay_1024") + m_kit.language.pick("", "th");
}

void Scanner::QRinfo()
{
    const auto replied = [this](const Form& reply) { qrreceiptcomplete(reply); };
    const QString kind = QRINFO.left(KindLength);
    if (kind == "SLIP") {
        post(CoreMode::Receipt, QRINFO.mid(KindLength), replied);
    } else if (kind == "www." || kind == "http") {
        post(CoreMode::WebLink, QRINFO, {});
        // Anyone can print a code, and the system would hand any other scheme to some other app.
        const QString link = kind == "www." ? "https://" + QRINFO : QRINFO;
        if (isWebUrl(QUrl(link)))
            m_to.web.WEBLink(link);
    } else {
        post(CoreMode::Code, QRINFO, replied);
    }
}

void Scanner::post(CoreMode mode, const QString& val, Http::Replied replied)
{
    Server& server = m_kit.server;
    server.postCore(mode, {server.uid(), {"val", val}, server.lang()}, std::move(replied));
}

void Scanner::qrreceiptcomplete(const Form& reply)
{
    if (reply["QR"].isEmpty())
        return;
    if (nothingFound(reply))
        showUnrecognised();
    else if (reply["QRtype"] == "SLIP")
        showReceipt(reply);
    else if (reply["QRtype"] == "BAR")
        showProduct(reply);
}

void Scanner::showUnrecognised()
{
    const Language& language = m_kit.language;
    m_to.receipt.RECEIPTval.clear();
    m_kit.haptics.Vibrate(Haptic::Vibration);
    m_to.dialogs.DIALOG_SHOW(language.pick("Sorry! Unrecognised QR code.", "ขออภัย ไม่พบข้อมูล"),
                             language.pick("Please try again.", "กรุณาลองใหม่อีกครั้ง"),
                             language.pick("Close", "ปิด"));
}

void Scanner::showReceipt(const Form& reply)
{
    m_to.receipt.RECEIPTval = reply["QR"];
    m_kit.haptics.Vibrate(Haptic::Vibration);
    m_to.receipt.RECEIPTINI();
    m_to.review.offer(reply);
    if (reply.has("val"))
        requestPushes(reply);
}

void Scanner::showProduct(const Form& reply)
{
    m_kit.haptics.Vibrate(Haptic::Vibration);
    m_to.popups.PopVar = reply["QR"];
    m_to.product = {reply["QRB"], reply["QRP"]};
    m_to.popups.PopOn(PopupId::Product);
}

void Scanner::requestPushes(const Form& reply) const
{
    m_to.push.SendPUSH(Push::Mode::Receipt, reply["val"]);
    for (const char* name : {"v1", "v2", "v3", "v4"}) {
        if (reply[name].isEmpty())
            continue;
        const Record item(reply[name], u'>');
        m_to.push.SendPUSH(Push::Mode::Item, item[0] + '|' + m_kit.language.langshow(item[1]));
    }
}

} // namespace tirvo
