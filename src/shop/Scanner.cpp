/*
 * Takes a scanned code from the camera to whatever it stands for. The first four characters decide
 * the way: a slip or an unknown code is sent to the server, whose reply opens a receipt or a
 * product, while a web link is reported to the server and opened directly. `QRINFO` holds the code
 * between the scan and this choice.
 */
#include "shop/Scanner.h"

#include "core/DeviceFacts.h"
#include "core/FirstScreen.h"
#include "core/Push.h"
#include "core/Web.h"
#include "device/UrlPolicy.h"
#include "shop/CodeLookup.h"
#include "shop/ProductPopup.h"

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

// Only the button's path checks the log-in state, vibrates and hides the first screen; the
// "callqr" operation goes straight to the scan.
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

    // A scan that ends without a code leaves this empty, and then nothing is looked up.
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
    // Only Apple devices wider than 768 pixels use the picture without a number in its name: at
    // 1024 pixels in Thai that is "overlayth", and on other devices "overlay_1024th".
    const bool large = m_camera.device.apple() && m_camera.screenWidth > NarrowScreen;
    return (large ? "overlay" : "overlay_1024") + m_kit.language.pick("", "th");
}

void Scanner::QRinfo()
{
    const QString kind = QRINFO.left(KindLength);
    if (kind == "SLIP") {
        // The prefix is cut off: "SLIP123" asks for receipt "123".
        ask(CoreMode::Receipt, QRINFO.mid(KindLength));
    } else if (kind == "www." || kind == "http") {
        // Told before the address is checked, and as scanned, so the server also hears of links
        // that are not opened.
        m_to.lookup.tell(CoreMode::WebLink, QRINFO);
        // Anyone can print a code, and the system would hand any other scheme to some other app.
        const QString link = kind == "www." ? "https://" + QRINFO : QRINFO;
        if (isWebUrl(QUrl(link)))
            m_to.web.WEBLink(link);
    } else {
        // Any other code goes out whole, including one shorter than four characters.
        ask(CoreMode::Code, QRINFO);
    }
}

void Scanner::ask(CoreMode mode, const QString& val)
{
    const CodeLookup::Refusal unrecognised{"Sorry! Unrecognised QR code.|ขออภัย ไม่พบข้อมูล",
                                           "Please try again.|กรุณาลองใหม่อีกครั้ง"};
    m_to.lookup.ask(mode, val, unrecognised,
                    [this](const Form& reply) { qrreceiptcomplete(reply); });
}

// The type in the reply decides what opens, not the kind that was asked for. A reply of another
// type, or a product without a record, opens nothing here.
void Scanner::qrreceiptcomplete(const Form& reply)
{
    if (reply["QRtype"] == "SLIP") {
        m_kit.haptics.Vibrate(Haptic::Vibration);
        m_to.lookup.showReceipt(reply);
        if (reply.has("val"))
            requestPushes(reply);
    } else if (reply["QRtype"] == "BAR" && !reply["QR"].isEmpty()) {
        m_kit.haptics.Vibrate(Haptic::Vibration);
        m_to.product.open({.record = reply["QR"], .PRO_B = reply["QRB"], .PRO_P = reply["QRP"]});
    }
}

// Asks for one push for the receipt and one for each of the four fields that is filled. A field
// holds an id, ">" and a text in both languages: "A1>Milk|นม" is sent as "A1|Milk" in English. The
// text is everything after the first ">", so it may contain that sign itself.
void Scanner::requestPushes(const Form& reply) const
{
    m_to.push.SendPUSH(Push::Mode::Receipt, reply["val"]);
    for (const char* name : {"v1", "v2", "v3", "v4"}) {
        const QString item = reply[name];
        if (item.isEmpty())
            continue;
        const QString text = m_kit.language.langshow(item.section(u'>', 1));
        m_to.push.SendPUSH(Push::Mode::Item, item.section(u'>', 0, 0) + '|' + text);
    }
}

} // namespace tirvo
