#pragma once

#include "device/NativeViews.h"
#include "display/Ticker.h"

#include <list>

namespace tirvo {

struct Language;
class Operations;

/// The phone's dialogs. Their texts arrive in the current language. A choice runs the operation
/// that `DIALOG_FUNC` names for its button.
class Dialogs
{
public:
    /// How long a wait for the server may block the shopper.
    static constexpr int PatienceMilliseconds = 30'000;

    Dialogs(DialogService& service, Ticker& ticker, const Operations& operations,
            const Language& language, bool YEARTHAI);

    void DIALOG_SHOW(const QString& topic, const QString& body, const QString& close);
    /// `actionlist` is "label|style" items joined by "¦"; style 2 is destructive, 1 positive.
    void DIALOG_ACTION(const QString& topic, const QString& body, const QString& close,
                       const QString& actionlist);
    /// With an empty `close` it cannot be left without a choice.
    void DIALOG_OPTION(const QString& topic, const QString& body, const QString& close,
                       const QString& actionlist);
    /// The date picker. The bounds and the preset are "" or "year-month-day-hour-minute"; the
    /// operation gets "yyyy-MM-dd H:m".
    void DIALOG_DATETIME(const QString& topic, const QString& ok, const QString& close,
                         const QString& min, const QString& max, const QString& setlist);
    void DIALOG_SOON();
    /// An alert that stays only while its owner keeps it. `closed` runs when the shopper closes it.
    [[nodiscard]] std::unique_ptr<NativeView> alert(const QString& topic, const QString& body,
                                                    const QString& close, Action closed);

    /// The one progress dialog. When patience runs out it gives way to `showNoReply`.
    void DIALOG_LOADING(const QString& topic, const QString& body);
    /// "In progress", "Please wait".
    void DIALOG_LOADING();
    /// Every reply ends its wait with it, so it also withdraws the no-reply alert: a reply that
    /// comes late has the last word.
    void DIALOG_UNLOADING();
    /// Says that the server did not answer, and that the request may have gone through all the
    /// same. One stands at a time.
    void showNoReply();
    /// A reply has come after all: the no-reply alert, while it stands, is closed.
    void withdrawNoReply();

    /// Entries joined by "¦", one for each button in order: "0→name" runs the operation as it is,
    /// "1→name→text" with that text. Set it right before opening a choice.
    QString DIALOG_FUNC;

private:
    using OpenDialogs = std::list<std::unique_ptr<NativeView>>;

    OpenDialogs::iterator open(const DialogRequest& request,
                               std::function<void(const DialogAnswer&)> answered);
    void openChoice(DialogRequest request, const QString& actionlist,
                    const std::optional<QString>& close);
    void run(const QString& entry, QStringList arguments) const;

    DialogService& m_service;
    const Operations& m_operations;
    const Language& m_language;
    bool YEARTHAI;
    OpenDialogs m_open;
    std::optional<OpenDialogs::iterator> m_noReply;
    std::unique_ptr<NativeView> DIALOG_LOADINGVIEW;
    Timer m_patience;
};

} // namespace tirvo
