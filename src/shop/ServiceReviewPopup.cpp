/*
 * Collects a star rating and a comment for the employee named in a receipt's reply. An offer
 * stores the bill and the employee and opens the pop-up; taps on the stars set `Star`, which the
 * stars' frames and the cover follow. The close button sends while there is an unsent rating and
 * otherwise just closes. `m_showing` numbers the offers and `m_sentIn` remembers which of them has
 * been sent, so both have to be kept in step.
 */
#include "shop/ServiceReviewPopup.h"

#include "core/Dialogs.h"
#include "core/Member.h"
#include "core/Pictures.h"
#include "core/Server.h"

namespace tirvo {
namespace {

constexpr int Stars = 5;
constexpr int StarOff = 1;
constexpr int StarOn = 2;
constexpr double CoverAway = 100;
constexpr double CoverOver = -100;
constexpr QRectF PortraitPlace(0, 0, 300, 386);

} // namespace

ServiceReviewPopup::ServiceReviewPopup(const PopupKit& kit, Server& server, Pictures& pictures,
                                       Dialogs& dialogs, Member& member)
    : Popup(kit, PopupId::ServiceReview, "ServiceReviewPopup"), m_server(server),
      m_pictures(pictures), m_dialogs(dialogs), m_requests(server, dialogs), l1(m_view["l1"]),
      cover(m_view["closebtn.cover"]), ph(m_view["cm.ph"]), maintxt(m_view.text("maintxt.t.t")),
      m_comment(m_view.field("cm.txt")), m_starRelease(kit.stage.input())
{
    // The stars are numbered from 1, as in the rating, but lie in the list from index 0.
    for (int number = 1; number <= Stars; ++number) {
        const Clip star = m_view[QString("st%1").arg(number)];
        m_stars.append({star, star["inside"]});
        star["btn"].onPress([this, star](auto&) { stdown(star); });
        star["btn"].onRelease([this, number](auto&) { stdo(number); });
    }
    m_comment.onFocus([this] { ph.hide(); });
    m_comment.onBlur([this] { ph.setVisible(m_comment.text().isEmpty()); });
    // The next member must not see or send anything of this one's review.
    member.loggedOut.add([this] {
        SlipBILL.clear();
        SlipCID.clear();
        reset();
    });
}

void ServiceReviewPopup::offer(const Form& reply)
{
    if (numberIn(reply["review"]) != 1)
        return;
    SlipBILL = reply["bill"];
    SlipCID = reply["cid"];
    // The new number differs from `m_sentIn`, which lets this offer send a rating of its own.
    ++m_showing;
    m_kit.host.PopOn(PopupId::ServiceReview);
}

void ServiceReviewPopup::ini()
{
    // Has to come before the picture is loaded, because it empties the picture's place.
    reset();
    maintxt.setText(m_kit.language.langshow("How is the service?|พนักงานบริการเป็นอย่างไร?"));
    m_pictures.LoadIMG(l1, "EPic", m_server.url("emPic/" + SlipCID + ".jpg"), PortraitPlace);
}

void ServiceReviewPopup::reset()
{
    m_comment.setText({});
    ph.show();
    Star = 0;
    StarCheck();
    // `StarCheck` only starts the cover's slide; this puts it in place at once.
    cover.setY(CoverAway);
    m_pictures.empty(l1);
}

// Ends a press without rating: it stops the watch for the release and springs all stars back to
// full size.
void ServiceReviewPopup::ClearBtn()
{
    Popup::ClearBtn();
    m_starRelease.stop();
    for (const StarView& star : std::as_const(m_stars))
        star.view.animate({.scale = 1}, backOut(30));
}

void ServiceReviewPopup::dismissed()
{
    m_kit.stage.input().focus({});
}

void ServiceReviewPopup::stdown(const Clip& star)
{
    // Brings back a star that is still pressed in before this one shrinks.
    ClearBtn();
    m_kit.haptics.Vibrate(Haptic::Selection);
    star.animate({.scale = 0.85}, strongOut(30));
    // A release away from the star only undoes the press; the rating is set by the star's own
    // release, in `stdo`.
    m_starRelease.start([this](auto&) { ClearBtn(); });
}

void ServiceReviewPopup::stdo(int number)
{
    m_kit.haptics.Vibrate(Haptic::Impact);
    // A second tap on the first star takes the rating back: 1 becomes 0. From 3, a tap on it gives
    // 1, and another tap on the third star leaves 3.
    Star = number == 1 && Star == 1 ? 0 : number;
    StarCheck();
    ClearBtn();
}

void ServiceReviewPopup::StarCheck() const
{
    // A rating of 3 lights the indexes 0 to 2 and leaves 3 and 4 off.
    for (int index = 0; index < Stars; ++index)
        m_stars[index].inside.gotoAndStop(index < Star ? StarOn : StarOff);
    cover.animate({.y = Star == 0 ? CoverAway : CoverOver}, strongOut(30));
}

void ServiceReviewPopup::cdo()
{
    // The button can still be pressed while the pop-up slides away after the thanks.
    if (!m_kit.host.popon)
        return;
    // Once sent, the rating is on its way, even when its wait has given up: the close button
    // closes, and the rating never goes out twice, unless nothing of it went out. A new offer of
    // the server starts afresh.
    if (Star == 0 || m_sentIn == m_showing)
        return m_kit.host.PopOff();

    // Set before the request goes out, so that a second press during the wait closes the pop-up
    // instead of sending again.
    m_sentIn = m_showing;
    // The reply is not read: its arrival is the thanks.
    m_requests.postCore(
        {.verdict = {}}, CoreMode::Review,
        {m_server.uid(),
         {"bill", SlipBILL},
         {"cid", SlipCID},
         {"star", QString::number(Star)},
         {"cm", m_comment.text()}},
        [this, bill = SlipBILL](auto, auto&) { ReviewCom(bill); },
        [this, showing = m_showing](auto, Requests::NoVerdict how) {
            // Only a request that never went out frees the rating to be sent again. If offer 1
            // fails after the rating of offer 2 was sent, `m_sentIn` is 2 and stays. -1 matches no
            // offer, as they count up from 0.
            if (how == Requests::NoVerdict::Unsent && m_sentIn == showing)
                m_sentIn = -1;
        });
}

// `bill` is the one the rating was sent for, so a late reply leaves the pop-up open if it now
// shows another bill.
void ServiceReviewPopup::ReviewCom(const QString& bill)
{
    const Language& language = m_kit.language;
    m_kit.haptics.Vibrate(Haptic::Vibration);
    m_dialogs.DIALOG_SHOW(language.langshow("Your suggestions are appreciated.|ขอบคุณสำหรับคำแนะนำ"),
                          language.langshow("We will use your feedback for future improvement.|"
                                            "ทางเราจะนำไปพัฒนาและปรับปรุงให้ดียิ่งขึ้นต่อไป"),
                          "OK");
    // A reply that outlasted the progress dialog may find something else on show.
    if (m_kit.host.current() == PopupId::ServiceReview && bill == SlipBILL)
        m_kit.host.PopOff();
}

} // namespace tirvo
