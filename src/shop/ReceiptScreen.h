#pragma once

#include "core/ScreenKit.h"
#include "core/Scroller.h"
#include "shop/ReceiptPaper.h"

namespace tirvo {

class CloseButton;
struct Member;
class Theming;

/// Shows the till receipt that a scan or an order has put into `RECEIPTval`.
class ReceiptScreen : public Screen
{
public:
    ReceiptScreen(const ScreenKit& kit, const Clip& view, Theming& theming,
                  CloseButton& closeButton);

    void enter() override { RECEIPTINI(); }
    void leave() override { RECEIPTOUT(); }
    void layOut() override { RECEIPTresize(); }

    /// Closes every other screen first.
    void RECEIPTINI();
    void RECEIPTOUT();
    /// Brings the shared close button in over the receipt's corner.
    void showCloseButton();

    QString RECEIPTval;

private:
    void RECEIPTdown();
    void RECEIPTup();
    void RECEIPTresize();

    ScreenKit m_kit;
    Theming& m_theming;
    CloseButton& m_closeButton;
    Clip receipt;
    ReceiptPaper m_paper;
    Scroller m_scroller;
};

} // namespace tirvo
