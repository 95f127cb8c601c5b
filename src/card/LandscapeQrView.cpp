#include "card/LandscapeQrView.h"

#include "card/CardRecord.h"
#include "core/Formats.h"
#include "core/Layout.h"
#include "core/Member.h"
#include "core/QrCode.h"
#include "core/Web.h"

namespace tirvo {
namespace {

constexpr double QrSide = 440;
constexpr int ToastMilliseconds = 2000;
/// The fades away, with the engine's own ease.
constexpr Motion Fading{30};
constexpr Motion ToastFading{60};
/// How far the profile's texts and picture reach either way from its middle, as a share of its
/// side: the rest of its square is empty.
constexpr double ProfileReach = 350.0 / 900;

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
    const double W = m_kit.metrics.W;
    const double H = m_kit.metrics.H;
    bg.setBox(W, H);
    toast.set({.x = W / 2, .y = H / 2, .scale = m_kit.metrics.MUL});

    double div = 1.2;
    double gap = 1.4;
    if (const double margins = W - W / gap; 2 * H / div > W - margins / 2) {
        div = W / (2 * margins);
        gap = div / 1.5;
    }
    const double side = H / div;
    // The code never shares its place: where the profile would reach into it, it goes.
    const bool bothFit = side / gap + side / 2 <= W - side / gap - side * ProfileReach;
    qrshow.set({.x = bothFit ? side / gap : W / 2, .y = H / 2, .width = side, .height = side});
    profileshow.set({.x = W - side / gap, .y = H / 2, .width = side, .height = side});
    profileshow.setVisible(bothFit);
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
