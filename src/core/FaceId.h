#pragma once

#include "device/Sensors.h"

namespace tirvo {

class Dialogs;
struct Language;
class Operations;

/// Has the phone's owner confirm, by face or finger, what exposes the wallet or logs them out.
class FaceId
{
public:
    enum class FollowUp {
        None = -1,
        RemoveCard = 1,
        ShowWallet = 2,
        ThirdCardButton = 3,
        FourthCardButton = 4,
        LogOut = 5,
    };

    FaceId(Biometrics& biometrics, Dialogs& dialogs, const Operations& operations,
           const Language& language)
        : m_biometrics(biometrics), m_dialogs(dialogs), m_operations(operations),
          m_language(language)
    {}

    /// The follow-up runs after a success, or at once on a phone without biometrics.
    void FACEID(FollowUp after, const QString& parameter = {});

private:
    void FACEIDFunc();
    void confirm(const QString& callbacks, const QString& title, const QString& message,
                 const QString& action);

    Biometrics& m_biometrics;
    Dialogs& m_dialogs;
    const Operations& m_operations;
    const Language& m_language;
    FollowUp FACEIDAfter = FollowUp::None;
    QString FACEIDPARA;
};

} // namespace tirvo
