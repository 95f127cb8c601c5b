/*
 * Fills, tidies and clears the inputs of the details step. Birthday and gender are not typed: a
 * chooser opens a dialog whose answer comes back as a named operation, and the same two functions
 * take the values from a profile or a reply. They keep the raw value in bd or g for normalise()
 * and show a readable one in txt3 or txt4.
 */
#include "card/DetailsStep.h"

#include "core/Dialogs.h"
#include "core/Formats.h"
#include "core/Member.h"

namespace tirvo {
namespace {

// Shared by the chooser and the field, so that the choice reads the same in both.
constexpr char Female[] = "Female|หญิง";
constexpr char Male[] = "Male|ชาย";

} // namespace

DetailsStep::DetailsStep(const ScreenKit& kit, const Clip& view, Dialogs& dialogs)
    : m_language(kit.language), m_dialogs(dialogs), nameinfo(view), txt1(view.field("txt1")),
      txt2(view.field("txt2")), txt5(view.field("txt5")), txt6(view.field("txt6")),
      txt7(view.field("txt7")), txt3(view.text("txt3")), txt4(view.text("txt4"))
{
    txt7.setMasked(true);
    kit.operations.add("CARDREG2_DATE", [this](const QString& text) { CARDREG2_DATE(text); });
    kit.operations.add("CARDREG2_SEX", [this](const QString& code) { CARDREG2_SEX(code); });
}

QList<CardControl> DetailsStep::choosers()
{
    return {{nameinfo["btnset1.btn"], [this] { askBirthday(); }},
            {nameinfo["btnset2.btn"], [this] { askGender(); }}};
}

void DetailsStep::prefill(const MemberProfile& profile)
{
    txt1.setText(profile.Uname);
    txt2.setText(profile.Ulname);
    CARDREG2_DATE(profile.BDAY);
    // An empty code would be shown as Male, because CARDREG2_SEX tests only for 0.
    if (!profile.GENDER.isEmpty())
        CARDREG2_SEX(profile.GENDER);
    if (!profile.Uemail.isEmpty())
        txt5.setText(profile.Uemail);
    // An empty one is one that the record does not know: what a sign-up or the number's reply gave
    // stays, also when the card is built again before the member registers.
    if (!profile.NID.isEmpty())
        nid = profile.NID;
    if (!profile.ADR.isEmpty())
        adr = profile.ADR;
}

void DetailsStep::prefill(const Form& reply)
{
    for (const auto& [variable, input] : {std::pair{"fn", txt1}, {"ln", txt2}, {"email", txt5}}) {
        if (reply.has(variable))
            input.setText(reply[variable]);
    }
    CARDREG2_DATE(reply["bd"]);
    // This reply counts the genders the other way round.
    if (const QString gender = reply["gender"]; gender == "0" || gender == "1")
        CARDREG2_SEX(gender == "0" ? "1" : "0");
    if (reply.has("nid"))
        nid = reply["nid"];
    if (reply.has("addr"))
        adr = reply["addr"];
}

RegistrationDetails DetailsStep::normalise()
{
    const RegistrationDetails typed{txt1.text(), txt2.text(), bd,         g,
                                    txt5.text(), txt6.text(), txt7.text()};
    RegistrationDetails details = typed.normalised();
    // Puts the tidied text back, so that the inputs show what the caller is given.
    write(details);
    return details;
}

void DetailsStep::clear()
{
    // write() reaches only the typed inputs; the chosen values and their texts have to be emptied
    // separately.
    write({});
    txt3.setText({});
    txt4.setText({});
    for (QString* value : {&bd, &g, &nid, &adr})
        value->clear();
}

void DetailsStep::write(const RegistrationDetails& details) const
{
    txt1.setText(details.firstName);
    txt2.setText(details.lastName);
    txt5.setText(details.email);
    txt6.setText(details.userName);
    txt7.setText(details.password);
}

void DetailsStep::askBirthday()
{
    // Names the operation that takes the answer, so it is set before the dialog opens.
    m_dialogs.DIALOG_FUNC = "0→CARDREG2_DATE";
    m_dialogs.DIALOG_DATETIME({}, m_language.langshow("Select|เลือกวัน"),
                              m_language.langshow("Close|ปิด"), "1940-01-01-00-00",
                              "2019-01-01-00-00", "1993-07-23-00-00");
}

void DetailsStep::askGender()
{
    // Option 0 is passed on as code 0 and option 1 as code 1, so Female has to stay first in the
    // list below.
    m_dialogs.DIALOG_FUNC = "1→CARDREG2_SEX→0¦1→CARDREG2_SEX→1";
    m_dialogs.DIALOG_OPTION(m_language.langshow("Your gender|เพศของคุณ"), {}, {},
                            m_language.langshow(Female) + separator::Field +
                                m_language.langshow(Male));
}

void DetailsStep::CARDREG2_DATE(const QString& text)
{
    // Text that gives no readable date changes nothing, so an earlier birthday stays.
    const QString shown = shortBirthday(text);
    if (shown.isEmpty())
        return;
    // Keeps what stands before the first space: 1993-07-23 00:00 becomes 1993-07-23.
    bd = text.section(u' ', 0, 0);
    txt3.setText(shown);
}

void DetailsStep::CARDREG2_SEX(const QString& code)
{
    g = code;
    txt4.setText(m_language.langshow(code == "0" ? Female : Male));
}

} // namespace tirvo
