/*
 * Tests the row views of the leftover school screens: their icons and portraits, the tray that
 * slides out of a row, and the class list that is built from such rows. Pictures come from the
 * test server and are kept as files in the phone's documents, so the tests count downloads and
 * look for files to tell one source from the other. The class list is given its roll as one
 * string, and shares the chosen day, the press handler and the classroom view with its host.
 */
#include "HostTest.h"
#include "display/Text.h"
#include "leftover/ClassListBox.h"

namespace tirvo {
namespace {

class SchoolListTest : public HostTest
{
protected:
    SchoolItem& make(const SchoolItem::Kind& kind)
    {
        // A list keeps its elements in place as it grows, so the references handed out earlier in
        // a test stay valid.
        SchoolItem& item = m_items.emplace_back(stage(), pictures, kind);
        host.add(item.view());
        return item;
    }

    bool stored(const QString& file)
    {
        return phone().documents.read("QV/CachesImg/" + file).has_value();
    }

    // Every item made here is given this object. It is declared before the items and so is
    // destroyed after them.
    SchoolPictures pictures{phone().documents, phone().clock, core().server, stage().worker(),
                            core().operations};

private:
    std::list<SchoolItem> m_items;
};

TEST_F(SchoolListTest, EachIconIsDownloadedOnceIntoTheDocumentsFolder)
{
    const struct
    {
        const SchoolItem::Kind& kind;
        QString id, url, file;
        QSizeF size;
    } cases[] = {
        {SchoolItem::cardboxin, "1", "AppIcon/PC1.jpg", "Icon/PC1.img", {80, 80}},
        {SchoolItem::habitbox, "2", "AppIcon/HB2.png", "Icon/HB2.img", {80, 80}},
        {SchoolItem::habitselectbox, "3", "AppIcon/HBPB3.png", "Icon/HBPB3.img", {744, 98}},
        {SchoolItem::pophabitbox, "4", "AppIcon/HBPB4.png", "Icon/HBPB4.img", {744, 98}}};
    // The last two kinds share the HBPB prefix, so they need different ids: with the same one, the
    // file stored for the first would serve the second without a download.
    for (const auto& [kind, id, url, file, size] : cases) {
        SCOPED_TRACE(kind.view);
        server.serve(url, tinyPng());
        const SchoolItem& item = make(kind);
        // Letting the network finish after each call means the file is stored before the next one
        // asks, so calls two and three must find it there.
        for (int call = 0; call < 3; ++call) {
            item.ShowIcon(id);
            net();
        }
        EXPECT_EQ(server.downloads.count(url), 1);
        EXPECT_TRUE(stored(file));
        EXPECT_EQ(item.view()["imgplace"].bounds().size(), size);
        EXPECT_EQ(item.view()["imgplace"].childCount(), 2);
    }
}

TEST_F(SchoolListTest, TheSecondBannerReadsTheFileButNeverWritesIt)
{
    server.serve("AppIcon/HBPB7.png", tinyPng());
    const SchoolItem& item = make(SchoolItem::habitselectbox);
    item.ShowIcon2("7");
    net();
    EXPECT_EQ(view("host.imgplace2").children, 1);
    EXPECT_FALSE(stored("Icon/HBPB7.img"));

    item.ShowIcon("7");
    net();
    item.ShowIcon2("7");
    net();
    // The first banner call left no file, so ShowIcon had to download the picture again and stored
    // it. The last call then read that file, which keeps the total at two.
    EXPECT_EQ(server.downloads.size(), 2);
}

TEST_F(SchoolListTest, AnIconForAKindWithNoPlaceForItIsLeftOut)
{
    for (const auto& kind :
         {SchoolItem::crlistbox, SchoolItem::popuserbox, SchoolItem::userselectbox}) {
        const SchoolItem& item = make(kind);
        item.ShowIcon("1");
        item.ShowIcon2("1");
    }
    // These have an icon, but no second place for it.
    for (const auto& kind : {SchoolItem::cardboxin, SchoolItem::habitbox, SchoolItem::pophabitbox,
                             SchoolItem::pophabitboxsum})
        make(kind).ShowIcon2("1");
    // Run once for both groups, so that any request still on its way would be counted below.
    net();
    EXPECT_TRUE(server.downloads.isEmpty());
}

TEST_F(SchoolListTest, APortraitWaitsWithItsIndicatorAndOutlastsAFailure)
{
    server.serve("stdPic/s1.jpg", tinyPng());
    for (const auto& kind : {SchoolItem::crlistbox, SchoolItem::habitbox, SchoolItem::popuserbox,
                             SchoolItem::pophabitboxsum, SchoolItem::userselectbox}) {
        SCOPED_TRACE(kind.view);
        // Each kind gets a fresh item, but the stored portrait is shared: only the first kind
        // downloads s1, and the other four read its file.
        const SchoolItem& item = make(kind);
        const Clip pf = item.view()["pf"];
        for (const char* user : {"s1", "missing"}) {
            // On the second pass this also checks that the indicator went away once s1 had
            // arrived; the check after the loop does the same for the missing portrait.
            EXPECT_FALSE(pf["loadshow"].visible());
            item.PFLoad(user);
            EXPECT_TRUE(pf["loadshow"].visible());
            net();
            EXPECT_EQ(pf["imgplace"].bounds().size(), QSizeF(110, 141));
        }
        EXPECT_FALSE(pf["loadshow"].visible());
    }
    EXPECT_TRUE(stored("stdPic/s1.img"));
    EXPECT_EQ(server.downloads.count("stdPic/s1.jpg"), 1);
}

TEST_F(SchoolListTest, AnIdThatLeadsToAnotherFolderIsShownButNamesNoFile)
{
    // Put into a file name, each of these would point to another folder: "../x" would turn stdPic/
    // into stdPic/../x. The pictures are served all the same, so that showing them can be checked
    // apart from storing them.
    for (const QString id : {"../x", "a/b", "a\\b", ".."}) {
        server.serve("stdPic/" + id + ".jpg", tinyPng());
        server.serve("AppIcon/HB" + id + ".png", tinyPng());
        const SchoolItem& item = make(SchoolItem::habitbox);
        item.PFLoad(id);
        item.ShowIcon(id);
        net();
        EXPECT_EQ(item.view()["pf.imgplace"].childCount(), 1);
        EXPECT_EQ(item.view()["imgplace"].childCount(), 1);
    }
    // Asks about the whole folder, since a file stored under some altered name would escape a
    // check of single names.
    EXPECT_FALSE(phone().documents.modified("QV"));
}

TEST_F(SchoolListTest, ATrayStopsOpenUnlessItIsToldToClose)
{
    SchoolItem& item = make(SchoolItem::popuserbox);
    const Clip tray = item.view()["addon"];
    // Plays the tray from where it stands and gives the frame on which it comes to rest.
    const auto playedTo = [&] {
        tray.play();
        settle();
        return tray.frame();
    };
    EXPECT_EQ(playedTo(), 34);
    EXPECT_TRUE(onStage("host.delbtn"));
    EXPECT_EQ(playedTo(), 1);
    EXPECT_FALSE(onStage("host.delbtn"));
    // The flag holds for one run: the tray passes its open stop at 34 and ends on 1, and the play
    // after that stops at 34 again.
    item.addon->cmd = true;
    EXPECT_EQ(playedTo(), 1);
    EXPECT_EQ(playedTo(), 34);
}

class ClassListTest : public SchoolListTest
{
protected:
    ClassListTest() { host.add(list.view()); }

