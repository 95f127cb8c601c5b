#include "card/LandscapeQrView.h"

#include "card/CardRecord.h"
#include "core/Formats.h"
#include "core/Layout.h"
#include "core/Member.h"
#include "core/QrCode.h"
#include "core/Web.h"

#include <algorithm>

namespace tirvo {
namespace {

constexpr double QrSide = 440;
constexpr int ToastMilliseconds = 2000;
/// The fades away, with the engine's own ease.
constexpr Motion Fading{30};
constexpr Motion ToastFading{60};
/// The profile block's own side, and how far its texts and picture reach either way from its
/// middle: the rest of its square is empty.
constexpr double ProfileSide = 900;
constexpr double ProfileReach = 350.0 / ProfileSide;
/// The block's smallest type, its expiry line, and the app's smallest, in design pixels: the block
/// is drawn no smaller than shows the one as large as the other.
constexpr double ExpiryType = 34;
constexpr double SmallestType = 28;
/// Kept clear between the code and the profile's texts, in design pixels.
constexpr double Gutter = 40;
/// The hint's pill, and the room it keeps around it, in design pixels.
constexpr QSizeF Hint(640, 70);
constexpr double HintMargin = 40;
/// How far the profile's texts reach below its middle, as a share of its side.
constexpr double TextsFoot = 370.0 / ProfileSide;

} // namespace

LandscapeQrView::LandscapeQrView(const ScreenKit& kit, const Clip& view, Layout& layout,
                                 Member& member, Web& web)
    : m_kit(kit), m_member(member), m_web(web), rv(view), bg(view["bg"]), toast(view["toast"]),
      content(view["content"]), qrshow(content["inside.qrshow"]), qrplace(qrshow["qrplace"]),
      profileshow(content["inside.profileshow"]), nametxt(profileshow.text("nametxt")),
      pointtxt(profileshow.text("pointtxt")),
      exptxt(profileshow.text("exptxt")), m_levelMarks{profileshow["head.sta"],
                                                       profileshow["pf.sta"]},
      RVToastInt(kit.stage.ticker())
{
    for (const Clip& clip : {rv, toast}) {
        clip.hide();
        clip.setAlpha(0);
    }
    layout.measured.add([this] {
        placeBlocks();
        update();
    });
    member.loggedOut.add([this] { forgetMember(); });
}

void LandscapeQrView::showProfile(const CardRecord& record) const
{
    nametxt.setText(record.fullName);
    pointtxt.setText(nf(record.points) + m_kit.language.langshow(" Points| แต้ม"));
    exptxt.setText(record.expirySentence(m_kit.language));
    // As the card's own notice: a sentence of nothing expiring is no warning.
    exptxt.setVisible(record.warnsOfExpiry());
    for (const Clip& sta : m_levelMarks)
        sta.gotoAndStop(record.levelFrame());
}

void LandscapeQrView::follow(CardSide side)
{
    m_cardSide = side;
    // A card that goes may take the view down, but never brings it up.
    if (rvnowon || side != CardSide::None)
        update();
    if (rvnowon == Source::Card)
        drawCode();
}

void LandscapeQrView::followPopup(const QString& code)
{
    m_popupCode = code;
    update();
    renew(Source::Popup, code);
}

void LandscapeQrView::renew(Source source, const QString& code) const
{
    if (rvnowon == source)
        CREATEQR(qrplace, code, QrSide, QrSide);
}

std::optional<LandscapeQrView::Source> LandscapeQrView::wantedSource() const
{
    const Navigation& navigation = m_kit.navigation;
    if (!m_kit.metrics.landscape() || m_member.Phone.isEmpty())
        return std::nullopt;
    // The member's code needs only the phone number, so it shows even while the card is not in.
    if (navigation.showing(ScreenId::Card) && !m_member.USERN.isEmpty())
        return Source::Card;
    const bool hasPopup =
        navigation.showing(ScreenId::Coupons) || navigation.showing(ScreenId::Staff);
    if (hasPopup && !m_popupCode.isEmpty())
        return Source::Popup;
    return std::nullopt;
}

void LandscapeQrView::update()
{
    const auto wanted = wantedSource();
    if (wanted == rvnowon)
        return;
    if (wanted)
        RVOn(*wanted);
    else
        RVOff();
}

void LandscapeQrView::RVOn(Source source)
{
    rvnowon = source;
    m_web.setCovered(true);
    content.show();
    content.gotoAndStop(int(source));
    drawCode();

    toast.stopAnimation();
    toast.setAlpha(1);
    toast.show();
    RVToastInt.after(ToastMilliseconds, [this] { RVToastOff(); });

    rv.setAlpha(0);
    rv.show();
    rv.animate({.alpha = 1}, strongOut(30));
}

void LandscapeQrView::RVOff()
{
    rvnowon.reset();
    m_web.setCovered(false);
    content.hide();
    qrplace.clear();
    RVToastInt.stop();
    toast.stopAnimation();
    rv.animate({.alpha = 0}, Fading, [this] {
        rv.hide();
        toast.hide();
        toast.setAlpha(0);
    });
}

void LandscapeQrView::RVToastOff()
{
    toast.animateOut({.alpha = 0}, ToastFading);
}

void LandscapeQrView::drawCode() const
{
    if (rvnowon == Source::Popup)
        renew(Source::Popup, m_popupCode);
    else if (m_cardSide != CardSide::Wallet)
        renew(Source::Card, "M" + m_member.Phone);
    else
        qrplace.clear(); // until the next pay code comes
}

void LandscapeQrView::placeBlocks() const
{
    const Metrics& m = m_kit.metrics;
    const double W = m.W;
    const double H = m.H;
    bg.setBox(W, H);
    toast.set({.x = W / 2, .y = H / 2, .scale = m.MUL});

    double div = 1.2;
    double gap = 1.4;
    if (const double margins = W - W / gap; 2 * H / div > W - margins / 2) {
        div = W / (2 * margins);
        gap = div / 1.5;
    }
    double side = H / div;
    const bool beside = side <= W / 2;
    // The profile is never drawn too small to read its expiry line, and where it would reach into
    // the code, both squares shrink together until it stands clear beside it.
    const double legibleSide = ProfileSide * SmallestType / ExpiryType * m.MUL;
    const double gutter = Gutter * m.MUL;
    const auto profileSide = [&](double code) { return std::max(code, legibleSide); };
    const auto clear = [&](double code) {
        return 2 * code / gap + code / 2 + gutter + profileSide(code) * ProfileReach <= W;
    };
    if (beside && !clear(side)) {
        side = (W - gutter) / (2 / gap + 0.5 + ProfileReach);
        if (side < legibleSide)
            side = (W - gutter - legibleSide * ProfileReach) / (2 / gap + 0.5);
    }
    qrshow.set({.x = beside ? side / gap : W / 2, .y = H / 2, .width = side, .height = side});
    const double profile = profileSide(side);
    profileshow.set({.x = W - side / gap, .y = H / 2, .width = profile, .height = profile});
    profileshow.setVisible(beside);
    placeHint(beside ? std::optional(QPointF(W - side / gap, H / 2 + profile * TextsFoot))
                     : std::nullopt,
              {beside ? side / gap : W / 2, H / 2 + side / 2});
}

/// Under the profile's texts where they leave it the room, else under the code: in the middle of
/// what lies below them, and never nearer the stage's edges than its margin.
void LandscapeQrView::placeHint(std::optional<QPointF> underProfile, QPointF underCode) const
{
    const Metrics& m = m_kit.metrics;
    const double margin = HintMargin * m.MUL;
    const QSizeF hint = Hint * m.MUL;
    const auto room = [&](QPointF foot) { return m.H - foot.y(); };
    QPointF foot = underCode;
    if (underProfile && (room(*underProfile) >= hint.height() + 2 * margin ||
                         room(*underProfile) > room(underCode)))
        foot = *underProfile;
    const double x =
        std::clamp(foot.x(), margin + hint.width() / 2,
                   std::max(margin + hint.width() / 2, m.W - margin - hint.width() / 2));
    const double y = std::min((foot.y() + m.H) / 2, m.H - margin - hint.height() / 2);
    toast.setProperty("hintX", (x - m.W / 2) / m.MUL);
    toast.setProperty("hintY", (y - m.H / 2) / m.MUL);
}

void LandscapeQrView::forgetMember()
{
    m_popupCode.clear();
    follow(CardSide::None);
    for (const Text& text : {nametxt, pointtxt, exptxt})
        text.setText({});
    for (const Clip& sta : std::as_const(m_levelMarks))
        sta.gotoAndStop(1);
}

} // namespace tirvo
