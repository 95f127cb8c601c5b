#pragma once

#include "core/LoadCycle.h"
#include "core/PullToReload.h"
#include "core/RenewingQr.h"
#include "core/Scroller.h"

namespace tirvo {

/// The staff's screen: one button, which shows a QR code that is new every ten seconds.
class StaffScreen : public Screen
{
public:
    /// `fields` are the four fixed fields of the code.
    StaffScreen(const ScreenKit& kit, const Clip& view, const Clock& clock, PopupHost& popups,
                QStringList fields);

    void enter() override { STAFFINI(); }
    void leave() override { STAFFout(); }
    void layOut() override { STAFFresize(); }

private:
    void STAFFINI();
    void STAFFFILE();
    void STAFFonline();
    void STAFFRUN();
    void STAFFcreate();
    void STAFFdown(const Clip& control);
    void STAFFup();
    void STAFFresize();
    void STAFFout();
    void STAFFCLEARDARK() const { b.setAlpha(0); }
    void STAFFQRSHOW();

    PullRule pullRule() const;

    ScreenKit m_kit;
    PopupHost& m_popups;
    QStringList m_fields;
    Clip staff, b, staffseobj;
    LoadCycle m_load;
    Scroller m_scroller;
    PullToReload m_pull;
    RenewingQr m_qr;
    bool staffreload = false;
};

} // namespace tirvo
