#pragma once

#include "core/Requests.h"

namespace tirvo {

class Dialogs;
class Form;
struct ScreenKit;

/// Turns points into a coupon: asks the member, then the server, and tells what came of it.
class Redeeming
{
public:
    Redeeming(const ScreenKit& kit, Dialogs& dialogs);

    void confirm(const QString& rewardId) const;

private:
    void COUPONREDEEMDO(const QString& id);
    void COUPONREDEEMcomplete(const Form& reply);
    void alert(const QString& titles, const QString& message) const;

    const ScreenKit& m_kit;
    Dialogs& m_dialogs;
    Requests m_requests;
};

} // namespace tirvo
