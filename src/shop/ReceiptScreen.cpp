/*
 * Runs the receipt's screen. `RECEIPTval` has to be filled before the screen is entered; entering
 * makes it the current screen, prints the text and slides the paper in. From then on a press drags
 * the paper, a release after a drag settles it, and leaving parks it again.
 */
#include "shop/ReceiptScreen.h"

#include "core/CloseButton.h"
#include "core/Member.h"
#include "core/Theming.h"

namespace tirvo {
namespace {

constexpr ScreenId Id = ScreenId::Receipt;
constexpr double CloseButtonInset = 80;

} // namespace

ReceiptScreen::ReceiptScreen(const ScreenKit& kit, const Clip& view, Theming& theming,
                             CloseButton& closeButton)
    : m_kit(kit), m_theming(theming), m_closeButton(closeButton), receipt(view),
      m_paper(kit.stage, kit.language, view), m_scroller(kit.touch, view)
{
    receipt.hide();
    receipt.onPress([this](auto&) { RECEIPTdown(); });
    kit.navigation.add(Id, *this);
    kit.operations.add("RECEIPTINI", [this] { RECEIPTINI(); });
    kit.operations.add("RECEIPTOUT", [this] { RECEIPTOUT(); });
    // A new visit must not find the last one's receipt, neither in the text nor on the hidden
    // paper.
    kit.server.visitBegun.add([this] {
        RECEIPTval.clear();
        m_paper.print({});
    });
}

void ReceiptScreen::RECEIPTINI()
{
    Navigation& navigation = m_kit.navigation;
    receipt.setY(m_kit.metrics.parked());
    navigation.ALLOUT();
    navigation.nowM = Id;
    navigation.SETM();
    m_kit.network.ReloadHide();
    // By now this is the current screen, even when there is no receipt to show.
    if (RECEIPTval.isEmpty())
        return;

    receipt.show();
    m_paper.print(ReceiptRecord::parse(RECEIPTval, m_kit.language));
    // Comes after the print, so that the check finds the rows just made.
    m_theming.DarkmodeCheck();
    receipt.animate({.y = m_kit.metrics.top()}, strongOut(60));
    navigation.BGDOWN(Id, [this](auto&) { RECEIPTdown(); });
}

void ReceiptScreen::showCloseButton()
{
    const Metrics& m = m_kit.metrics;
    m_closeButton.ClosebtnShow(m.W - CloseButtonInset, Metrics::TOPGAP - m.GAPTOP * m.MUL, 0,
                               {30, Ease::BackOut, 20});
}

void ReceiptScreen::RECEIPTdown()
{
    if (m_kit.navigation.nowM != Id)
        return;
    const Metrics& m = m_kit.metrics;
    // The drag's limits. With H 800, MUL 1, GAPTOP 20 and a receipt 1000 high, the lowest place is
    // 80 below the top and the range 1000 - 100 - 20 = 880, so it can be pulled up to 800 above
    // the top.
    const double lowest = m.top() + m.H / 10 * m.MUL;
    const double range = receipt.height() - m.H / 8 * m.MUL - m.GAPTOP;
    m_scroller.grab({lowest - range, lowest}, [this](auto&) { RECEIPTup(); });
}

void ReceiptScreen::RECEIPTup()
{
    // A mere tap leaves the receipt where it is.
    if (m_kit.touch.dragged())
        RECEIPTresize();
}

void ReceiptScreen::RECEIPTresize()
{
    if (RECEIPTval.isEmpty() || m_kit.navigation.nowM != Id)
        return;
    // The button's place depends on the stage's width, so it is placed anew, but only if it is
    // already showing.
    if (m_closeButton.ClosebtnON)
        showCloseButton();
    m_scroller.settle(SettleRule::ofScreen(m_kit.metrics, receipt.height()));
}

void ReceiptScreen::RECEIPTOUT()
{
    m_closeButton.ClosebtnHide(0, {30, Ease::BackIn});
    // Ends a drag still under way before the receipt slides out.
    m_scroller.letGo();
    receipt.animateOut({.y = m_kit.metrics.parked()}, strongOut(60));
}

} // namespace tirvo
