/*
 * Fills a member card from a record, turns it between its front and its wallet side, and keeps the
 * pay code and the landscape view in step with the side on show. The timeline drives the turn: its
 * frame handlers set the angle, swap the visible parts and stop at the two resting frames. A tap
 * on the front asks FACEID first, and the turn to the wallet is made in carddo. Showing a record
 * starts again at the front, while hiding also empties the texts and withdraws the codes.
 */
#include "card/MemberCard.h"

#include "card/CardParallax.h"
#include "card/CardTurn.h"
#include "card/LandscapeQrView.h"
#include "card/PayQr.h"
#include "core/Dialogs.h"
#include "core/FaceId.h"
#include "core/Formats.h"
#include "core/PopupHost.h"
#include "core/QrCode.h"

namespace tirvo {
namespace {

using Side = LandscapeQrView::CardSide;

constexpr double QrSide = 740;
constexpr double SecondLightY = 500;
/// From this level on a card shows no points.
constexpr int FirstLevelWithoutPoints = 9;
/// From here the pattern ticks as the card is edge on, and again as it lands.
constexpr int HapticFrame = 20;

} // namespace

// The clips are looked up through one another (bg through card, black through bg, m_balance
// through black), so the members must stay declared in that order.
MemberCard::MemberCard(const ScreenKit& kit, const Clip& view, FaceId& faceId, Dialogs& dialogs,
                       PopupHost& popups, PayQr& payQr, const CardParallax& parallax,
                       LandscapeQrView& landscape)
    : m_kit(kit), m_faceId(faceId), m_dialogs(dialogs), m_popups(popups), m_payQr(payQr),
      m_parallax(parallax), m_landscape(landscape), m_timeline(view), card(view["card"]),
      bg(card["bg"]), l3(card["l3"]), light2(card["light2"]), qrplace(card["qr.qrplace"]),
      expire(card["expire"]), black(bg["black"]), m_pointsCaption(card["l1.t.p"]),
      mname(card.text("l2.t.mname")), mtel(card.text("l2.t.mtel")),
      mpoint(card.text("l2.t.mpoint")), m_expirySentence(expire.text("dt")),
      m_expiringPoints(expire.text("t")),
      m_balance(black.text("t")), m_back{black, black["btnback"]}
{
    for (const char* path : {"btn", "light", "light2", "sha", "darea", "qr", "l1.t", "l1.btn",
                             "l2.t", "l2.btn", "l3.t", "l3.btn"})
        m_front += card[path];
    // The handlers capture this, so the object must stay where it was built.
    for (int frame = turn::Start; frame <= turn::Last; ++frame)
        m_timeline.onFrame(frame, [this, frame] { enterFrame(frame); });
    kit.operations.add("carddo", [this] { carddo(); });
    // This already calls into PayQr and LandscapeQrView, so both must be complete before the card
    // is built.
    hide();
}

QList<CardControl> MemberCard::controls()
{
    // The frame is read when the condition is asked, not when the list is made. During a turn it
    // is neither resting frame, so the controls of both sides are held back.
    const auto restsOn = [this](int frame) {
        return [this, frame] { return m_timeline.frame() == frame; };
    };
    const auto onWallet = restsOn(turn::WalletSide);
    const auto askToTurn = [this] { m_faceId.FACEID(FaceId::FollowUp::ShowWallet); };
    const auto topUp = [this] { m_popups.PopOn(PopupId::TopUp); };

    return {
        {.clip = card["btn"], .tapped = askToTurn, .ready = restsOn(turn::Front), .dims = false},
        {black["btnback"], [this] { turnFrom(turn::WalletSide); }, onWallet},
        {black["btnadd"], topUp, onWallet},
        {black["btntopup"], topUp, onWallet},
        {black["btnhis"], [this] { showHistory(); }, onWallet},
        {card["darea"]},
        {card["backsha"]},
        {black["bg"]},
        {black["t"]},
        {black["qr"]}};
}

void MemberCard::show(const CardRecord& record)
{
    fill(record);
    card.show();
    m_timeline.gotoAndStop(turn::Front);
    // Needed even though the timeline is at the front: it makes light2 visible again after
    // withdraw and lets the landscape view follow the card.
    CARDreset();
    light2.setY(SecondLightY * m_kit.metrics.MUL);
}

void MemberCard::hide()
{
    card.hide();
    m_timeline.gotoAndStop(turn::Front);
    // Must come before withdraw, because light2 is one of the front parts and would be made
    // visible again. CARDreset would not do here, as it makes the landscape view follow the front.
    showSide(false);
    withdraw();
    for (const Text& text : {mname, mtel, mpoint, m_expirySentence, m_expiringPoints, m_balance})
        text.setText({});
    expire.hide();
    qrplace.clear();
}

void MemberCard::withdraw()
{
    light2.hide();
    m_payQr.stop();
    m_landscape.follow(Side::None);
}

void MemberCard::fill(const CardRecord& record)
{
    CREATEQR(qrplace, "M" + record.number, QrSide, QrSide);
    mname.setText(record.fullName);
    mtel.setText(record.number);
    mpoint.setText(nf(record.points));

    bg.gotoAndStop(record.levelFrame());
    l3.gotoAndStop(record.levelFrame());
    // Level 8 still shows its points; level 9 hides both the number and its caption.
    for (const Clip& points : {m_pointsCaption, Clip(mpoint)})
        points.setVisible(record.level < FirstLevelWithoutPoints);

    m_expirySentence.setText(record.expirySentence(m_kit.language));
    m_expiringPoints.setText(nf(record.expiringPoints));
    expire.setVisible(record.warnsOfExpiry());

    m_balance.setText(nf(record.balance));
    // A balance of zero or less keeps PayQr::start from running, though the card can still be
    // turned.
    m_payQr.allow(record.balance > 0);
    m_landscape.showProfile(record);
}

void MemberCard::enterFrame(int frame)
{
    card.set({.rotationY = turn::angleAt(frame)});
    if (frame == turn::Front || frame == turn::WalletSide) {
        m_timeline.stop();
    } else if (frame == turn::WalletAppears) {
        // The parts are swapped during the turn, not at its end, so the new side is in place
        // before the card comes to rest.
        showSide(true);
        m_landscape.follow(Side::Wallet);
    } else if (frame == turn::FrontAppears) {
        CARDreset();
    }
}

void MemberCard::showSide(bool wallet)
{
    for (const Clip& part : std::as_const(m_front))
        part.setVisible(!wallet);
    for (const Clip& part : std::as_const(m_back))
        part.setVisible(wallet);
}

void MemberCard::CARDreset()
{
    showSide(false);
    m_payQr.stop();
    m_landscape.follow(Side::Front);
}

void MemberCard::carddo()
{
    // Runs before the checks, so the card is levelled even when the turn is then refused.
    m_parallax.CardSetRot0();
    // The confirmation may come long after the tap.
    const bool stillThere = m_kit.navigation.showing(ScreenId::Card) && card.visible();
    // The frame check also drops a second confirmation that arrives while the card is turning or
    // already shows the wallet.
    if (!stillThere || m_timeline.frame() != turn::Front)
        return;
    m_payQr.start();
    turnFrom(turn::Front);
}

void MemberCard::turnFrom(int frame) const
{
    // Starts one frame further on, because the handler of a resting frame stops the timeline.
    m_timeline.gotoAndPlay(frame + 1);
    m_kit.haptics.playPattern(HapticFrame);
}

void MemberCard::showHistory() const
{
    const Language& language = m_kit.language;
    m_dialogs.DIALOG_SHOW(language.langshow("No Tirvo Wallet transection history found|"
                                            "ไม่พบประวัติการใช้จ่ายด้วย Tirvo Wallet"),
                          {}, language.langshow("Close|ปิด"));
}

} // namespace tirvo
