#include "Served.h"

#include <QCoreApplication>

namespace tirvo::standin {
namespace {

using Accounts = Served;

// The first name holds ¦, the mark between fields in a reply. It comes back as "Da o", so it
// cannot shift the fields behind it.
Form details(const QString& phone, const QString& login)
{
    return {{"phone", phone}, {"fn", "Da¦o"},     {"ln", "ใจงาม"},
            {"usn", login},   {"pwd", "secret1"}, {"pwdmd5", md5("secret1")}};
}

TEST_F(Accounts, ADeviceIsKnownFromLoginToLogOut)
{
    device = "phone";
    EXPECT_EQ(logIn("somchai", "wrong")["ret"], "-1");
    EXPECT_EQ(core(0)["mlist"], "-1");
    EXPECT_FALSE(core(3).has("cardinfo"));

    EXPECT_EQ(logIn("somchai")["disname"], "Somchai Jaidee");
    EXPECT_EQ(core(0)["mlist"], "3¦11¦6¦8¦9¦999");
    EXPECT_EQ(core(3)["cardinfo"],
              "0812345678¦¦¦Somchai¦Jaidee¦3¦12480¦¦1520.50¦2030-05-13¦1250¦1");
    EXPECT_EQ(post("/APP_Reg.php", {{"UID", device}})["haspf"], "1");

    // 2003 logs the device out, and the restart shows that this is stored too.
    core(2003);
    restart();
    EXPECT_EQ(core(0)["mlist"], "-1");
}

TEST_F(Accounts, ASignUpRegistersAndLogsInAfterARestart)
{
    device = "new phone";
    // The first number belongs to a sample account and is refused. The free one opens an account
    // at once, still without a login name.
    EXPECT_EQ(core(1004, "0812345678|1")["ret"], "-1");
    EXPECT_EQ(core(1004, "0899999999|1")["ret"], "1");
    EXPECT_EQ(core(0)["phone"], "0899999999");
    EXPECT_EQ(core(0)["usern"], "");
    EXPECT_EQ(core(1001, "|")["ret"], "-1") << "an account without a name or password is closed";

    // The login name somchai is taken. The refusal leaves the new account as it was, so a second
    // try with dao succeeds.
    EXPECT_EQ(core(1003, {}, details("0899999999", "somchai"))["ret"], "-1");
    EXPECT_EQ(core(1003, {}, details("0899999999", "dao"))["ret"], "1");

    restart();
    device = "second phone";
    EXPECT_EQ(logIn("dao", "secret1")["ret"], "1");
    EXPECT_EQ(cardField(3), "Da o");
    EXPECT_EQ(cardField(4), "ใจงาม");
    EXPECT_EQ(core(8)["couponvar"], "-1");
}

TEST_F(Accounts, ThePhoneStepRefusesATakenNumberAndFillsInAKnownOne)
{
    logIn("guest");
    EXPECT_EQ(core(1002, "0812345678")["ret"], "-1");
    const Form known = core(1002, "0890001111");
    EXPECT_EQ(known["fn"], "Kanya");
    EXPECT_EQ(known["gender"], "1");
}

TEST_F(Accounts, ConsentIsRemembered)
{
    logIn("niran");
    EXPECT_EQ(core(0)["pdpa"], "0");
    core(2012);
    restart();
    EXPECT_EQ(core(0)["pdpa"], "1");
    EXPECT_TRUE(QString(get("pdpa.php?lang=1")).contains("ความยินยอม"));
    EXPECT_TRUE(get("pdpa.php?lang=0").contains("consent"));
}

TEST_F(Accounts, AnUnreadableStateIsPutAsideAndTheSamplesComeBack)
{
    QFile file(folder.filePath("state.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // JSON cut off in the middle cannot be parsed, so the next start puts the file aside under a
    // new name and begins from the samples.
    file.write("{\"members\": [");
    file.close();
    restart();
    EXPECT_EQ(cardField(3), "Somchai");
    EXPECT_EQ(QDir(folder.path()).entryList({"state.json.unreadable-*"}).size(), 1);
}

TEST_F(Accounts, OneStandInKeepsAFolderAtATime)
{
    device = "phone";
    logIn("somchai");
    const auto second = Standin::start({folder.path(), settings, 0});
    const auto* busy = std::get_if<Standin::Busy>(&second);
    ASSERT_TRUE(busy) << "a second stand-in keeps the folder too";
    EXPECT_EQ(busy->baseUrl, server->baseUrl());
    EXPECT_EQ(busy->process, QCoreApplication::applicationPid());
    EXPECT_EQ(core(0)["mlist"], "3¦11¦6¦8¦9¦999") << "the first one still knows the phone";

    // Once the first one has ended, the next one keeps the folder, and what it was told.
    restart();
    EXPECT_EQ(core(0)["mlist"], "3¦11¦6¦8¦9¦999");
}

TEST_F(Accounts, NoRequestBringsTheServerDown)
{
    for (const int mode : {-1, 1001, 1002, 1003, 1004, 2000, 2001, 2011, 6500, 8001}) {
        for (const QString& value :
             {QString(), QString("||||"), QString("!!#|1|1||1"), QString(20000, u'9')}) {
            // A mode answers in ret or in QR and the absent one reads as empty, so the joined text
            // is "-1" either way.
            const Form reply = core(mode, value);
            EXPECT_EQ(reply["ret"] + reply["QR"], "-1") << mode;
        }
    }
    EXPECT_EQ(client().Post("/App_Core.php", "<html>", "text/html")->status, 400);
    // Zoom 2 has 4 columns, 0 to 3, so a tile in column 4 does not exist. state.json does lie in
    // the folder but must not be served.
    for (const char* path :
         {"state.json", "../state.json", "Tiles/40/1/1.png", "Tiles/2/4/0.png", "Badges/999.png"})
        EXPECT_EQ(get(path), "") << path;
    const QTemporaryDir elsewhere;
    // A taken port gives a null pointer, not Busy; with Busy, std::get would throw.
    EXPECT_FALSE(std::get<std::unique_ptr<Standin>>(
        Standin::start({elsewhere.path(), settings, server->port()})))
        << "the port is taken";
    EXPECT_EQ(cardField(6), "12480");
}

} // namespace
} // namespace tirvo::standin
