/*
 * Offers preset amounts and a field for typing one, both of which end up as text in the same
 * field. Typed text is brought within the limits when the field loses focus, not while it is being
 * typed.
 */
#include "card/TopUpPopup.h"

namespace tirvo {
namespace {

constexpr int Presets[] = {100, 500, 1000, 5000};
constexpr int LeastAmount = 100;
constexpr int MostAmount = 50000;
constexpr auto Impact = ButtonManner::Impact::OnAnyRelease;

/// What is no number stays as it was typed.
QString withinLimits(const QString& typed)
{
    // The field also takes dots, so "." and "1.2.3" can get here.
    if (typed == "." || typed.count(u'.') > 1)
        return typed;
    const double amount = typed.toDouble();
    if (amount > MostAmount)
        return QString::number(MostAmount);
    // "20" becomes "100" and "60000" becomes "50000", while "250.5" keeps its typed form.
    return amount < LeastAmount ? QString::number(LeastAmount) : typed;
}

} // namespace

TopUpPopup::TopUpPopup(const PopupKit& kit)
    : Popup(kit, PopupId::TopUp, "TopUpPopup", Impact), t(m_view.field("t")),
      covertxt(m_view["covertxt"]), maintxt(m_view.text("maintxt.t.t")),
      subtxt(m_view.text("subtxt.t.t"))
{
    // The clips are numbered from 1, so b1 stands for 100 and b4 for 5000.
    for (int number = 1; const int baht : Presets) {
        const Clip preset = m_view[QString("b%1").arg(number++)];
        m_buttons.add(preset, [this, preset, baht] { choose(preset, baht); },
                      {.look = dimTo(0), .impact = Impact});
    }
    t.allowOnly(".0-9");
    t.onFocus([this] { onfocusu(); });
    t.onPress([this](auto&) { onfocusu(); });
    t.onBlur([this] { outfocus(); });
    t.onEnter([this] { dropFocus(); });
}

void TopUpPopup::ini()
{
    t.setText({});
    covertxt.show();
    maintxt.setText(m_kit.language.langshow("Top up Tirvo Wallet|เติมเงินเข้า Tirvo Wallet"));
    subtxt.setText(m_kit.language.langshow("Select top up amount (THB)|เลือกจำนวนเพื่อเติมเงิน (บาท)"));
}

void TopUpPopup::cdo()
{
    m_kit.host.PopOff();
    m_kit.host.PopAfterClose();
}

void TopUpPopup::choose(const Clip& preset, int baht) const
{
    covertxt.hide();
    // Buttons puts its looks to rest before it fires the action, so this mark outlasts the
    // release.
    preset.setAlpha(1);
    t.setText(QString::number(baht));
}

void TopUpPopup::onfocusu()
{
    ClearBtn();
    m_kit.haptics.Vibrate(Haptic::Selection);
    covertxt.hide();
}

void TopUpPopup::outfocus() const
{
    // An empty field stays empty and gets its cover text back; withinLimits would read it as 0 and
    // fill in 100.
    if (t.text().isEmpty())
        covertxt.show();
    else
        t.setText(withinLimits(t.text()));
}

void TopUpPopup::dropFocus() const
{
    m_kit.stage.input().dropFocusIn(m_view);
}

} // namespace tirvo
