#include "core/Scrambler.h"
#include "core/Settings.h"
#include "support/Printers.h"
#include "tour/Visit.h"

#include <QJsonArray>
#include <QProcess>
#include <gmock/gmock.h>

// Photographs every code that a till reads, on phones of many shapes and in both themes, and has a
// reader that shares no code with the app read each photograph.

namespace tirvo {
namespace {

constexpr char Phone[] = "0812345678";

struct Shape
{
    const char* name;
    int width; ///< upright
    int height;
    int dpi;
    bool turned; ///< whether the codes are also read with the phone on its side
};

const Shape Shapes[] = {
    {"Tall", 1080, 2160, 420, true},  {"Hd", 720, 1280, 420, false},
    {"Small", 480, 854, 240, false},  {"Foldable", 1768, 2208, 420, true},
    {"Squat", 1080, 1300, 420, true},
};

void PrintTo(const Shape& shape, std::ostream* out)
{
    *out << shape.name << ' ' << shape.width << " x " << shape.height;
}

/// The reader's one answer; "" when it finds no code, or more than one.
QString readWithZbar(const QString& file)
{
    QProcess zbar;
    zbar.start("zbarimg", {"--quiet", "--nodbus", "--raw", file});
    if (!zbar.waitForFinished(30'000))
        return {};
    const QStringList lines =
        QString::fromUtf8(zbar.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    return lines.size() == 1 ? lines[0] : QString();
}

/// Whether the code's ground, its quiet zone included, lies wholly on the photograph and shows
/// white there all round: nothing covers or cuts its edges.
testing::AssertionResult clearAround(const QImage& shot, const QRectF& code)
{
    constexpr double Inset = 2;
    const QRect edges = code.adjusted(Inset, Inset, -Inset, -Inset).toRect();
    if (!shot.rect().contains(edges))
        return testing::AssertionFailure()
               << "the code " << testing::PrintToString(code) << " runs off the stage";
    const auto white = [&](int x, int y) { return qGray(shot.pixel(x, y)) > 220; };
    for (int x = edges.left(); x <= edges.right(); ++x) {
        if (!white(x, edges.top()) || !white(x, edges.bottom()))
            return testing::AssertionFailure()
                   << "the code " << testing::PrintToString(code) << " is covered at x " << x;
    }
    for (int y = edges.top(); y <= edges.bottom(); ++y) {
        if (!white(edges.left(), y) || !white(edges.right(), y))
            return testing::AssertionFailure()
                   << "the code " << testing::PrintToString(code) << " is covered at y " << y;
    }
    return testing::AssertionSuccess();
}

Scrambler scrambler()
{
    QProcessEnvironment environment;
    environment.insert("TIRVO_SERVER", "https://shop.test/");
    return Scrambler(std::get<Settings>(Settings::read(environment)).tables);
}

QString unscrambled(const QString& code, const QString& prefix, bool header)
{
    if (!code.startsWith(prefix))
        return {};
    const QString rest = code.mid(prefix.size());
    const Scrambler yes = scrambler();
    return (header ? yes.YDecodeHDR(rest) : yes.YDecode(rest)).value_or(QString());
}

QString staffPlainText(const QString& code)
{
    QByteArray reversed = QByteArray::fromBase64(code.toLatin1());
    std::reverse(reversed.begin(), reversed.end());
    return QString::fromUtf8(QByteArray::fromBase64(reversed));
}

class Codes : public testing::TestWithParam<std::tuple<Shape, bool>>
{
protected:
    Codes() : m_keys(keys()) {}

    static QJsonObject keys()
    {
        const auto [shape, dark] = GetParam();
        return {
            {"size", QJsonArray{shape.width, shape.height}}, {"dpi", shape.dpi}, {"dark", dark}};
    }

    static bool turned() { return std::get<0>(GetParam()).turned; }

    /// What the reader makes of the stage just now, where the code in that holder shows.
    QString read(Visit& visit, const QString& what, const QString& holder)
    {
        const QImage shot = visit.app().shot();
        EXPECT_TRUE(clearAround(shot, visit.app().view(holder).rect)) << qPrintable(what);
        const QString file = m_folder.filePath(what + ".png");
        EXPECT_TRUE(shot.save(file));
        return readWithZbar(file);
    }

    /// Reads the stage upright and, where the shape asks for it, on its side.
    template <typename Check>
    void readBothWays(Visit& visit, const QString& what, const QString& holder, Check check)
    {
        check(read(visit, what, holder), what);
        if (!turned())
            return;
        turn(visit);
        visit.wait(Ticker::FramesPerSecond); // the pay code comes with the next tick
        check(read(visit, what + "-turned", "rv.qrshow.qrplace"), what + " turned");
        turn(visit);
    }

    static void turn(Visit& visit)
    {
        const QSizeF size = visit.app().stage().size();
        visit.app().device({{"size", QJsonArray{size.height(), size.width()}}});
        visit.wait();
    }

    static QString now(Visit& visit, const QString& format)
    {
        return visit.app().phone().clock.now().toString(format);
    }

    QJsonObject m_keys;
    QTemporaryDir m_folder;
};

TEST_P(Codes, EveryCodeReadsFromAPhotographOfTheStage)
{
    Visit member(m_keys);
    member.start("somchai");
    readBothWays(member, "member", "card.card.qr.qrplace",
                 [](const QString& code, const QString& what) {
                     EXPECT_EQ(code, QString("M") + Phone) << qPrintable(what);
                 });

    member.tap("card.card.btn");
    readBothWays(member, "pay", "card.card.bg.black.qr.qrplace",
                 [&](const QString& code, const QString& what) {
                     const QString digits = unscrambled(code, "PAYS", true);
                     EXPECT_EQ(digits.left(4), now(member, "ddMM"))
                         << qPrintable(what + ": " + code);
                     EXPECT_EQ(digits.mid(10), QString(Phone)) << qPrintable(what + ": " + code);
                 });
    member.tap("card.card.bg.black.btnback");

    member.open(ScreenId::Coupons);
    member.tap("coupon.m2");
    member.tap("coupon.boxplace.0.btn");
    readBothWays(member, "coupon", "pop.inside.qrplace",
                 [&](const QString& code, const QString& what) {
                     EXPECT_THAT(unscrambled(code, "REDM", false).toStdString(),
                                 testing::HasSubstr((now(member, "HHmm") + "678").toStdString()))
                         << qPrintable(what + ": " + code);
                 });

    Visit staff(m_keys);
    staff.start("malee");
    staff.open(ScreenId::Staff);
    staff.tap("staff.b");
    readBothWays(
        staff, "staff", "pop.inside.qrplace", [&](const QString& code, const QString& what) {
            // The code is renewed within a second of each ten-second boundary.
            const qint64 slot = staff.app().phone().clock.now().toMSecsSinceEpoch() / 10'000;
            const QStringList fields = staffPlainText(code).split(u'|');
            ASSERT_GE(fields.size(), 2) << qPrintable(what + ": " + code);
            EXPECT_EQ(fields[0], "PS1") << qPrintable(what);
            EXPECT_THAT(fields[1].toLongLong(), testing::AnyOf(slot, slot - 1)) << qPrintable(what);
        });
}

INSTANTIATE_TEST_SUITE_P(Shapes, Codes,
                         testing::Combine(testing::ValuesIn(Shapes), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Dark" : "Light");
                         });

} // namespace
} // namespace tirvo
