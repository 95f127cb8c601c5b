#pragma once

#include "stress/Dice.h"
#include "support/FaultyStorage.h"
#include "tour/Visit.h"

#include <gtest/gtest.h>

namespace tirvo {

/// A shopper with no idea what they are doing, on a network that is no better.
class Monkey
{
public:
    Monkey(Visit& visit, quint32 seed);
    /// Leaves the phone with its own disk.
    ~Monkey();

    /// Does one thing of any kind.
    void step();
    /// Taps, drags or answers once, and leaves the phone and the network alone.
    void poke();
    /// Whether the last step was a finger's doing.
    bool touched() const { return m_touched; }

private:
    struct Habit
    {
        int weight;
        void (Monkey::*act)();
    };

    ScriptedApp& app() { return m_visit.app(); }
    QPointF somewhere();
    bool answerThePhone();

    void tapAt(QPointF place);
    void tapOneOf(const QStringList& paths);

    void tap();
    void pressOn();
    void useTheMenu();
    void drag();
    void fumble();
    void type();
    void pinch();
    void wait();
    void dawdle();
    /// Lets the progress on show give up.
    void outwait();
    void sendAgain();
    void receive();
    void receiveOutOfOrder();
    void loseReply();
    void turn();
    void tilt();
    void switchTheme();
    void scan();
    void openProfile();
    void logOutOrIn();
    void logOut();
    /// The disk fills up, or room is made again.
    void fillTheDisk();
    void putTheClockBack();
    /// The shopper closes the app and starts it again, whatever is on its way.
    void restart();
    /// Closes the account panel, perhaps while its log-in waits.
    void closeThePanel();
    /// The server answers nothing that waits, ever.
    void neverAnswer();

    Visit& m_visit;
    Dice m_dice;
    QString m_photo;
    bool m_touched = false;
    std::optional<QPointF> m_lastTap;
    QString m_lastChoice;
    /// Whether the server refuses log-outs for the time being.
    bool m_refusingLogOuts = false;
    /// In front of the phone's folder while the disk is full.
    std::unique_ptr<FaultyStorage> m_fullDisk;
};

/// No text on the stage betrays a failed sum or a missing value.
testing::AssertionResult showsNoNonsense(ScriptedApp& app);

} // namespace tirvo
