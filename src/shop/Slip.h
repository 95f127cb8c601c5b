#pragma once

#include "core/Record.h"
#include "device/Form.h"

namespace tirvo {

/// The till receipt that a scan or an order last looked up.
struct Slip
{
    /// Whether the reply to a look-up says that the server has nothing for it.
    static bool refused(const Form& reply) { return numberIn(reply["QR"]) == -1; }

    QString RECEIPTval;
    // The bill and the employee that the review pop-up is about.
    QString SlipBILL;
    QString SlipCID;
};

} // namespace tirvo
