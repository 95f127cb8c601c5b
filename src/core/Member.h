#pragma once

#include "device/Form.h"
#include "display/Listeners.h"

namespace tirvo {

/// What the server knows about the member.
struct MemberProfile
{
    QString Phone, NID, FBID, DISPLAYNAME, DISPLAYMSG, Uemail, USERN, LINEUID, Uname, Ulname;
    QString GENDER; ///< "0" female, "1" male
    QString BDAY;   ///< "YYYY-MM-DD"
    QString ADR, ADRP, ADRA, ADRT, ADRC;

    /// From the variables of a configuration reply.
    void take(const Form& reply);
    /// To and from the second half of "config.cache".
    QString stored() const;
    void restore(const QString& stored);

    /// Whether `FBID` or `LINEUID` names an account; the server may send "-" for none.
    static bool isLinked(const QString& id) { return !id.isEmpty() && id != "-"; }
};

/// The member who is signed in: the state that the features share.
struct Member : MemberProfile
{
    /// Forgets who the member was. The national id, gender, birthday and address stay until the
    /// next configuration reply replaces them.
    void CLEARINI();

    QString TOKEN, PWD, Ldisplay, Fdisplay, LINEDISPLAY, LINEMSG, SOCIALIMG;
    QString pfing = "0";
    QString pfer = "0";
    /// Asks the next reply to the device registration to fetch the configuration again.
    bool firstrun = false;

    // From the last build of the member card.
    QString cardNumber;
    int MEMBERLEVEL = 0;
    double MONEY = 0;

    /// A sign-up has been accepted for `Phone` and `NID`. Whatever a feature holds of a member
    /// goes at the end of their visit, `Server::visitBegun`.
    Listeners<> signedUp;
};

/// What the server allows in the shop.
struct ShopRules
{
    /// From the variables of a configuration reply; a rule that it lacks stays as it is.
    void take(const Form& reply);

    int MAXSELL = 50;
    int LIMITSTOCK = 20;
    QString CONFIGSHIP = "0|0|0";
    QString CONFIGPAY = "0|0|0";
    int STAFFID = 0;
};

} // namespace tirvo
