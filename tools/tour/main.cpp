// tirvo-gallery FOLDER [WIDTH HEIGHT]: writes a screenshot of every screen, panel and pop-up, in
// both themes and both languages. The phone is held upright.

#include "drive/Headless.h"
#include "tour/Tour.h"
#include "tour/Visit.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>

#include <cstdio>

using namespace tirvo;

namespace {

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
    const QJsonArray size{arguments.value(1, "1080").toInt(), arguments.value(2, "2160").toInt()};

    try {
        for (const QString theme : {"light", "dark"}) {
            for (const QString language : {"en", "th"})
                photograph(arguments[0], theme + u'-' + language,
                           {{"dark", theme == "dark"}, {"language", language}, {"size", size}});
        }
    } catch (const ScriptError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
