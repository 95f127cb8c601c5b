/*
 * Draws a row of numbered slots, six stamps and then the award, from the record in `ordervar`, and
 * lets the member collect the next one. `build()` clears the row, lights it up to the next slot
 * and loads the pictures, in that order. A press on a slot's button changes the card at once and
 * posts the collection; the reply then notifies `reported` and may open the award pop-up. Nothing
 * here writes the collection into `ordervar`, so the next `build()` draws whatever record its
 * owner has put there.
 */
#include "shop/StampCard.h"

#include "core/Formats.h"
#include "core/Pictures.h"
#include "shop/AwardPopup.h"

#include <algorithm>

namespace tirvo {
namespace {

constexpr QRectF BackgroundPlace(-250, -125, 500, 250);
constexpr QRectF StampPlace(-110, -110, 220, 220);
constexpr QRectF AwardPlace(-190, -190, 380, 380);
constexpr double UnlitAlpha = 0.4;

void squeeze(const Clip& button, bool pressed)
{
    if (pressed)
        return button.animate({.scale = 0.5}, strongOut(30));
    // The shrinking may still be running at a quick release; unless it is stopped first, it would
    // go on changing the scale after it is set back to 1.
    button.stopAnimation();
    button.setScale(1);
}

} // namespace

void StampCard::Slot::light(bool lit) const
{
    cir.gotoAndStop(lit ? 2 : 1);
    st.setAlpha(lit ? 1 : UnlitAlpha);
}

StampCard::StampCard(const ScreenKit& kit, const Clip& screen, Pictures& pictures, Dialogs& dialogs,
                     const Clock& clock, AwardPopup& award)
    : m_kit(kit), m_pictures(pictures), m_clock(clock), m_award(award), bg(screen["bg"]),
      m_awardOnButton(screen["stamp.sts7.imgplace"]), m_buttons(kit.stage.input(), kit.haptics),
      m_requests(kit.server, dialogs)
{
    const Clip stamp = screen["stamp"];
    // Slots are numbered from 1 as in the clip names, and must be appended in that order because
    // `slot(n)` reads index n - 1. Slot 3, for instance, joins `st3`, `stampover.st3` and `sts3`.
    for (int number = 1; number <= orderallstamp; ++number) {
        const Clip st = stamp[QString("st%1").arg(number)];
        const Clip overlay = stamp["stampover"][st.name()];
        const Clip sts = stamp[QString("sts%1").arg(number)];
        m_slots.append({st, st["cir"], overlay, overlay["imgplace"], sts, overlay.text("t")});
        m_buttons.add(sts, [this, number] { ORDERstampup(number); }, {.look = squeeze});
    }
}

void StampCard::build()
{
    orderresetstamp();
    ORDERStampSET();
    loadPictures();
}

void StampCard::clear()
{
    ordervar = {};
    orderresetstamp();
    slot(orderallstamp).overlay.show();
    m_pictures.empty(bg);
    m_pictures.empty(m_awardOnButton);
    for (const Slot& each : std::as_const(m_slots)) {
        m_pictures.empty(each.imgplace);
        each.text.setText({});
    }
}

bool StampCard::isCollectButton(const Clip& shape) const
{
    return std::ranges::any_of(m_slots, [&](const Slot& each) { return each.sts.contains(shape); });
}

void StampCard::orderresetstamp()
{
    m_buttons.clear();
    for (int number = 1; number <= orderallstamp; ++number) {
        slot(number).light(false);
        slot(number).sts.hide();
        // The award's overlay keeps its state here. `clear()` and `showCollected()` show it
        // themselves, and `ORDERStampSET()` sets it only once all six stamps are collected.
        if (number < orderallstamp)
            slot(number).overlay.hide();
    }
}

void StampCard::ORDERStampSET() const
{
    // With 2 collected, slots 1 and 2 are lit under their overlays, and slot 3 is lit without one,
    // with its button if `collectable`. Slots 4 to 7 are not touched, so they must have been reset
    // before. The `min` keeps a count of 7 or more within the row.
    const int next = ordervar.collected + 1;
    for (int number = 1; number <= std::min(next, orderallstamp); ++number) {
        slot(number).light(true);
        slot(number).overlay.setVisible(number < next);
        // There are texts for the six stamps only; for the award, index 6 is past the end and
        // `value()` gives an empty string.
        slot(number).text.setText(ordervar.texts.value(number - 1));
        slot(number).sts.setVisible(number == next && ordervar.collectable);
    }
}

void StampCard::loadPictures()
{
    const auto load = [this](const Clip& holder, const QString& path, const QRectF& place,
                             const QString& func = {}) {
        m_pictures.LoadIMG(holder, StampFolder, m_kit.server.url(path), place, func);
    };
    // The orders screen fits the background to the stage once it is in place.
    load(bg, ordervar.backgroundPicture, BackgroundPlace, "OrderBoxResize");
    for (int number = 1; number < orderallstamp; ++number)
        load(slot(number).imgplace, ordervar.stampPicture, StampPlace);
    load(slot(orderallstamp).imgplace, ordervar.awardPicture, AwardPlace);
    load(m_awardOnButton, ordervar.awardPicture, AwardPlace);
}

void StampCard::ORDERstampup(int number)
{
    slot(number).sts.hide();
    OrderStampSend();
    showCollected(number);
}

void StampCard::showCollected(int number)
{
    const Slot& collected = slot(number);
    // Collecting the award starts the card over: the stamps go dark and lose their overlays, and
    // the award's own overlay is shown after the reset.
    if (number == orderallstamp) {
        orderresetstamp();
    } else {
        const QDate today = m_clock.now().date();
        collected.text.setText(ZeroPad(today.day()) + '/' + ZeroPad(today.month()));
        collected.overlay.setScale(0.5);
        collected.overlay.animate({.scale = 1}, backOut(30));
    }
    collected.overlay.show();
    // The remainder wraps the row: after slot 3 comes 3 % 7 + 1 = 4, and after the award 7 % 7 + 1
    // = 1. Only the light changes; the button of that slot stays hidden until a build finds it
    // collectable.
    slot(number % orderallstamp + 1).light(true);
}

void StampCard::OrderStampSend()
{
    m_kit.network.RunLatest = "ORDERFILE";
    // The stamp shows at once, so the member waits for nothing; any reply is the server's word.
    m_requests.postCore({.shown = Requests::Shown::Nothing, .verdict = {}}, CoreMode::CollectStamp,
                        {}, [this](auto, const Form& reply) { orderstampsendcomplete(reply); });
}

void StampCard::orderstampsendcomplete(const Form& reply)
{
    // Goes out for any reply handled here, whether or not it brings an award.
    reported.notify();
    if (numberIn(reply["award"]) == 1)
        m_award.announce(m_kit.server.url(ordervar.awardPicture));
}

} // namespace tirvo
