/*
 * Acts out a random shopper and a bad network on the scripted app. Each step draws one habit by
 * weight; some press on the stage, some deliver, reorder or lose the replies that the shop holds,
 * and some change the phone itself. The habits share one set of dice, so an extra draw anywhere
 * changes the rest of the run for a seed. m_touched tells the caller whether the step may have
 * sent something by touch, while m_lastTap and m_lastChoice let sendAgain repeat a request.
 * Whatever stands in front of the phone's storage must be detached before it is destroyed.
 */
#include "stress/Monkey.h"

#include "core/Dialogs.h"
#include "core/Patience.h"
#include "display/Text.h"
#include "standin/samples/Codes.h"
#include "support/FaultyStorage.h"
#include "support/Pictures.h"

#include <QFile>
#include <QJsonArray>
#include <QQuickItem>
#include <QRegularExpression>

namespace tirvo {
namespace {

/// The named items that are on display: most of what can be pressed is among them.
void collectNamed(QQuickItem* item, QList<QQuickItem*>& found)
{
    // An invisible item hides its children as well, so the whole branch is skipped.
    if (!item->isVisible())
        return;
    // An item without a width is left out itself, but its children are still looked at.
    if (!item->objectName().isEmpty() && item->width() > 0)
        found += item;
    for (QQuickItem* child : item->childItems())
        collectNamed(child, found);
}

/// Those of them that a press at their centre would reach.
QList<Clip> withinReach(Stage& stage)
{
    QList<QQuickItem*> named;
    collectNamed(stage.item(), named);
    QList<Clip> reachable;
    for (QQuickItem* item : std::as_const(named)) {
        const Clip clip = stage.clipOf(item);
        // The centre is taken in the item's own coordinates and then mapped, so it stays right for
        // an item that is scaled or moved.
        const QPointF centre = clip.toStage({item->width() / 2, item->height() / 2});
        // What a press would hit there must belong to the item itself, which leaves out items that
        // something else covers.
        if (QRectF({}, stage.size()).contains(centre) &&
            clip.contains(stage.input().shapeAt(centre)))
            reachable += clip;
    }
    return reachable;
}

} // namespace

Monkey::Monkey(Visit& visit, quint32 seed)
    : m_visit(visit), m_dice(seed), m_photo(visit.home() + "/photo.png")
{
    // The hook reads the flag at each post, so logOutOrIn can switch refusals on and off without
    // setting the hook again.
    visit.shop().refuses = [this](const Form& post) {
        return m_refusingLogOuts && post["mode"] == "2003";
    };
    QFile file(m_photo);
    if (file.open(QFile::WriteOnly))
        file.write(tinyPng(Qt::green, {40, 30}));
}

Monkey::~Monkey()
{
    // The phone holds a plain pointer to m_fullDisk, which is destroyed with the monkey, so the
    // link has to be cut first.
    app().phone().storage.forwardTo(nullptr);
}

void Monkey::step()
{
    // In thousandths.
    static constexpr Habit Habits[] = {
        {170, &Monkey::poke},      {130, &Monkey::pressOn},     {20, &Monkey::useTheMenu},
        {15, &Monkey::fumble},     {15, &Monkey::type},         {5, &Monkey::pinch},
        {293, &Monkey::wait},      {10, &Monkey::dawdle},       {8, &Monkey::outwait},
        {8, &Monkey::sendAgain},   {230, &Monkey::receive},     {40, &Monkey::receiveOutOfOrder},
        {6, &Monkey::loseReply},   {5, &Monkey::turn},          {10, &Monkey::tilt},
        {6, &Monkey::switchTheme}, {12, &Monkey::scan},         {1, &Monkey::openProfile},
        {5, &Monkey::logOutOrIn},  {2, &Monkey::fillTheDisk},   {2, &Monkey::putTheClockBack},
        {2, &Monkey::restart},     {3, &Monkey::closeThePanel}, {2, &Monkey::neverAnswer},
    };
    // Cleared first, because the habits only ever set it.
    m_touched = false;
    // The weights add up to 1000, so each roll from 0 to 999 finds a habit. A roll of 310 goes to
    // 140, then 10, then -10, and lands on useTheMenu. A new habit has to take its weight from the
    // others, or those at the end lose their turns.
    int roll = m_dice.below(1000);
    for (const auto& [weight, act] : Habits) {
        if ((roll -= weight) < 0)
            return (this->*act)();
    }
}

void Monkey::poke()
{
    m_touched = true;
    if (answerThePhone())
        return;
    if (m_dice.oneIn(5))
        drag();
    else
        tap();
}

QPointF Monkey::somewhere()
{
    Stage& stage = app().stage();
    // Three times in four it aims at an item within reach. Otherwise, or when nothing is within
    // reach, any point of the stage will do.
    if (!m_dice.oneIn(4)) {
        if (const QList<Clip> targets = withinReach(stage); !targets.isEmpty())
            return m_dice.pick(targets).stageRect().center();
    }
    // Drawn in a statement of its own, which fixes the order of the two draws and keeps a seed
    // repeatable.
    const double x = m_dice.between(0, stage.size().width());
    return {x, m_dice.between(0, stage.size().height())};
}

/// Deals with whatever the phone shows over the app, if it shows anything.
bool Monkey::answerThePhone()
{
    ScriptedPhone& phone = app().phone();
    if (const auto dialog = app().dialog()) {
        // A date dialog with a latest day gets that day; others get a random button, remembered
        // for sendAgain. A dialog that offers neither is left open but still counts as answered,
        // so that the caller does not press underneath it.
        if (dialog->kind == DialogRequest::Kind::Date && dialog->calendar.latest)
            app().pickDate(*dialog->calendar.latest);
        else if (!dialog->buttons.isEmpty())
            app().choose(m_lastChoice = m_dice.pick(dialog->buttons).label);
    } else if (phone.scanner.isOpen()) {
        app().scan(m_dice.pick(standin::sampleCodes()).text);
    } else if (phone.photos.open) {
        // One time in four the chosen photo is a file that the monkey never wrote.
        app().photo(m_dice.oneIn(4) ? m_visit.home() + "/missing.jpg" : m_photo);
    } else {
        return false;
    }
    return true;
}

void Monkey::tap()
{
    tapAt(somewhere());
}

void Monkey::tapAt(QPointF place)
{
    m_touched = true;
    // Only taps are remembered, not drags or fumbles, since sendAgain needs a place that it can
    // tap again.
    m_lastTap = place;
    app().press(place);
    app().release(place);
}

/// Taps one of these that is within reach, if any is.
void Monkey::tapOneOf(const QStringList& paths)
{
    // Gathers the places first and picks afterwards, so paths that are covered or off display do
    // not use up the turn.
    QList<QPointF> places;
    for (const QString& path : paths) {
        const Clip clip = app().stage().content().find(path);
        const QPointF centre = clip.stageRect().center();
        if (clip.displayed() && clip.contains(app().stage().input().shapeAt(centre)))
            places += centre;
    }
    if (!places.isEmpty())
        tapAt(m_dice.pick(places));
}

/// Chance alone would seldom get as far as an order, or out of a pop-up.
void Monkey::pressOn()
{
    // Set even if no path turns out to be within reach, so a touched step is one that may have
    // touched, not one that surely did.
    m_touched = true;
    if (answerThePhone())
        return;
    tapOneOf({"pop.inside.closebtn",
              "pop.inside.b3",
              "closebtn",
              "iconbasket",
              "cart.downsum.pay.b",
              "cart.boxplace.0.num.b",
              "cart.boxplace.0.num.b1",
              "ship.d2.btn",
              "ship.p1.btn",
              "ship.p2.btn",
              "ship.bbtn",
              "ship.bdbtn",
              "ship.downsum.pay.b",
              "order.stamp.sts3",
              "order.stamp.sts4",
              "order.stamp.sts5",
              "order.stamp.sts6",
              "order.stamp.sts7",
              "coupon.boxplace.0.btn",
              "mainmenu.menuitem.settings"});
}

void Monkey::useTheMenu()
{
    // The menu is left alone while a dialog is open. m_touched is then set by tapAt alone, when a
    // menu entry is really tapped.
    if (!app().dialog())
        tapOneOf({"m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8", "pf"});
}

void Monkey::drag()
{
    const QPointF from = somewhere();
    // Two drags in three are straight up or down; the third also goes sideways. The end may lie
    // outside the stage.
    const double dx = m_dice.oneIn(3) ? m_dice.between(-900, 900) : 0;
    const QPointF to = from + QPointF(dx, m_dice.between(-900, 900));
    app().press(from);
    // A move to the halfway point lets the app see a finger in motion, not just a press and a
    // release far apart.
    app().move((from + to) / 2);
    app().release(to);
}

/// Holds a finger down while time passes and replies arrive.
void Monkey::fumble()
{
    m_touched = true;
    const QPointF place = somewhere();
    // The screen may change between press and release, so the finger can come up over something
    // else even at the same place.
    app().press(place);
    wait();
    receive();
    app().release(m_dice.oneIn(2) ? place : somewhere());
}

void Monkey::type()
{
    static constexpr const char* Words[] = {"",      "0890001111", "somchai", "tirvo123", "a@b.co",
                                            "1.2.3", "<b>¦→█|",    "น้ำดื่ม",    "99999999"};
    for (const Clip& clip : withinReach(app().stage())) {
        // Each text input within reach is filled two times in three, so forms are also sent half
        // empty.
        if (clip.item()->inherits("QQuickTextInput") && !m_dice.oneIn(3)) {
            Field(clip).focus();
            Field(clip).setText(m_dice.pick(Words));
        }
    }
    // Neither typing nor Enter sets m_touched, so MonkeyTest accepts no order, stamp or redemption
    // from this step.
    if (m_dice.oneIn(4))
        app().key("Enter");
}

void Monkey::pinch()
{
    app().pinch(m_dice.between(0.2, 5));
}

void Monkey::wait()
{
    // Runs 1 to 70 frames. The replies that the shop holds stay there until one of the receiving
    // habits lets them go.
    app().frames(1 + m_dice.below(70));
    app().net();
}

void Monkey::dawdle()
{
    app().frames(m_dice.oneIn(5) ? 2000 : 320);
}

void Monkey::outwait()
{
    // So that what is tapped next starts a wait while this one's reply may still come.
    const auto dialog = app().dialog();
    // Turns the time limit into frames and adds one, so that the limit is passed and not just met.
    if (dialog && dialog->kind == DialogRequest::Kind::Progress)
        app().frames(Patience::Milliseconds * Ticker::FramesPerSecond / 1000 + 1);
}

/// Gives up on the wait on show and asks the same again, as a shopper on a slow network does, so
/// that the reply to the earlier request comes late: before the later one's, or after it.
void Monkey::sendAgain()
{
    using Kind = DialogRequest::Kind;
    const auto progress = app().dialog();
    // There must be a wait to give up on and a tap to repeat; m_lastTap is read below without
    // another check.
    if (!progress || progress->kind != Kind::Progress || !m_lastTap)
        return;
    const QString choice = m_lastChoice;
    outwait();
    // The alert that follows the wait would catch the repeated tap, so it is closed first.
    if (const auto alert = app().dialog(); alert && alert->kind == Kind::Alert)
        app().choose(alert->buttons.last().label);
    m_touched = true;
    tapAt(*m_lastTap);
    const auto question = app().dialog();
    // A tap may lead to a question before the request goes out. It gets the earlier answer again,
    // but only if it has a button with that label.
    if (question && question->kind != Kind::Progress &&
        std::ranges::find(question->buttons, choice, &DialogRequest::Button::label) !=
            question->buttons.end())
        app().choose(choice);
    // Both requests may be waiting now. Taking from the front keeps their order, while a random
    // pick can let the later reply overtake.
    if (m_dice.oneIn(2))
        receive();
    else
        receiveOutOfOrder();
}

void Monkey::receive()
{
    // Lets through up to 11 replies from the front, sometimes none, and stops early when nothing
    // waits.
    for (int count = m_dice.below(12); count > 0 && m_visit.shop().waiting() > 0; --count)
        m_visit.shop().deliver(0);
}

void Monkey::receiveOutOfOrder()
{
    if (m_visit.shop().waiting() > 0)
        m_visit.shop().deliver(m_dice.below(m_visit.shop().waiting()));
}

void Monkey::loseReply()
{
    if (m_visit.shop().waiting() > 0)
        m_visit.shop().lose(m_dice.below(m_visit.shop().waiting()));
}

void Monkey::turn()
{
    const QSize size = app().stage().size().toSize();
    // Sorting the sides first makes the result independent of how the phone is held now: 1080 by
    // 2160 becomes 2160 by 1080 one time in four and is upright otherwise.
    const int shorter = std::min(size.width(), size.height());
    const int longer = std::max(size.width(), size.height());
    app().device(
        {{"size", m_dice.oneIn(4) ? QJsonArray{longer, shorter} : QJsonArray{shorter, longer}}});
}

void Monkey::tilt()
{
    const double roll = m_dice.between(-90, 90);
    app().device({{"tilt", QJsonArray{roll, m_dice.between(-180, 180)}}});
}

void Monkey::switchTheme()
{
    app().device({{"dark", m_dice.oneIn(2)}});
}

void Monkey::scan()
{
    if (!app().dialog())
        tapOneOf({"qr"});
    // The scanner is answered in the same step, whether this tap opened it or it was open already.
    if (app().phone().scanner.isOpen())
        answerThePhone();
}

void Monkey::openProfile()
{
    // Calls the app directly, without a tap, and only while a member is logged in, which INI shows
    // by being 1.
    if (app().field("INI") == 1)
        app().call("PROFILEINI");
}

void Monkey::logOutOrIn()
{
    // One name is listed twice and so gets half of the log-ins.
    static constexpr const char* Members[] = {"somchai", "somchai", "malee", "guest"};
    // Drawn anew each time this habit comes up, also when nobody is logged out, so a refusal can
    // end or begin between two log-outs.
    m_refusingLogOuts = m_dice.oneIn(3);
    if (app().field("INI") == 1) {
        if (m_dice.oneIn(2))
            logOut();
        return;
    }
    try {
        // An open account panel would lie over the buttons that logging in needs.
        if (app().view("account").visible)
            m_visit.tap("account.inside.b2");
        m_visit.logIn(m_dice.pick(Members));
    } catch (const ScriptError&) {
        // Something lay over the welcome buttons. There will be another try.
    }
}

/// Now and then the phone stops the app on the way, at one of its writes or removals or just
/// after, and it is started again on what is left.
void Monkey::logOut()
{
    constexpr int Steps = 5;
    if (!m_dice.oneIn(3))
        return app().call("LOGOUT");
    // The phone that the full disk belongs to goes with the restart.
    app().phone().storage.forwardTo(nullptr);
    m_fullDisk.reset();
    // A local object that the phone points to. The restart below has to come before the end of
    // this method, because it puts another phone in place.
    FaultyStorage storage(app().phone().privateStorage);
    app().phone().storage.forwardTo(&storage);
    const int stop = 1 + m_dice.below(Steps);
    // The network goes down at the stop too, so nothing that would have followed can still reach
    // the server.
    storage.stopAt(stop, [this] { app().phone().system.online = false; });
    app().call("LOGOUT");
    m_visit.restart();
    // Only a stop at its first write, the note of the debt, leaves the member in: nothing else has
    // happened yet.
    EXPECT_TRUE(stop == 1 || app().field("INI") == 0) << "stopped at " << stop;
}

void Monkey::fillTheDisk()
{
    ScriptedPhone& phone = app().phone();
    // Works as a switch: the first call fills the disk, the next one makes room. The storage is
    // detached before it is freed.
    if (m_fullDisk) {
        phone.storage.forwardTo(nullptr);
        m_fullDisk.reset();
        return;
    }
    m_fullDisk = std::make_unique<FaultyStorage>(phone.privateStorage);
    // Writes fail from the very first one on; other operations are not named here.
    m_fullDisk->failFrom(1, FaultyStorage::Failing::Writes);
    phone.storage.forwardTo(m_fullDisk.get());
}

void Monkey::putTheClockBack()
{
    ScriptedClock& clock = app().phone().clock;
    // Goes back by at least a millisecond and by less than two minutes.
    clock.set(clock.now().addMSecs(-qint64(m_dice.between(1, 120'000))));
}

void Monkey::restart()
{
    // Same order as in fillTheDisk: detach, then free, and only then start again.
    app().phone().storage.forwardTo(nullptr);
    m_fullDisk.reset();
    m_visit.restart();
}

void Monkey::closeThePanel()
{
    m_touched = true;
    tapOneOf({"account.inside.b2"});
}

void Monkey::neverAnswer()
{
    while (m_visit.shop().waiting() > 0)
        m_visit.shop().lose(0);
}

testing::AssertionResult showsNoNonsense(ScriptedApp& app)
{
    // The word boundaries keep ordinary words from matching: "finance" contains "nan" but does not
    // count.
    static const QRegularExpression nonsense(R"(\b(nan|inf|infinity|undefined|null)\b)",
                                             QRegularExpression::CaseInsensitiveOption);
    const QStringList found = app.texts().filter(nonsense);
    // The offending texts go into the result, so a failed check says what was on the stage.
    return testing::AssertionResult(found.isEmpty()) << found.join(" | ").toStdString();
}

} // namespace tirvo
