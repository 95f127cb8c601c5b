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

struct Shape
{
    QSize size;
    int dpi;
};

/// The usual phone; a small one, and a smaller; a foldable's inner screen; the usual one turned.
const QList<Shape> Shapes{{{1080, 2160}, 420},
                          {{720, 1280}, 320},
                          {{480, 854}, 240},
                          {{2208, 1768}, 373},
                          {{2160, 1080}, 420}};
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
    QList<std::pair<QDir, Shape>> phones;
    if (arguments.size() == 3)
        phones += {folder, {{arguments[1].toInt(), arguments[2].toInt()}, UsualDpi}};
    for (const Shape& shape : arguments.size() == 3 ? QList<Shape>() : Shapes) {
        const QString name = QString("%1x%2").arg(shape.size.width()).arg(shape.size.height());
        if (!folder.mkpath(name))
            return EXIT_FAILURE;
        phones += {folder.filePath(name), shape};
    }

    try {
        for (const auto& [place, shape] : phones) {
            for (const QString theme : {"light", "dark"}) {
                for (const QString language : {"en", "th"})
                    photograph(place, theme + u'-' + language,
                               {{"dark", theme == "dark"},
                                {"language", language},
                                {"size", QJsonArray{shape.size.width(), shape.size.height()}},
                                {"dpi", shape.dpi}});
            }
        }
    } catch (const ScriptError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
