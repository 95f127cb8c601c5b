/*
 * Checks what the app posts to the registration endpoint, and what the reply leads to: the names
 * stored in the `pf` cache file, another request for the configuration, and picture downloads.
 * Each test sets the fake server's answers, starts the app as a member or a stranger, and reads
 * the recorded requests. Later registrations are set off with the app call `AccountUpdate`.
 */
#include "app/AppRoot.h"
#include "app/CoreRoom.h"
#include "support/AppTest.h"

namespace tirvo {
namespace {

constexpr char Registration[] = "APP_Reg.php";

class DeviceRegistrationTest : public AppTest
{
protected:
    Member& member() { return app().root().core().member; }

    static QString namesOf(const Form& form)
    {
        // Joined in the order of posting, so that one comparison checks which fields are there and
        // in what order.
        QStringList names;
        for (const Form::Field& field : form.fields())
            names += field.name;
        return names.join(u' ');
    }

    int downloadsOf(const QString& prefix) const
    {
        return int(server.downloads.filter("AppProfile/" + prefix).size());
    }
};

TEST_F(DeviceRegistrationTest, FollowsTheHandshakeAndStoresTheNames)
{
    server.answer(Registration, {{"haspf", "1"}});
    // Both names hold a character that must not reach the file as it is: `¦` separates the file's
    // fields. The stored line below has a space in place of each.
    startAsMember({{"displayname", "Ma¦li"}, {"displaymsg", "up→down"}});

    ASSERT_EQ(server.posted(Registration).size(), 1);
    const Form form = server.lastPosted(Registration);
    EXPECT_EQ(namesOf(form),
              "UID VER Dname Dbrand Dmanu Dtype Dmodel Dsku Dcountry Dlang Phone FBID Uname Ulname "
              "Uemail Token SCAN usern pwd lineuid linedisplay linemsg notitoken notitype "
              "socialimg");
    const Form expected{{"Phone", "0812345678"}, {"FBID", "-"},
                        {"Ulname", "Jaidee"},    {"Uemail", "mali@mail.test"},
                        {"Token", "token-1"},    {"usern", "mali"},
                        {"lineuid", "-"},        {"pwd", ""}};
    for (const auto& [name, value] : expected.fields())
        EXPECT_EQ(form[name], value) << name.toStdString();
    EXPECT_EQ(cacheFile("pf"), "mali¦Ma li¦up down¦0¦0");
    EXPECT_EQ(server.posted(0).size(), 1);

    app().call("AccountUpdate");
    const Form second = server.lastPosted(Registration);
    // Joined, the two are empty only if both are; in the first post each was a dash.
    EXPECT_EQ(second["FBID"] + second["lineuid"], "");
}

TEST_F(DeviceRegistrationTest, AsksForTheConfigurationAgainOnlyOnAFirstRun)
{
    startAsStranger();
    // A stranger's start registers nothing, so the post comes from the call below.
    EXPECT_TRUE(server.posted(Registration).isEmpty());
    server.answer(Registration, {{"haspf", "0"}});
    app().call("AccountUpdate");
    net();
    // The whole list is compared: mode 0 once at the start, once more after the registration, and
    // no other mode. The member in the test above asks for it only once.
    EXPECT_EQ(server.modes(), (QList{0, 0}));
    EXPECT_EQ(cacheFile("pf"), "¦¦¦0¦0");
}

TEST_F(DeviceRegistrationTest, OnlyAWholeFileReplacesTheNamesAndOnlyOffline)
{
    // With the reply held back, the start writes no `pf` file, and the files read below are those
    // the test puts there.
    server.hold(Registration);
    startAsMember();
    EXPECT_FALSE(cacheFile("pf"));
    // Each case gives the file's content, whether the phone is online, and the names expected
    // after a restart. Only the five-field file read offline wins; online, or with an empty or
    // two-field file, the member keeps the names she had.
    const std::tuple<QByteArray, bool, QString> cases[] = {
        {"may¦May¦Hi¦1¦2", false, "may May Hi"},
        {"may¦May¦Hi¦1¦2", true, "mali Mali Hello"},
        {"", false, "mali Mali Hello"},
        {"may¦Ma", false, "mali Mali Hello"}};
    for (const auto& [file, online, names] : cases) {
        phone().privateStorage.write("QV/Caches/pf.cache", file);
        restart({{"online", online}});
        EXPECT_EQ(member().USERN + ' ' + member().DISPLAYNAME + ' ' + member().DISPLAYMSG, names);
    }
}

TEST_F(DeviceRegistrationTest, ReloadsBothPicturesOnceWhenAskedTo)
{
    server.answer(Registration, {{"haspf", "1"}});
    startAsMember();
    EXPECT_EQ(downloadsOf("PB-"), 0);
    server.forgetRequests();

    app().call("AccountUpdate", {"1"});
    seconds(2.5);
    // Looking twice pins the order: after 2.5 seconds only the `PF-` picture has been fetched, and
    // by 9.5 seconds it has been fetched a second time and `PB-` once.
    EXPECT_EQ(downloadsOf("PF-"), 1);
    EXPECT_EQ(downloadsOf("PB-"), 0);
    seconds(7);
    EXPECT_EQ(downloadsOf("PF-"), 2);
    EXPECT_EQ(downloadsOf("PB-"), 1);
}

TEST_F(DeviceRegistrationTest, ASocialPictureIsPostedFirstAndThenLoaded)
{
    startAsMember();
    server.forgetRequests();
    server.answer(Registration, {{"haspf", "0"}});
    member().SOCIALIMG = "https://social.test/me.png";
    app().call("AccountUpdate");
    net();

    const QList<Form> posts = server.posted(Registration);
    // Stops the test here if a post is missing, since both are read by index below.
    ASSERT_EQ(posts.size(), 2);
    // The post that carries the picture's address is a shorter form, without the phone number,
    // real name, e-mail or token. The second post leaves `socialimg` empty.
    EXPECT_EQ(namesOf(posts[0]), "UID VER Dname Dbrand Dmanu Dtype Dmodel Dsku FBID usern lineuid "
                                 "Dcountry Dlang socialimg");
    EXPECT_EQ(posts[0]["socialimg"], "https://social.test/me.png");
    EXPECT_EQ(posts[1]["socialimg"], "");
    // Loaded once although the replies say `haspf` 0.
    EXPECT_EQ(downloadsOf("PF-"), 1);
}

} // namespace
} // namespace tirvo
