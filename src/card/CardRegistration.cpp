#include "card/CardRegistration.h"

#include "core/Dialogs.h"
#include "core/Formats.h"
#include "core/Member.h"

#include <QVariant>

#include <algorithm>
#include <array>

namespace tirvo {
namespace {

constexpr double ParkedDetails = 1800;
/// The height of each step, drawn in full.
constexpr double StepHeight = 1490;
/// Kept clear above and below a step that has been fitted between the bars.
constexpr double Margin = 40;
/// A stage at least so wide, in design pixels, stands a step's parts side by side where it is too
/// low for them one above the other.
constexpr double WideEnough = 1880;
/// The first step's drawing: its top, its side in full and at the least.
constexpr double ArtTop = 290;
constexpr double FullArt = 440;
constexpr double LeastArt = 240;
/// Beside the drawing: the note, the field and the button, from the note's top.
constexpr double ColumnHeight = 552;
/// The tops of the second step's rows, from the step's top: five of answers and the button's, in
/// one column as drawn in full; or in two columns, the button's row ending the right one.
constexpr std::array<double, 6> OneColumn{304, 512, 720, 928, 1136, 1318};
constexpr std::array<double, 6> TwoColumns{304, 512, 720, 304, 512, 720};
constexpr double TwoColumnsHeight = 910;
/// Where even two columns are too high, the heading takes one line and the rows close up: the
/// first row's top under that heading, an answer's height, and the step less the two steps from
/// row to row, which shrink from the full one down to the least that keeps a caption clear of the
/// answer above it.
constexpr double CompactFirstRow = 168;
constexpr double AnswerHeight = 120;
constexpr double CompactFrame = CompactFirstRow + AnswerHeight + Margin;
constexpr double RowPitch = 208;
constexpr double LeastRowPitch = 188;

/// Where a step of that height stands in the room: where it is drawn, if it fits there; else
/// raised as far as it must, but no higher than the margin under the top bar.
double stepTop(double height, double roomTop, double roomBottom)
{
    return std::min(0.0, std::max(roomTop + Margin, roomBottom - Margin - height));
}

void setAll(const Clip& clip, std::initializer_list<std::pair<const char*, QVariant>> values)
{
    for (const auto& [name, value] : values)
        clip.setProperty(name, value);
}

/// The number is somebody else's already.
bool refused(const Form& reply)
{
    return reply["ret"] == "-1";
}

/// The account was created: any other `ret` says that the user name is taken.
bool accepted(const Form& reply)
{
    return toNumber(reply["ret"]) == 1;
}

} // namespace

CardRegistration::CardRegistration(const ScreenKit& kit, const Clip& view, Member& member,
                                   Dialogs& dialogs)
    : m_kit(kit), m_member(member), m_dialogs(dialogs), m_requests(kit.server, dialogs), reg(view),
      nameinfo(view["nameinfo"]), txt(view.field("main.txt")), m_details(kit, nameinfo, dialogs)
{
    m_phoneFit.height = m_detailsFit.height = StepHeight;
    hide();
    parkDetails();
    kit.operations.add("CARDREGDO", [this] { CARDREGDO(); });
    kit.operations.add("CARDREG2DO", [this] { CARDREG2DO(); });
    kit.server.visitBegun.add([this] { clear(); });
    member.signedUp.add([this] {
        clear();
        m_details.nid = m_member.NID;
    });
}

QList<CardControl> CardRegistration::controls()
{
    const QList<CardControl> own{
        {reg["main.btn"], [this] { CARDREGCHK(); }},
        {reg["main.btnbackmenu"], [this] { m_kit.operations.run("LOGOUT"); }},
        {nameinfo["btn"], [this] { CARDREG2CHK(); }},
        {reg["main.darea"]},
        {nameinfo["darea"]}};
    return own + m_details.choosers();
}

void CardRegistration::show()
{
    if (m_member.Phone.isEmpty()) {
        parkDetails();
    } else {
        m_details.prefill(m_member);
        nameinfo.setY(0);
        nameinfo.show();
    }
    reg.show();
}

void CardRegistration::dropFocus() const
{
    m_kit.stage.input().dropFocusIn(reg);
}

void CardRegistration::fitBetween(double top, double bottom)
{
    const Metrics& m = m_kit.metrics;
    const bool wideStage = m.W / m.MUL >= WideEnough;

    // The first step rises, then its drawing gives up height, and where even that is not enough
    // on a wide stage, the note, the field and the button stand beside the drawing.
    PhoneFit& phone = m_phoneFit;
    phone.top = stepTop(StepHeight, top, bottom);
    phone.room = bottom - Margin - phone.top;
    const double missing = std::max(0.0, StepHeight - phone.room);
    phone.wide = FullArt - missing < LeastArt && wideStage;
    phone.art = phone.wide ? std::min(FullArt, phone.room - ArtTop - Margin)
                           : std::max(LeastArt, FullArt - missing);
    phone.columnTop = (phone.room - ColumnHeight) / 2;
    const double lift = FullArt - phone.art;
    phone.height = phone.wide ? phone.room : StepHeight - lift;
    setAll(reg, {{"stepTop", phone.top},
                 {"stepHeight", phone.height},
                 {"wide", phone.wide},
                 {"art", phone.art},
                 {"lift", lift},
                 {"columnTop", phone.columnTop}});

    // The second step rises, and where it still does not rest whole on a wide stage, its answers
    // stand in two columns; where even those do not, its heading takes one line and its rows close
    // up as far as the room asks.
    const auto restsWhole = [&](double height) {
        return stepTop(height, top, bottom) + height + Margin <= bottom;
    };
    const bool twoColumns = wideStage && !restsWhole(StepHeight);
    const bool compact = twoColumns && !restsWhole(TwoColumnsHeight);
    std::array<double, 6> rows = twoColumns ? TwoColumns : OneColumn;
    m_detailsFit.height = twoColumns ? TwoColumnsHeight : StepHeight;
    if (compact) {
        const double room = bottom - Margin - std::min(0.0, top + Margin);
        const double pitch = std::clamp((room - CompactFrame) / 2, LeastRowPitch, RowPitch);
        for (int row = 0; row < 3; ++row)
            rows[row] = rows[row + 3] = CompactFirstRow + row * pitch;
        m_detailsFit.height = CompactFrame + 2 * pitch;
    }
    m_detailsFit.top = stepTop(m_detailsFit.height, top, bottom);
    setAll(reg, {{"detailsTop", m_detailsFit.top},
                 {"detailsHeight", m_detailsFit.height},
                 {"twoColumns", twoColumns},
                 {"compact", compact},
                 {"rows", QVariantList(rows.begin(), rows.end())}});
}

double CardRegistration::fittedBy() const
{
    // The second step covers the first once it is up.
    const StepFit& shown = nameinfo.visible() ? m_detailsFit : StepFit(m_phoneFit);
    return std::max(0.0, StepHeight - (shown.top + shown.height));
}

void CardRegistration::CARDREGCHK()
{
    const QString digits = phoneDigits(txt.text());
    txt.setText(digits);
    if (const auto refusal = refusalOfPhone(digits))
        return refuse(*refusal);
    confirm("CARDREGDO", "Confirm registration|ยืนยันหมายเลขโทรศัพท์มือถือนี้",
            "Please confirm your number is " + digits +
                " because it will not be able to be modified again in the future.|"
                "กรุณายืนยันว่าจะใช้หมายเลข " +
                digits + " หรือไม่? เพราะจะไม่สามารถแก้ไขได้อีก",
            "Confirm|ยืนยัน");
}

void CardRegistration::CARDREGDO()
{
    // The inputs are free again before a late reply comes, so each reply keeps what was sent. A
    // reply for a number that the member has replaced since says nothing.
    const QString phone = phoneDigits(txt.text());
    m_requests.postCore({.name = "phone", .settles = [](auto& reply) { return !refused(reply); }},
                        CoreMode::RegisterPhone, {m_kit.server.uid(), {"val", phone}},
                        [this, phone](auto, const Form& reply) { CARDREGcomplete(phone, reply); });
}

void CardRegistration::CARDREGcomplete(const QString& phone, const Form& reply)
{
    m_kit.network.NETUncheck();
    txt.setText({});
    if (refused(reply)) {
        return refuse({"Sorry, this number is already registered.|ขออภัย หมายเลขนี้ได้ลงทะเบียนแล้ว",
                       "Please input another mobile phone number|กรุณากรอกหมายเลขโทรศัพท์มือถืออื่น"});
    }

    m_member.Phone = phone;
    m_details.prefill(m_member);
    m_details.prefill(reply);
    nameinfo.show();
    nameinfo.animate({.y = 0}, strongOut(60));
}

void CardRegistration::CARDREG2CHK()
{
    if (const auto refusal = m_details.normalise().refusal())
        return refuse(*refusal);
    confirm("CARDREG2DO", "Confirm information|ยืนยันการข้อมูลทั้งหมดนี้", {}, "Register|ลงทะเบียน");
}

void CardRegistration::CARDREG2DO()
{
    Server& server = m_kit.server;
    const RegistrationDetails details = m_details.normalise();
    Form fields{server.uid(),
                {"phone", m_member.Phone},
                {"fn", details.firstName},
                {"ln", details.lastName},
                {"bd", details.bd},
                {"g", details.g},
                {"mail", details.email},
                {"usn", details.userName},
                {"pwd", details.password},
                {"pwdmd5", md5(details.password)}};
    for (const auto& [name, value] : {Form::Field{"nid", m_details.nid}, {"adr", m_details.adr}}) {
        if (!value.isEmpty())
            fields.set(name, value);
    }

    // Sent again after a give-up, it is the same request. Sent with other details, it takes the
    // older one's place, but the server may have made the account with that one already: its
    // acceptance still counts. Once one is accepted, the card is the member's, and what the server
    // says of the others is said.
    m_requests.postCore(
        {.name = "details",
         .replaced = Requests::Replaced::UnlessAccepted,
         .settles = [](auto& reply) { return accepted(reply); }},
        CoreMode::RegisterDetails, fields,
        [this, details](auto, const Form& reply) { CARDREGCOMPLETED(details, reply); });
    // No later request needs them, and the password, a national id and an address must not travel
    // with every post that follows.
    for (const Form::Field& field : fields.fields()) {
        if (field.name != server.uid().name)
            server.forget(field.name);
    }
}

void CardRegistration::CARDREGCOMPLETED(const RegistrationDetails& details, const Form& reply)
{
    m_kit.haptics.Vibrate(Haptic::Vibration);
    if (!accepted(reply)) {
        m_details.clearUserName();
        return refuse({"Duplicated account|บัญชีผู้ใช้งานซ้ำ",
                       "Please choose another username|กรุณาตั้งบัญชีผู้ใช้งานใหม่"});
    }

    adopt(details);
    m_details.clear();
    m_kit.network.NETUncheck();
    m_dialogs.DIALOG_SHOW(m_kit.language.langshow("Success!|ลงทะเบียนสำเร็จ!"),
                          m_kit.language.langshow("Welcome new Tirvo member|ยินดีต้อนรับสมาชิกใหม่"),
                          "OK");
    registered.notify();
}

void CardRegistration::confirm(const QString& operation, const QString& title,
                               const QString& message, const QString& option)
{
    const Language& language = m_kit.language;
    m_dialogs.DIALOG_FUNC = "0→" + operation + "¦";
    m_dialogs.DIALOG_OPTION(language.langshow(title), language.langshow(message),
                            language.langshow("Cancel|ยกเลิก"), language.langshow(option));
}

void CardRegistration::refuse(const Refusal& refusal)
{
    const Language& language = m_kit.language;
    m_dialogs.DIALOG_SHOW(language.langshow(refusal.title), language.langshow(refusal.message),
                          language.langshow("OK|ตกลง"));
}

void CardRegistration::adopt(const RegistrationDetails& details)
{
    m_member.USERN = details.userName;
    m_member.DISPLAYNAME = details.firstName + ' ' + details.lastName;
    m_member.PWD = details.password;
    m_member.Uname = details.firstName;
    m_member.Ulname = details.lastName;
    m_member.Uemail = details.email;
    m_member.GENDER = details.g;
    m_member.BDAY = details.bd;
    if (!m_details.adr.isEmpty())
        m_member.ADR = m_details.adr;
    if (!m_details.nid.isEmpty())
        m_member.NID = m_details.nid;
}

void CardRegistration::parkDetails() const
{
    nameinfo.stopAnimation();
    nameinfo.setY(ParkedDetails);
    // A tall stage reaches down to where it waits.
    nameinfo.hide();
}

void CardRegistration::clear()
{
    txt.setText({});
    m_details.clear();
}

} // namespace tirvo
