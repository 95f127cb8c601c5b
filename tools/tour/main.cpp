// tirvo-gallery FOLDER [WIDTH HEIGHT]: writes a screenshot of every screen, panel and pop-up, in
// both themes and both languages, on phones of every common shape, each in a folder of its own
// such as FOLDER/720x1280; or on a phone of that one size, into FOLDER itself.

#include "drive/Headless.h"
#include "tour/Tour.h"
#include "tour/Visit.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QSize>

#include <cstdio>

using namespace tirvo;

namespace {

constexpr int UsualDpi = 420;

void photograph(const QDir& folder, const QString& edition, const QJsonObject& phone)
{
    tour(phone, [&](Visit& visit, const QString& name) {
        const QString file = folder.filePath(name + u'.' + edition + ".png");
        if (!visit.app().shot().save(file))
            throw ScriptError("cannot write " + file);
        std::puts(qUtf8Printable(file));
    });
}

} // namespace

int main(int count, char* values[])
{
    goHeadless();
    const QGuiApplication application(count, values);
    const QStringList arguments = QGuiApplication::arguments().mid(1);
    if ((arguments.size() != 1 && arguments.size() != 3) || !QDir().mkpath(arguments[0])) {
        std::fputs("usage: tirvo-gallery FOLDER [WIDTH HEIGHT]\n", stderr);
        return EXIT_FAILURE;
    }
    const QDir folder(arguments[0]);
    QList<std::pair<QDir, PhoneShape>> phones;
    if (arguments.size() == 3)
        phones += {folder, {"", {arguments[1].toInt(), arguments[2].toInt()}, UsualDpi}};
    for (const PhoneShape& shape : arguments.size() == 3 ? QList<PhoneShape>() : galleryShapes()) {
        const QString name = QString("%1x%2").arg(shape.size.width()).arg(shape.size.height());
        if (!folder.mkpath(name))
            return EXIT_FAILURE;
        phones += {folder.filePath(name), shape};
    }

    try {
        for (const auto& [place, shape] : phones) {
            for (const QString theme : {"light", "dark"}) {
                for (const QString language : {"en", "th"}) {
                    QJsonObject keys = shape.deviceKeys();
                    keys.insert("dark", theme == "dark");
                    keys.insert("language", language);
                    photograph(place, theme + u'-' + language, keys);
                }
            }
        }
    } catch (const ScriptError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