    // Stands in for the host's classroom view, with the one named child whose height the list
    // sets.
    Clip makeClassroom()
    {
        Clip room = stage().makeHolder();
        const Clip mask = stage().make("RowPlate");
        mask.setName("maskbox");
        room.add(mask);
        return room;
    }

    // The status frame of each row's portrait, from the top row down.
    QList<int> badges()
    {
        QList<int> frames;
        for (const Clip& row : list.view()["boxplace"].children())
            frames += row["pf.sta"].frame();
        return frames;
    }

    // Rows end with "|" and their fields with "]"; the seventh field holds the day records, parted
    // by "*", each a date and a status. The second row has two records for 1 March and one with a
    // short month, and the last record of the third has no status.
    const QString roll = "s1]Anan]Nan]Room]07:45]4/2]2027-03-01______0*2027-03-02______1|"
                         "s2]Pim]]]]]2027-03-01______1*2027-03-01______3*2027-3-02______2|"
                         "s3]Niran]]]]]2027-03-01______3*2027-03-02";
    QString CRinval;
    QStringList pressed;
    Clip classroom = makeClassroom();
    // Declared last because it is built from the three members above: it writes the day into
    // CRinval, reports presses into pressed and resizes the classroom's mask.
    ClassListBox list{
        stage(),
        pictures,
        phone().clock,
        {CRinval, [this](auto& event) { pressed += event.current.name(); }, classroom}};
};

TEST_F(ClassListTest, BuildsTodaysRoll)
{
    // A roll that the next one must replace: the three badges counted below leave no room for its
    // row.
    list.INI("old]Row");
    list.INI(roll);

    EXPECT_EQ(CRinval, "2027-03-01");
    EXPECT_EQ(text("host.t1"), "01 March 2027");
    EXPECT_EQ(text("host.t2"), "01 มีนาคม 2027");
    QStringList texts;
    for (const char* name : {"t1", "t2", "t3", "t4", "t5"})
        texts += list.view()["boxplace.0"].text(name).text();
    // The labels don't follow the order of the fields: the name comes before the id, and t5 joins
    // the fourth and sixth fields, "Room" and "4/2".
    EXPECT_EQ(texts, QStringList({"Anan", "s1", "Nan", "07:45", "Room 4/2"}));
    EXPECT_EQ(view("host.boxplace.2").y, 298);
    EXPECT_EQ(view("host.bg").rect.height(), 451);
    EXPECT_EQ(view("host.bglast").y, view("host.bg").y + 451);
    EXPECT_EQ(classroom["maskbox"].height(), 594);
    // Status 0 shows frame 2, 1 shows 5 and 3 shows 7. The second row has both 1 and 3 for this
    // day, and the first record counts.
    EXPECT_EQ(badges(), QList({2, 5, 7}));

    // Only the first row has a whole record of this day with its month in two digits.
    CRinval = "2027-3-02 0:0";
    // The day is read again from CRinval, where a short month and a time behind the date do no
    // harm. Row 0 finds status 1 and goes from 2 to 5; the other two find nothing and keep the 5
    // and 7 they had.
    list.DisplaySta();
    EXPECT_EQ(badges(), QList({5, 5, 7}));
}

TEST_F(ClassListTest, HandsItsPressesToTheHost)
{
    list.INI(roll);
    // Slides out the tray of row 1 before its parts are pressed.
    app().clip("host.boxplace.1.addon").play();
    settle();
    tap("host.calbtn");
    const QStringList areas{"cdarea", "pf", "aob1", "aob2"};
    for (const QString& area : areas)
        tap("host.boxplace.1." + area);
    // One name for each press, in the order of the taps, and nothing from the opening of the tray.
    EXPECT_EQ(pressed, QStringList{"calbtn"} + areas);
}

} // namespace
} // namespace tirvo
