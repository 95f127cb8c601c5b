#pragma once

#include "core/ScreenKit.h"
#include "device/Capture.h"
#include "device/Permissions.h"

namespace tirvo {

class CodeLookup;
struct DeviceFacts;
class FirstScreen;
class ProductPopup;
class Push;
class Web;

/// The scan button: reads one code, asks the server what it is, and opens the receipt, the product
/// or the web page that it stands for.
class Scanner
{
public:
    struct Camera
    {
        CodeScanner& scanner;
        Permissions& permissions;
        const DeviceFacts& device;
        int screenWidth; ///< in pixels
    };

    /// Where a code can lead.
    struct Outlets
    {
        CodeLookup& lookup;
        ProductPopup& product;
        const Web& web;
        const Push& push;
    };

    Scanner(const ScreenKit& kit, const Clip& qr, const FirstScreen& firstScreen, Camera camera,
            Outlets outlets);

private:
    void callqrz();
    void callqr();
    QString overlay() const;
    void QRinfo();
    void ask(CoreMode mode, const QString& val);
    void qrreceiptcomplete(const Form& reply);
    void requestPushes(const Form& reply) const;

    ScreenKit m_kit;
    const FirstScreen& m_firstScreen;
    Camera m_camera;
    Outlets m_to;
    QString QRINFO;
};

} // namespace tirvo
