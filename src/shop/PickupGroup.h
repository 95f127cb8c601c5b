#pragma once

#include "core/ScreenKit.h"
#include "display/Text.h"
#include "shop/TapList.h"

#include <QDate>

namespace tirvo {

class BranchPopup;
class Clock;
class Dialogs;
class Directions;
class Locator;
class PopupHost;

/// The checkout's two fields that ask where and when the order will be picked up.
class PickupGroup
{
public:
    PickupGroup(const ScreenKit& kit, const Clip& view, const Clock& clock, Dialogs& dialogs,
                Locator& locator, PopupHost& popups, const BranchPopup& chooser,
                const Directions& directions);

    /// Forgets the branch and the time.
    void reset();
    /// Whether the slot rule still offers the chosen time. When it has passed, it is forgotten and
    /// the member is asked for another.
    bool keepsItsTime();
    /// What a press on one of `buttons` begins; nothing while that button is off.
    std::optional<ListTap> tapOn(const Clip& button);
    QList<Clip> buttons() const { return {bbtn, mapbtn, bdbtn}; }

    const Clip grouppick;
    QString SHIPBBID;    ///< the branch; "" until one is chosen
    QString SHIPBDATEVD; ///< "yyyy-MM-dd HH:mm:ss"; "" until a time is chosen

    /// Whether the checkout is still there for a position or a branch list that took its time.
    std::function<bool()> wanted;
    Listeners<> changed;

private:
    void SHIPSHOWB();
    void SHIPSHOWBPOP(const Form& reply);
    void SHIPSHOWBPOPAFTER();

    void askForDay();
    void SHIPBDATEDO(const QString& vd);
    void SHIPBTIMEDO(const QString& vt);

    void forgetTime();
    void showChoices() const;

    ScreenKit m_kit;
    const Clock& m_clock;
    Dialogs& m_dialogs;
    Locator& m_locator;
    PopupHost& m_popups;
    const BranchPopup& m_chooser;
    const Directions& m_directions;

    Clip bbtn, mapbtn, bdbtn;
    Text btxt, bdtxt;
    QList<Clip> m_branchLights, m_mapLights, m_timeLights;

    QString SHIPBNAME, SHIPBLAT, SHIPBLONG;
    QDate SHIPBDATEVDTMP; ///< the day last taken from the picker
    QString SHIPBDATE;    ///< the time as it is shown
};

} // namespace tirvo
