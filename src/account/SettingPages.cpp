/*
 * Fills three settings sub-pages from the member and slides them over the settings. The pages rest
 * to the side at ParkedX and are shown by moving to x 0, while a shadow sweeps across. Filling
 * doubles as clearing, since a blank member empties the same texts.
 */
#include "account/SettingPages.h"

#include "core/Formats.h"
#include "core/Language.h"
#include "core/Member.h"

namespace tirvo {
namespace {

constexpr int DetailCount = 11;
constexpr double ParkedX = 1020;
constexpr Motion Sliding = strongOut(40);

// Both languages in one "English|Thai" text, for langshow. A code other than 0 or 1 gives an empty
// text.
QString genderPair(const QString& GENDER)
{
    if (GENDER == "0")
        return "Female|หญิง";
    return GENDER == "1" ? "Male|ชาย" : "";
}

} // namespace

SettingPages::SettingPages(const Clip& setting, const Language& language)
    : personal(setting["personal"]), social(setting["social"]), theme(setting["theme"]),
      m_language(language), shadow(setting["shadow"]),
      m_facebook{social["b1"], social.text("t1")}, m_line{social["b2"], social.text("t2")}
{
    for (int number = 1; number <= DetailCount; ++number)
        m_details += personal.text(QString("t%1").arg(number));
    park();
}

void SettingPages::fill(const Member& member) const
{
    m_facebook.show(member.FBID, member.Fdisplay);
    m_line.show(member.LINEUID, member.Ldisplay);
    SettingPersonalShow(member);
}

void SettingPages::Link::show(const QString& id, const QString& shownName) const
{
    const bool linked = Member::isLinked(id);
    row.gotoAndStop(linked ? 2 : 1);
    name.setText(linked ? shownName : QString());
}

void SettingPages::SettingPersonalShow(const Member& member) const
{
    const QStringList details{member.Uname + u' ' + member.Ulname,
                              m_language.langshow(genderPair(member.GENDER)),
                              shortBirthday(member.BDAY),
                              member.Uemail,
                              member.Phone,
                              member.NID,
                              member.ADR};
    // There are seven details for eleven texts. Past the end of the list value() gives an empty
    // string, so t8 to t11 are blanked.
    for (int index = 0; index < DetailCount; ++index)
        m_details[index].setText(details.value(index));
}

void SettingPages::park() const
{
    shadow.hide();
    for (const Clip& page : all()) {
        // A slide still under way would carry the page off from where it is put.
        page.stopAnimation();
        page.setX(ParkedX);
    }
}

void SettingPages::SettingMenuIn(const Clip& page) const
{
    // This sends the wanted page out as well, so its own move to 0 has to come after. The shadow's
    // sweep is replaced likewise.
    SettingMenuOut();
    sweepShadow(1200, -1000);
    page.animate({.x = 0}, Sliding);
}

void SettingPages::SettingMenuOut() const
{
    sweepShadow(-500, 1200);
    for (const Clip& page : all())
        page.animate({.x = ParkedX}, Sliding);
}

void SettingPages::sweepShadow(double from, double to) const
{
    shadow.setX(from);
    shadow.show();
    shadow.animateOut({.x = to}, strongOut(60));
}

} // namespace tirvo
