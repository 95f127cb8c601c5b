/*
 * Lays out linked cards side by side with a dot for each page, and turns presses into taps or
 * swipes. A page number is the index of both a card in `cardplace` and a dot in `dotplace`, so the
 * two are filled together. `CARDdown` starts the drag and `CARDup` ends it: a short move goes to
 * `tap`, which opens or closes the card, and a longer one to `CARDresize`, which picks the page to
 * settle on. That page is kept in `nowon` and, for the host, in `dashsecard`.
 */
#include "leftover/DashBoxMain.h"

#include "core/ScreenKit.h"

#include <QVariant>

#include <algorithm>
#include <cmath>

namespace tirvo {
namespace {

constexpr int FieldsPerCard = 6;
constexpr int MostCards = 100;

constexpr double CardWidth = 845;
constexpr double CardPitch = 1019;
constexpr double CardsY = 408;
constexpr double DragSlack = 400;
constexpr double DotWidth = 17;
constexpr double DotPitch = 27;

// The frames of a card.
constexpr int Closed = 1;
constexpr int Opening = 2;
constexpr int Open = 30;
constexpr int Closing = 31;

constexpr int AddFace = 1; ///< a frame of a card's `inside`
constexpr int Plain = 1;   ///< a frame of a dot, and of the main card's mark
constexpr int Marked = 2;

// Linked cards are sent to frame `kind` + 1, so a kind of 1 or more tells a card from the adding
// slot.
bool offersToAdd(const Clip& card)
{
    return card.find("inside").frame() == AddFace;
}

} // namespace

QList<LinkedCard> LinkedCard::listIn(const QString& list)
{
    const Record f(list, separator::Item);
    QList<LinkedCard> cards;
    for (int i = 0; i + FieldsPerCard <= f.size() && cards.size() < MostCards; i += FieldsPerCard)
        cards.append({f[i], f[i + 1], f.wholeNumber(i + 2), f[i + 3], f[i + 4], f[i + 5]});
    return cards;
}

DashBoxMain::DashBoxMain(const ScreenKit& kit, FaceId& faceId, int& dashsecard)
    : LibraryView(kit.stage, "dashboxmain"), m_kit(kit), m_faceId(faceId), dashsecard(dashsecard),
      cardplace(view()["cardplace"]), dotplace(view()["dotplace"]), addinfo(view()["addinfo"]),
      l(view()["l"]), txt2(view().text("txt2")), m_buttons(kit.stage.input(), kit.haptics),
      m_swipe(kit.stage.input())
{
    addinfo.hide();
}

void DashBoxMain::INI(int type, const QString& list)
{
    VAL = LinkedCard::listIn(list);
    // The upper limit is the size, not one less, because the adding slot is a page too: three
    // cards have pages 0 to 3.
    nowon = std::clamp(dashsecard, 0, int(VAL.size()));
    if (VAL.isEmpty())
        addinfo.show();
    if (type != 1)
        return;

    CloseAllLight();
    // The swipe watch and the buttons let go before the clips they belong to are cleared.
    m_swipe.stop();
    m_buttons.clear();
    cardplace.clear();
    dotplace.clear();
    for (const LinkedCard& card : std::as_const(VAL))
        addCard(card);
    addPage();

    // With three cards the last page is 3, so the dots are 3 * 27 + 17 = 98 wide and x is 8.5 - 49
    // = -40.5.
    const double dotsWidth = lastPage() * DotPitch + DotWidth;
    dotplace.setX(VAL.isEmpty() ? 0 : DotWidth / 2 - std::floor(dotsWidth / 2));
    // A slide still running would otherwise move the row away from the place set next.
    cardplace.stopAnimation();
    cardplace.setX(-CardPitch * nowon);
    showPage();
}

Clip DashBoxMain::addPage()
{
    const int page = cardplace.childCount();
    const Clip dot = m_kit.stage.make("dot");
    dot.setX(DotPitch * page);
    dotplace.add(dot);

    Clip card = m_kit.stage.make("cardselect");
    card.setX(CardPitch * page);
    cardplace.add(card);
    const Clip cover = card["inside.cover"];
    cover.hide();
    card.stopsOn({Open});
    // Played from `Opening`, a card rests at `Open`. Played on from `Closing`, it comes round to
    // `Closed`, where the callback stops it and hides the cover.
    card.onFrame(Opening, [cover] { cover.show(); });
    card.onFrame(Closed, [card, cover] {
        card.stop();
        cover.hide();
    });
    for (const Clip& area : {card["inside.darea.0"], cover["darea"]})
        area.onPress([this, page](auto&) { CARDdown(page); });
    return card;
}

void DashBoxMain::addCard(const LinkedCard& card)
{
    using enum FaceId::FollowUp;
    // Asked before `addPage` adds to the count. The first card gets a mark in place of the fourth
    // button.
    const bool mainCard = cardplace.childCount() == 0;
    const Clip inside = addPage()["inside"];
    inside.gotoAndStop(card.kind + 1);
    inside.setProperty("cardVAL1", card.cardVAL1);
    inside.setProperty("cardVAL2", card.cardVAL2);
    inside.setProperty("cardVAL3", card.cardVAL3);

    addButton(inside["b1"], RemoveCard, card.user);
    addButton(inside["b2"], ShowWallet, card.user);
    addButton(inside["b3"], ThirdCardButton, card.user);
    if (mainCard)
        inside["mainsta"].gotoAndStop(Marked);
    else
        addButton(inside["b4"], FourthCardButton, card.user);
}

void DashBoxMain::addButton(const Clip& button, FaceId::FollowUp funcdo, const QString& user)
{
    m_buttons.add(button, [this, funcdo, user] { m_faceId.FACEID(funcdo, user); },
                  {.look = dimTo(0.1), .acts = ButtonManner::Acts::Anywhere});
}

void DashBoxMain::CARDdown(int page)
{
    // Three cards and the slot are 3 * 1019 + 845 = 3902 wide, so the drag runs from x -3502 to
    // 400, and the zero height keeps the row at one y.
    const double width = CardPitch * lastPage() + CardWidth;
    m_kit.haptics.Vibrate(Haptic::Selection);
    m_kit.touch.notePress();
    cardplace.stopAnimation();
    cardplace.startDrag({DragSlack - width, CardsY, width, 0});
    m_swipe.start([this, page](auto&) { CARDup(page); });
}

void DashBoxMain::CARDup(int itemse)
{
    // A move of exactly the limit is still a tap.
    if (std::abs(m_kit.touch.dx()) <= m_kit.metrics.CLICKLIMIT)
        return tap(itemse);
    CARDresize();
    m_kit.haptics.Vibrate(Haptic::Selection);
}

void DashBoxMain::tap(int page) const
{
    const Clip card = cardAt(page);
    cardplace.animate({.x = -CardPitch * page}, strongOut(30));
    if (offersToAdd(card)) {
        m_kit.haptics.Vibrate(Haptic::Impact);
        // A tap on the adding slot starts this operation instead of opening a card.
        m_kit.operations.run("callqr");
    } else if (card.frame() == Closed || card.frame() == Open) {
        // A card caught between its two resting frames is left to finish.
        card.gotoAndPlay(card.frame() == Closed ? Opening : Closing);
        m_kit.haptics.Vibrate(Haptic::Selection);
    }
}

void DashBoxMain::CARDresize()
{
    // Pages are counted in card widths, which overshoots far down the row: a swipe to the right
    // must still never lead to a later page.
    const double dx = m_kit.touch.dx();
    const double reach = -(cardplace.x() + dx) / CardWidth;
    // Swiping left with x at -1219 and dx at -200 gives 1419 / 845, about 1.68, rounded up to page
    // 2. Swiping right with x at -819 and dx at 200 gives about 0.73, rounded down to page 0.
    const int aim = dx > 0 ? std::min(int(std::floor(reach)), nowon) : int(std::ceil(reach));
    nowon = dashsecard = std::clamp(aim, 0, lastPage());
    // The row springs back when the aim lay beyond either end, or when there is only one page.
    const bool springs = nowon != aim || lastPage() == 0;
    cardplace.animate({.x = -CardPitch * nowon}, springs ? backOut(30) : strongOut(30));

    for (const Clip& card : cardplace.children()) {
        if (card.frame() == Open)
            card.gotoAndPlay(Closing);
    }
    showPage();
}

void DashBoxMain::showPage() const
{
    addinfo.setVisible(offersToAdd(cardAt(nowon)));
    // The adding slot has no entry in `VAL`, so `value` yields an empty caption there.
    txt2.setText(VAL.value(nowon).caption);
    const QList<Clip> dots = dotplace.children();
    for (int page = 0; page < dots.size(); ++page)
        dots[page].gotoAndStop(page == nowon ? Marked : Plain);
}

Clip DashBoxMain::cardAt(int page) const
{
    // A page out of range gives a default `Clip`.
    return cardplace.children().value(page);
}

int DashBoxMain::lastPage() const
{
    return cardplace.childCount() - 1;
}

} // namespace tirvo
