#pragma once

#include "core/ScreenKit.h"
#include "display/Text.h"

namespace tirvo {

struct CardRecord;
class Layout;
struct Member;
class Web;

/// Fills the screen with the QR code on show, beside the member's profile, while the phone lies on
/// its side.
class LandscapeQrView
{
public:
    /// Whose code it shows. These are the frames of its content.
    enum class Source { Card = 1, Popup = 2 };
    enum class CardSide { None, Front, Wallet };

    LandscapeQrView(const ScreenKit& kit, const Clip& view, Layout& layout, Member& member,
                    Web& web);

    void showProfile(const CardRecord& record) const;
    /// What the member card shows from now on.
    void follow(CardSide side);
    /// What the QR pop-up shows from now on; "" once it has closed.
    void followPopup(const QString& code);
    /// Draws the code, if the view is up for that source.
    void renew(Source source, const QString& code) const;

private:
    std::optional<Source> wantedSource() const;
    void update();
    void RVOn(Source source);
    void RVOff();
    void RVToastOff();
    void drawCode() const;
    void placeBlocks() const;
    void placeHint(std::optional<QPointF> underProfile, QPointF underCode) const;
    void forgetMember();

    ScreenKit m_kit;
    const Member& m_member;
    Web& m_web;
    Clip rv, bg, toast, content, qrshow, qrplace, profileshow;
    Text nametxt, pointtxt, exptxt;
    QList<Clip> m_levelMarks;
    Timer RVToastInt;
    std::optional<Source> rvnowon;
    CardSide m_cardSide = CardSide::None;
    QString m_popupCode;
};

} // namespace tirvo
