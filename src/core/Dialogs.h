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
    /// `DIALOG_OPTION` for a question that something else may settle first: it stands only while
    /// its owner keeps it.
    [[nodiscard]] std::unique_ptr<NativeView> question(const QString& topic, const QString& body,
                                                       const QString& close,
                                                       const QString& actionlist);
    void DIALOG_SOON();
    /// An alert that stays only while its owner keeps it. `closed` runs when the shopper closes it.
    [[nodiscard]] std::unique_ptr<NativeView> alert(const QString& topic, const QString& body,
                                                    const QString& close, Action closed);

    // Every wait for the server is a request's own (see `Requests`), and shows through these.
    using ProgressKey = quint64;
    /// "In progress", "Please wait", until `DIALOG_UNLOADING` is given its key. The newest progress
    /// shows, and an older one shows again when the newer one closes.
    ProgressKey DIALOG_LOADING();
    void DIALOG_UNLOADING(ProgressKey key);
    /// Says that the server did not answer, and that the request may have gone through all the
    /// same. It stands while its owner keeps it.
    [[nodiscard]] std::unique_ptr<NativeView> noReplyAlert(Action closed);
    /// Says that nothing of the request went out, so that it can be sent again.
    [[nodiscard]] std::unique_ptr<NativeView> notSentAlert(Action closed);
    /// The clock that patience is counted on.
    Ticker& ticker() const { return m_ticker; }

    /// Entries joined by "¦", one for each button in order: "0→name" runs the operation as it is,
    /// "1→name→text" with that text. Set it right before opening a choice.
    QString DIALOG_FUNC;

private:
    using OpenDialogs = std::list<std::unique_ptr<NativeView>>;

    OpenDialogs::iterator open(const DialogRequest& request,
                               std::function<void(const DialogAnswer&)> answered);
    void openChoice(DialogRequest request, const QString& actionlist,
                    const std::optional<QString>& close);
    static DialogRequest withChoices(DialogRequest request, const QString& actionlist,
                                     const std::optional<QString>& close);
    /// Runs the entry of `DIALOG_FUNC` for the button chosen.
    void chosen(const DialogAnswer& answer) const;
    void run(const QString& entry, QStringList arguments) const;

    void showNewestProgress();
    /// An alert with a close button; texts are pairs of English and Thai.
    std::unique_ptr<NativeView> closableAlert(const QString& title, const QString& message,
                                              Action closed);

    DialogService& m_service;
    const Operations& m_operations;
    const Language& m_language;
    bool YEARTHAI;
    Ticker& m_ticker;
    OpenDialogs m_open;
    std::vector<ProgressKey> m_progress; ///< oldest first
    ProgressKey m_progressIssued = 0;
    /// Shows the newest of `m_progress`.
    std::unique_ptr<NativeView> DIALOG_LOADINGVIEW;
};

} // namespace tirvo
