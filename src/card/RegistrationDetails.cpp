/*
 * Cleans and checks what is typed during registration. Failed checks come back as a Refusal with
 * the texts to show, and an empty optional means that the entry is accepted.
 */
#include "card/RegistrationDetails.h"

#include <QRegularExpression>

namespace tirvo {
namespace {

constexpr int ShortestPhone = 10;
constexpr int ShortestName = 2;
constexpr int ShortestPassword = 6;

QString withoutSpace(QString text)
{
    text.removeIf([](QChar c) { return c.isSpace(); });
    return text;
}

} // namespace

QString phoneDigits(QString typed)
{
    // Compares with ASCII digits because QChar::isDigit would also keep Thai ones. "081-234 5678"
    // becomes "0812345678", which has just the ten digits that refusalOfPhone asks for.
    typed.removeIf([](QChar c) { return c < u'0' || c > u'9'; });
    return typed;
}

std::optional<Refusal> refusalOfPhone(const QString& digits)
{
    if (digits.size() >= ShortestPhone)
        return std::nullopt;
    return Refusal{"Mobile phone number not correct|หมายเลขโทรศัพท์มือถือไม่ถูกต้อง",
                   "Please recheck your mobile phone number again|"
                   "กรุณากรอกหมายเลขโทรศัพท์มือถือใหม่อีกครั้ง"};
}

bool isEmailAddress(const QString& text)
{
    static const QString run = R"([^<>()\[\]\\.,;:\s@"]+)";
    static const QString local = run + R"((\.)" + run + R"()*|".+")";
    static const QString domain =
        R"(\[[0-9]{1,3}(\.[0-9]{1,3}){3}\]|([a-zA-Z0-9-]+\.)+[a-zA-Z]{2,})";
    // The brackets keep the alternatives inside each half from splitting the whole pattern, and
    // the anchoring rejects an address with other text around it.
    static const QRegularExpression address(
        QRegularExpression::anchoredPattern('(' + local + ")@(" + domain + ')'));
    return address.match(text).hasMatch();
}

RegistrationDetails RegistrationDetails::normalised() const
{
    // Inner spaces go too: the password "ab c" becomes "abc". refusal() strips nothing itself, so
    // spaces count towards its lengths unless this was called first.
    return {.firstName = withoutSpace(firstName),
            .lastName = withoutSpace(lastName),
            .bd = bd,
            .g = g,
            .email = withoutSpace(email),
            .userName = withoutSpace(userName.toLower()),
            .password = withoutSpace(password)};
}

std::optional<Refusal> RegistrationDetails::refusal() const
{
    // The order decides which text is shown when several checks fail. An empty email also fails
    // the format check, so the check for emptiness stands before it. Entries with one text leave
    // the message empty.
    const std::pair<bool, Refusal> checks[] = {
        {firstName.size() < ShortestName, {"Please input your name|กรุณากรอกชื่อของคุณ"}},
        {lastName.size() < ShortestName, {"Please input your surname|กรุณากรอกนามสกุลของคุณ"}},
        {bd.isEmpty(), {"Please input your birthday|กรุณากรอกวันเกิดของคุณ"}},
        {g.isEmpty(), {"Please input your gender|กรุณากรอกเพศของคุณ"}},
        {email.isEmpty(), {"Please input your Email|กรุณากรอกอีเมลของคุณ"}},
        {userName.isEmpty(), {"Please assign your username|กรุณาตั้งชื่อบัญชีผู้ใช้งาน"}},
        {password.isEmpty(), {"Please assign your password|กรุณาตั้งรหัสผ่าน"}},
        {!isEmailAddress(email),
         {"Email not correct|รูปแบบอีเมลไม่ถูกต้อง",
          "Please recheck your email again|กรุณากรอกอีเมลใหม่อีกครั้ง"}},
        {password.size() < ShortestPassword,
         {"Please set secure passwords|กรุณาตั้งรหัสผ่านที่ปลอดภัยกว่านี้"}},
    };
    for (const auto& [fails, refusal] : checks) {
        if (fails)
            return refusal;
    }
    return std::nullopt;
}

} // namespace tirvo
