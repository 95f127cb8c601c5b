#pragma once

#include "device/System.h"
#include "display/Ticker.h"

namespace tirvo {

class PopupHost;

/// Shows a QR code that is good for a short while in the QR pop-up, and renews it as each while
/// begins, until the pop-up closes.
class RenewingQr
{
public:
    /// Each gives a text for the time it is handed.
    struct Recipe
    {
        std::function<QString(const QDateTime&)> period; ///< the code is renewed when this changes
        std::function<QString(const QDateTime&)> code;
        std::function<QString(const QDateTime&)> validity; ///< for the caption
    };

    RenewingQr(Ticker& ticker, const Clock& clock, PopupHost& popups);

    void show(Recipe recipe);

private:
    void check();

    const Clock& m_clock;
    PopupHost& m_popups;
    Timer m_checks;
    Recipe m_recipe;
    QString m_period;
};

} // namespace tirvo
