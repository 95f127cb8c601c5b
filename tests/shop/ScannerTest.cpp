#include "ReceiptsTest.h"
#include "app/AppRoot.h"
#include "app/CoreRoom.h"

namespace tirvo {
namespace {

using ScannerTest = ReceiptsTest;

TEST_F(ScannerTest, TheFirstFourCharactersChooseTheRequestAndOnlyWebAddressesReachTheBrowser)
{
    const struct
    {
        QString code;
        int mode;
        QString val;
        QStringList browsed;
    } cases[] = {
        {"SLIP0001", 2000, "0001", {}},
        {"SLIP", 2000, "", {}},
        {"slip0001", 2001, "slip0001", {}},
        {"88", 2001, "88", {}},
        {"HTTP://a.test", 2001, "HTTP://a.test", {}},
        {"https://a.test/?x=1", 2002, "https://a.test/?x=1", {"https://a.test/?x=1"}},
        {"www.a.test", 2002, "www.a.test", {"https://www.a.test"}},
        {"http-app://pay/1", 2002, "http-app://pay/1", {}},
        {"httpd.conf", 2002, "httpd.conf", {}},
    };
    startAsMember();
    for (const auto& [code, mode, val, browsed] : cases) {
        SCOPED_TRACE(code.toStdString());
        server.forgetRequests();
        scan(code);
        ASSERT_EQ(server.modes(), QList<int>{mode});
        EXPECT_EQ(server.lastPosted(mode)["val"], val);
        EXPECT_EQ(app().events().urls, browsed);
    }
}

TEST_F(ScannerTest, StartsWithoutWaitingForTheCameraAccessAndSendsNothingWhenCancelled)
{
    startInThai();
    server.forgetRequests();
    phone().permissions.requests.clear();
    // The camera access is asked for but not granted, and the scanner must open all the same.
    phone().permissions.withheld = {"android.permission.CAMERA"};
    tap("qr");
    EXPECT_EQ(phone().permissions.requests.size(), 1);
    EXPECT_EQ(phone().scanner.look.cancelLabel, "ยกเลิก");
    app().scan(std::nullopt);
    settle();
    EXPECT_TRUE(server.posts.isEmpty());
}

TEST_F(ScannerTest, EachPhoneAndLanguageHasItsOverlay)
{
    // Apple at 1080 takes the plain overlay; a width of 768, or the other brand at 1080, takes the
    // _1024 one, and Thai appends th. Making the picture proves that the chosen name exists.
    const struct
    {
        QString brand, language;
        int width;
        QString overlay;
    } cases[] = {{"Apple", "en-US", 1080, "overlay"},
                 {"Apple", "th-TH", 1080, "overlayth"},
                 {"Apple", "en-US", 768, "overlay_1024"},
                 {"Generic", "th-TH", 1080, "overlay_1024th"}};
    startAsMember();
    for (const auto& [brand, language, width, overlay] : cases) {
        restart({{"brand", brand}, {"language", language}, {"size", QJsonArray{width, 2 * width}}});
        app().call("callqr");
        EXPECT_EQ(phone().scanner.look.overlay, overlay);
        EXPECT_GT(app().stage().make(overlay).height(), 0);
    }
}

TEST_F(ScannerTest, AnUnknownCodeGivesAnAlertAndAnUnusableReplyNothing)
{
    startAsMember();
    // An unknown type, no QR and an empty QR: haptic 1 from the scan is the sole effect. The
    // record "-1" further down adds the alert and haptic 2, and the screen stays at 3.
    for (const Form& reply : {Form{{"QR", "x"}, {"QRtype", "OTHER"}}, Form{{"QRtype", "SLIP"}},
                              Form{{"QR", ""}, {"QRtype", "BAR"}}}) {
        app().events();
        server.answer(2001, reply);
        scan("885");
        EXPECT_EQ(app().events().haptics, QList<int>{1});
        EXPECT_FALSE(app().dialog() || popon());
    }

    scanReceipt("-1");
    EXPECT_EQ(dialog().title, "Sorry! Unrecognised QR code.");
    EXPECT_EQ(app().events().haptics, (QList<int>{1, 2}));
    EXPECT_EQ(nowM(), 3);
}

TEST_F(ScannerTest, AReceiptsPushesGoOutInOrderAndInTheMembersLanguage)
{
    startInThai();
    app().root().core().member.cardNumber = "0899";
    // This reply has no val, and nothing goes out although v1 and v2 are there.
    scanReceipt(sampleReceipt(), {{"v1", "1>One"}, {"v2", "2>Two"}});
    EXPECT_TRUE(server.posted("App_PushList.php").isEmpty());

    // val goes first as mode 1, then the v fields by number, whatever their order in the reply;
    // the missing v3 is skipped. In "4>Four > three|" the first > alone parts number from text,
    // and the empty Thai half falls back to the first one.
    scanReceipt(sampleReceipt(),
                {{"v4", "4>Four > three|"}, {"val", "a|b"}, {"v1", "1>One|หนึ่ง"}, {"v2", "2>Two"}});
    const auto push = [](const QString& mode, const QString& val) {
        return Form{{"mem", "0899"}, {"mode", mode}, {"val", val}};
    };
    EXPECT_EQ(server.posted("App_PushList.php"),
              (QList{push("1", "a|b"), push("2", "1|หนึ่ง"), push("2", "2|Two"),
                     push("2", "4|Four > three")}));
}

TEST_F(ScannerTest, ThePushRegistrationNamesDeviceAndMemberWithAnEmptyToken)
{
    startAsMember();
    app().root().core().push.SAVENOTI();
    const Form posted = server.lastPosted("APP_Reg.php");
    QStringList names;
    for (const Form::Field& field : posted.fields())
        names += field.name;
    // Joining the names checks the set of fields and their order at once.
    EXPECT_EQ(names.join(' '), "UID VER Dname Dbrand Dmanu Dtype Dmodel Dsku FBID usern lineuid "
                               "Dcountry Dlang notitoken notitype socialimg");
    EXPECT_EQ((QStringList{posted["usern"], posted["notitoken"], posted["notitype"]}),
              (QStringList{"mali", "", "0"}));
}

} // namespace
} // namespace tirvo
