/*
 * Builds the grid of rewards or coupons, two to a line. Both show methods clear the old rows
 * through start and then call addRow for each record, which also notes the button of a row that
 * can be acted on. buttonAt leads from a pressed clip back to the reward's id and the coupon's
 * code. Positions and height follow from the number of children in `boxplace`, so nothing else may
 * be put there.
 */
#include "rewards/CouponRows.h"

#include "core/Formats.h"
#include "core/Pictures.h"
#include "core/ScreenKit.h"
#include "display/Text.h"

#include <algorithm>

namespace tirvo {
namespace {

constexpr int Columns = 2;
constexpr QSizeF Cell(500, 650);
constexpr QRectF PicturePlace(0, 0, 500, 320);
constexpr int FullGaugeFrame = 101;

} // namespace

void CouponRows::showRewards(const QList<RewardRecord>& rewards, double pointsHeld)
{
    start(rewards.isEmpty());
    for (const RewardRecord& reward : rewards) {
        const Clip row = addRow(reward.id, {}, reward.state(pointsHeld));
        row.text("txt.tname.t").setText(m_kit.language.langshow(reward.name));
        row["txt.tex"].hide();
        showPrice(row, reward.points, reward.money);
        if (const auto gauge = reward.gauge())
            showGauge(row["warn"], *gauge);
    }
}

void CouponRows::showCoupons(const QList<CouponRecord>& coupons, const QList<RewardRecord>& rewards,
                             const QDateTime& now)
{
    const Language& language = m_kit.language;
    start(coupons.isEmpty());
    for (const CouponRecord& coupon : coupons) {
        const Clip row = addRow(coupon.id, coupon.code, coupon.state(now));
        row.text("txt.tex").setText(language.langshow("Expire: |หมดอายุ: ") + coupon.expiryText());
        // Coupons have no price; zeros hide its labels and empty its figures.
        showPrice(row, 0, 0);
        // A coupon whose reward is no longer listed still gets its row, but no name is set on it.
        const auto reward = std::ranges::find(rewards, coupon.id, &RewardRecord::id);
        if (reward != rewards.end())
            row.text("txt.tname.t").setText(language.langshow(reward->name));
    }
}

void CouponRows::clear()
{
    // The buttons hold clips of the rows and must go with them, or buttonAt could still answer for
    // a row that has been removed.
    m_buttons.clear();
    boxplace.clear();
}

std::optional<CouponRows::Button> CouponRows::buttonAt(const Clip& shape) const
{
    const auto found = std::ranges::find(m_buttons, shape, &Button::btn);
    return found == m_buttons.end() ? std::nullopt : std::optional(*found);
}

double CouponRows::height() const
{
    // Rounds up, so three rows make (3 + 1) / 2 = 2 lines, 1300 high. The notice for an empty list
    // counts as a child and takes one line.
    const int lines = (boxplace.childCount() + Columns - 1) / Columns;
    return lines * Cell.height();
}

void CouponRows::start(bool empty)
{
    clear();
    if (empty)
        place("couponnoitem");
}

Clip CouponRows::place(const QString& viewName) const
{
    const auto [line, column] = std::div(boxplace.childCount(), Columns);
    Clip row = m_kit.stage.make(viewName);
    row.moveTo((column - 1) * Cell.width(), line * Cell.height());
    boxplace.add(row);
    return row;
}

Clip CouponRows::addRow(const QString& id, const QString& qr, CouponState state)
{
    Clip row = place("couponredeem");
    row["warn"].hide();
    row["btnbg"].gotoAndStop(int(state));
    // Rows in another state are left out of m_buttons, so a press on them is not taken for a
    // button.
    if (state == CouponState::Redeemable || state == CouponState::Usable)
        m_buttons.append({row["btn"], id, qr});
    else
        row["btn"].hide();
    m_pictures.LoadIMG(row["imgplace.img"], "Rewards", m_kit.server.url("Rewards/" + id + ".png"),
                       PicturePlace);
    return row;
}

void CouponRows::showPrice(const Clip& row, double points, double money) const
{
    row["txt.ptxt"].setVisible(points != 0);
    // Emptied, because only the label beside the figure is hidden.
    row.text("txt.t").setText(points != 0 ? nf(points) : QString());
    row["txt.addmoney"].setVisible(money != 0);
    row.text("txt.addmoney.t").setText(money != 0 ? nf(money) : QString());
}

void CouponRows::showGauge(const Clip& warn, QuotaGauge gauge) const
{
    const Language& language = m_kit.language;
    warn.show();
    warn.text("t.txt").setText(language.langshow("Just |เหลืออีก ") + QString::number(gauge.left) +
                               language.langshow("% left!|%"));
    // The frames run backwards: 30 percent taken shows frame 71. gauge() gives 0 to 89 taken,
    // which keeps the frame between 12 and 101.
    warn["g"].gotoAndStop(FullGaugeFrame - gauge.taken);
}

} // namespace tirvo
