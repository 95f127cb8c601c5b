#pragma once

#include "standin/Standin.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <httplib.h>

// Global because GoogleTest finds it through the namespace of QString.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace tirvo::standin {

/// A stand-in in a fresh folder, and a device that talks to it over a real socket.
class Served : public testing::Test
{
protected:
    Served() { restart(); }

    void restart(int daysLater = 0)
    {
        // The old server has to let go of the folder first; otherwise the start returns Busy and
        // std::get throws.
        server.reset();
        const auto clock = [daysLater] {
            return QDateTime({2030, 3, 5}, {10, 0}).addDays(daysLater);
        };
        server =
            std::get<std::unique_ptr<Standin>>(Standin::start({folder.path(), settings, 0, clock}));
    }

    httplib::Client client() const { return httplib::Client("127.0.0.1", server->port()); }

    Form post(const char* path, const Form& fields) const
    {
        const auto reply = client().Post(path, fields.encoded().toStdString(),
                                         "application/x-www-form-urlencoded");
        return Form::decode(QByteArray::fromStdString(reply ? reply->body : "no reply")).value();
    }

    Form core(int mode, const QString& value = {}, const Form& more = {}) const
    {
        Form fields{{"mode", number(mode)}, {"uid", device}, {"lang", "0"}, {"val", value}};
        fields.merge(more);
        return post("/App_Core.php", fields);
    }

    /// Empty unless the status is 200.
    QByteArray get(QString url) const
    {
        const auto reply = client().Get('/' + url.remove(server->baseUrl()).toStdString());
        return reply && reply->status == 200 ? QByteArray::fromStdString(reply->body) : "";
    }

    Form logIn(const QString& name, const QString& password = "tirvo123") const
    {
        return core(1001, name + u'|' + md5(password));
    }

    QString cardField(int place) const { return core(3)["cardinfo"].split(u'¦').value(place); }

    // Empty text still gives one record with one empty field, so [0] exists.
    static QList<QStringList> table(const QString& text, QChar rows = u'█', QChar fields = u'¦')
    {
        QList<QStringList> records;
        for (const QString& row : text.split(rows))
            records += row.split(fields);
        return records;
    }

    QTemporaryDir folder;
    // Read from an empty environment, so the machine's variables have no effect. device is built
    // from it and must come later.
    const Settings settings = std::get<Settings>(Settings::read(QProcessEnvironment()));
    QString device = settings.sandboxId;
    // Declared last, so it is destroyed before its folder.
    std::unique_ptr<Standin> server;
};

} // namespace tirvo::standin
