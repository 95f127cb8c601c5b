#pragma once

#include "card/CardControl.h"
#include "card/CardRecord.h"
#include "core/ScreenKit.h"
#include "display/Text.h"

namespace tirvo {

class CardParallax;
class Dialogs;
class FaceId;
class LandscapeQrView;
class PayQr;
class PopupHost;

/// The card itself: its front, its wallet side and the turn from one to the other.
class MemberCard
{
public:
    MemberCard(const ScreenKit& kit, const Clip& view, FaceId& faceId, Dialogs& dialogs,
               PopupHost& popups, PayQr& payQr, const CardParallax& parallax,
               LandscapeQrView& landscape);

    QList<CardControl> controls();

    /// Shows that card on its front, whatever side it was left on.
    void show(const CardRecord& record);
    /// Hides the card, and drops what it showed.
    void hide();
    /// The screen is closing: no code of the card's may stay behind.
    void withdraw();

private:
    void fill(const CardRecord& record);
    void enterFrame(int frame);
    void showSide(bool wallet);
    void CARDreset();
    void carddo();
    void turnFrom(int frame) const;
    void showHistory() const;

    ScreenKit m_kit;
    FaceId& m_faceId;
    Dialogs& m_dialogs;
    PopupHost& m_popups;
    PayQr& m_payQr;
    const CardParallax& m_parallax;
    LandscapeQrView& m_landscape;
    Clip m_timeline;
    Clip card, bg, l3, light2, qrplace, expire, black, m_pointsCaption;
    Text mname, mtel, mpoint, m_expirySentence, m_expiringPoints, m_balance;
    QList<Clip> m_front, m_back;
};

} // namespace tirvo
