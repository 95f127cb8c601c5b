#include "core/Dialogs.h"

#include "core/Formats.h"
#include "core/Language.h"
#include "core/Operations.h"

namespace tirvo {
namespace {

using Kind = DialogRequest::Kind;
using Style = DialogRequest::Style;

Style styleOf(const QString& code, Kind kind)
{
    if (code == "2")
        return Style::Destructive;
    if (code == "1")
        return Style::Positive;
    return code == "-1" && kind == Kind::Option ? Style::Cancel : Style::Default;
}

std::optional<QDate> dateIn(const QString& text)
{
    const Record parts(text, u'-');
    const QDate date(parts.wholeNumber(0), parts.wholeNumber(1), parts.wholeNumber(2));
    return date.isValid() ? std::optional(date) : std::nullopt;
}

} // namespace

Dialogs::Dialogs(DialogService& service, Ticker& ticker, const Operations& operations,
                 const Language& language, bool YEARTHAI)
    : m_service(service), m_operations(operations), m_language(language), YEARTHAI(YEARTHAI),
      m_ticker(ticker)
{}

void Dialogs::DIALOG_SHOW(const QString& topic, const QString& body, const QString& close)
{
    open({Kind::Alert, topic, body, {{close, Style::Cancel}}}, {});
}

void Dialogs::DIALOG_ACTION(const QString& topic, const QString& body, const QString& close,
                            const QString& actionlist)
{
    openChoice({Kind::Sheet, topic, body}, actionlist, close);
}

void Dialogs::DIALOG_OPTION(const QString& topic, const QString& body, const QString& close,
                            const QString& actionlist)
{
    openChoice({Kind::Option, topic, body}, actionlist,
               close.isEmpty() ? std::nullopt : std::optional(close));
}

void Dialogs::DIALOG_DATETIME(const QString& topic, const QString& ok, const QString& close,
                              const QString& min, const QString& max, const QString& setlist)
{
    DialogRequest request{Kind::Date, topic, {}, {{ok, Style::Positive}, {close, Style::Cancel}}};
    DialogRequest::Calendar& calendar = request.calendar;
    calendar.earliest = dateIn(min);
    calendar.latest = dateIn(max);
    calendar.todayLabel = m_language.langshow("Today|วันนี้");
    if (const auto preset = dateIn(setlist)) {
        const Record parts(setlist, u'-');
        calendar.presetYear = preset->year() + (YEARTHAI ? BuddhistEra : 0);
        calendar.presetMonth = preset->month();
        calendar.presetDay = preset->day();
        calendar.time = QTime(parts.wholeNumber(3), parts.wholeNumber(4));
    }

    open(request, [this](const DialogAnswer& answer) {
        if (answer.date)
            run(DIALOG_FUNC, {answer.date->toString("yyyy-MM-dd H:m")});
    });
}

void Dialogs::DIALOG_SOON()
{
    DIALOG_SHOW(m_language.langshow("Coming soon|เร็ว ๆ นี้"),
                m_language.langshow("This feature is not available yet.|ฟีเจอร์นี้ยังไม่เปิดให้บริการ"),
                m_language.langshow("Close|ปิด"));
}

std::unique_ptr<NativeView> Dialogs::alert(const QString& topic, const QString& body,
                                           const QString& close, Action closed)
{
    return m_service.open({Kind::Alert, topic, body, {{close, Style::Cancel}}},
                          [closed = std::move(closed)](auto&) { fire(closed); });
}

Dialogs::ProgressKey Dialogs::DIALOG_LOADING()
{
    m_progress.push_back(++m_progressIssued);
    showNewestProgress();
    return m_progressIssued;
}

void Dialogs::DIALOG_UNLOADING(ProgressKey key)
{
    const auto found = std::ranges::find(m_progress, key);
    if (found == m_progress.end())
        return;
    const bool onShow = std::next(found) == m_progress.end();
    m_progress.erase(found);
    if (onShow)
        showNewestProgress();
}

void Dialogs::showNewestProgress()
{
    DIALOG_LOADINGVIEW.reset();
    if (m_progress.empty())
        return;
    DIALOG_LOADINGVIEW = m_service.open({.kind = Kind::Progress,
                                         .title = m_language.langshow("In progress|กำลังดำเนินการ"),
                                         .message = m_language.langshow("Please wait|กรุณารอสักครู่"),
                                         .cancelable = false},
                                        [](auto&) {});
}

std::unique_ptr<NativeView> Dialogs::noReplyAlert(Action closed)
{
    return closableAlert("No reply from the server|ไม่ได้รับการตอบกลับจากระบบ",
                         "Your request may still have gone through. Please check before you try "
                         "again.|คำขอของคุณอาจสำเร็จแล้ว กรุณาตรวจสอบก่อนลองใหม่อีกครั้ง",
                         std::move(closed));
}

std::unique_ptr<NativeView> Dialogs::notSentAlert(Action closed)
{
    return closableAlert("Not sent|ส่งไม่สำเร็จ",
                         "Nothing was sent. Please check your connection and try again.|"
                         "ยังไม่ได้ส่งคำขอ กรุณาตรวจสอบการเชื่อมต่อแล้วลองอีกครั้ง",
                         std::move(closed));
}

std::unique_ptr<NativeView> Dialogs::closableAlert(const QString& title, const QString& message,
                                                   Action closed)
{
    return alert(m_language.langshow(title), m_language.langshow(message),
                 m_language.langshow("Close|ปิด"), std::move(closed));
}

Dialogs::OpenDialogs::iterator Dialogs::open(const DialogRequest& request,
                                             std::function<void(const DialogAnswer&)> answered)
{
    const auto slot = m_open.emplace(m_open.end());
    *slot = m_service.open(request, [this, slot, answered](const DialogAnswer& answer) {
        fire(answered, answer);
        m_open.erase(slot);
    });
    return slot;
}

void Dialogs::openChoice(DialogRequest request, const QString& actionlist,
                         const std::optional<QString>& close)
{
    open(withChoices(std::move(request), actionlist, close),
         [this](const DialogAnswer& answer) { chosen(answer); });
}

std::unique_ptr<NativeView> Dialogs::question(const QString& topic, const QString& body,
                                              const QString& close, const QString& actionlist)
{
    const auto closing = close.isEmpty() ? std::nullopt : std::optional(close);
    return m_service.open(withChoices({Kind::Option, topic, body}, actionlist, closing),
                          [this](const DialogAnswer& answer) { chosen(answer); });
}

DialogRequest Dialogs::withChoices(DialogRequest request, const QString& actionlist,
                                   const std::optional<QString>& close)
{
    for (const QString& item : splitList(actionlist, separator::Field)) {
        const Record parts(item, separator::Pair);
        request.buttons.append({parts[0], styleOf(parts[1], request.kind)});
    }
    if (close)
        request.buttons.append({*close, Style::Cancel});
    request.cancelable = close.has_value();
    return request;
}

void Dialogs::chosen(const DialogAnswer& answer) const
{
    run(Record(DIALOG_FUNC)[answer.button - 1], {});
}

void Dialogs::run(const QString& entry, QStringList arguments) const
{
    const Record callback(entry, separator::Arrow);
    if (toNumber(callback[0]) != 0)
        arguments += callback[2];
    m_operations.run(callback[1], arguments);
}

} // namespace tirvo
