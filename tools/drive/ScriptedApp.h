#pragma once

#include "core/Settings.h"
#include "display/Stage.h"
#include "drive/ScriptError.h"
#include "drive/ScriptedPhone.h"

#include <QImage>
#include <QJsonObject>

namespace tirvo {

class AppRoot;
class UnseenWindow;

/// The whole app with no window, on a scripted phone and a clock that moves only when it is told
/// to. Each command of tirvo-drive is a method; one that can't be obeyed throws a `ScriptError`.
class ScriptedApp
{
public:
    struct View
    {
        bool visible = false; ///< with all its parents
        double x = 0, y = 0, alpha = 0;
        int frame = 0;
        QString text;
        QRectF rect; ///< in stage pixels
        int children = 0;
    };

    struct Events
    {
        QList<int> haptics;
        QStringList urls;
    };

    /// `networkBusy` tells `net` whether there are requests to wait for.
    ScriptedApp(Settings settings, Http& network, std::function<bool()> networkBusy);
    ~ScriptedApp();

    void device(const QJsonObject& keys);
    void start();
    void frames(qint64 count);
    /// Waits, with the clock still, for requests, picture work and whatever those start.
    void net(int mostMilliseconds = 1000);

    void tap(const QString& path);
    void tapText(const QString& text);
    void press(QPointF position);
    void move(QPointF position);
    void release(QPointF position);
    void pinch(double factor);
    void type(const QString& path, const QString& text);
    void key(const QString& name);

    View view(const QString& path);
    QStringList texts();
    QJsonValue field(const QString& name);
    Events events();
    QImage shot();

    std::optional<DialogRequest> dialog() const { return m_phone.dialogs.topmost(); }
    void choose(const QString& label) { m_phone.dialogs.choose(label); }
    void pickDate(QDate day) { m_phone.dialogs.pickDate(day); }
    /// Nothing cancels the scanner, the camera or the picker.
    void scan(const std::optional<QString>& code) { m_phone.scanner.answer(code); }
    void photo(const std::optional<QString>& file) { m_phone.photos.answer(file); }

    void call(const QString& name, const QStringList& arguments = {});

    ScriptedPhone& phone() { return m_phone; }
    Stage& stage() { return m_stage; }
    AppRoot& root();
    Clip clip(const QString& path);

private:
    void resize(QSize size);
    void takeEvents();
    void tapAt(QPointF position);

    Settings m_settings;
    std::function<bool()> m_networkBusy;
    Stage m_stage;
    std::unique_ptr<UnseenWindow> m_window;
    ScriptedPhone m_phone;
    std::unique_ptr<AppRoot> m_root;
};

} // namespace tirvo
