#include "support/Printers.h"
#include "tour/Visit.h"

#include <QDirIterator>
#include <gmock/gmock.h>

namespace tirvo {
namespace {

constexpr char ReviewedReceipt[] = "SLIP000200200588";

/// What the first member gave the app or the app was told about her: her card's details as the shop
/// knew them and as she typed them, and the bill and cashier that she reviewed.
const QStringList HerValues{
    "0890001111",         "Kanya",        "Boonmee", "1000000000017",   "4 Lantern Lane", "kanyab",
    "kanya@mail.example", "000200200588", "20412",   "Slow at the till"};
/// The fields of her registration and her review, which nobody else's requests set.
const QStringList HerFields{"phone", "fn",  "ln",   "bd",  "g",    "mail", "usn",
                            "nid",   "adr", "bill", "cid", "star", "cm"};

/// Every file of the phone's private storage, by its path, with its content.
QMap<QString, QByteArray> storedFiles(const QString& home)
{
    QMap<QString, QByteArray> files;
    for (QDirIterator all(home, QDir::Files, QDirIterator::Subdirectories); all.hasNext();) {
        QFile file(all.next());
        if (file.open(QFile::ReadOnly))
            files[all.filePath()] = file.readAll();
    }
    return files;
}

void registerTheCard(Visit& visit)
{
    visit.app().type("card.reg.main.txt", "0890001111");
    visit.tap("card.reg.main.btn");
    visit.choose("Confirm");
    visit.app().type("card.reg.nameinfo.txt6", "KanyaB");
    visit.app().type("card.reg.nameinfo.txt7", "lantern44");
    visit.tap("card.reg.nameinfo.btn");
    visit.choose("Register");
    visit.choose("OK");
}

void reviewTheCashier(Visit& visit)
{
    visit.scan(ReviewedReceipt);
    visit.tap("pop.inside.st2.btn");
    visit.app().type("pop.inside.cm.txt", "Slow at the till");
    visit.tap("pop.inside.closebtn");
    visit.choose("OK");
}

/// Every menu screen, the side menu, the settings and the profile.
void visitEveryScreen(Visit& visit)
{
    for (int button = 1; button <= 10; ++button) {
        const QString name = 'm' + QString::number(button);
        if (visit.app().view(name).visible)
            visit.tap(name);
    }
    visit.tap("pf");
    visit.tap("mainmenu.menuitem.settings");
    visit.app().call("PROFILEINI");
    visit.wait();
}

TEST(OneMemberAfterAnother, TheNextMemberOnThePhoneSendsAndKeepsNothingOfTheLast)
{
    Visit visit;
    QList<std::pair<QString, Form>> posts;
    visit.shop().onPost = [&](const QString& url, const Form& post) { posts += {url, post}; };
    const auto modes = [&] {
        QList<int> sent;
        for (const auto& [url, post] : posts)
            sent += url.endsWith("App_Core.php") ? post["mode"].toInt() : -1;
        return sent;
    };

    visit.start({});
    visit.logIn("guest");
    registerTheCard(visit);
    reviewTheCashier(visit);
    ASSERT_THAT(modes(), testing::IsSupersetOf({1002, 1003, 2000, 2011}));
    visit.app().call("LOGOUT");
    visit.wait();

    posts.clear();
    visit.logIn("somchai");
    visitEveryScreen(visit);
    ASSERT_THAT(modes(), testing::IsSupersetOf({1001, 0, 3, 6, 8, 9, 11, 100, 999}));

    for (const auto& [url, post] : posts) {
        SCOPED_TRACE(qPrintable(url.section(u'/', -1) + ' ' + post["mode"]));
        for (const auto& [name, value] : post.fields()) {
            for (const QString& hers : HerValues)
                EXPECT_FALSE(value.contains(hers)) << qPrintable(name + '=' + value);
        }
        if (url.endsWith("App_Core.php")) {
            for (const QString& field : HerFields)
                EXPECT_FALSE(post.has(field)) << qPrintable(field);
        }
    }
    const auto files = storedFiles(visit.home());
    ASSERT_FALSE(files.isEmpty());
    for (const auto& [path, bytes] : files.asKeyValueRange()) {
        for (const QString& hers : HerValues)
            EXPECT_FALSE(bytes.contains(hers.toUtf8())) << qPrintable(path + ": " + hers);
    }
}

} // namespace
} // namespace tirvo
