#pragma once

#include <QString>

#include <optional>

namespace tirvo {

/// Why an entry is not accepted. Both texts are "English|Thai".
struct Refusal
{
    QString title;
    QString message;
};

/// The ASCII digits of what was typed.
QString phoneDigits(QString typed);
std::optional<Refusal> refusalOfPhone(const QString& digits);
bool isEmailAddress(const QString& text);

/// What the second step of the card registration asks for.
struct RegistrationDetails
{
    /// Without any white space, and with the user name in lower case.
    RegistrationDetails normalised() const;
    /// The first thing that is wrong with them.
    std::optional<Refusal> refusal() const;

    QString firstName, lastName;
    QString bd; ///< "YYYY-MM-DD"
    QString g;  ///< "0" female, "1" male
    QString email, userName, password;
};

} // namespace tirvo
