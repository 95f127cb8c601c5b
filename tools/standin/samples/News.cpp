#include "standin/samples/Catalogue.h"

namespace tirvo::standin {

QList<FeedRow> feedRows()
{
    const Story rice{1,
                     {"New harvest", "ข้าวใหม่มาแล้ว"},
                     {"Jasmine rice at ฿215", "ข้าวหอมมะลิ 215 บาท"},
                     {"The 5 kg bag, at every branch", "ถุง 5 กก. ทุกสาขา"},
                     {"rice_bowl", 8}};
    const Story bakery{2,
                       {"Baked at six", "อบใหม่ทุกเช้า"},
                       {"Warm from the oven", "หอมกรุ่นจากเตา"},
                       {"Croissants, every morning", "ครัวซองต์เนยสดทุกเช้า"},
                       {"bakery_dining", 30}};
    const Story bags{3,
                     {"Bring a bag", "พกถุงผ้า"},
                     {"Ten points for your own bag", "พกถุงผ้า รับ 10 แต้ม"},
                     {"Each time that you shop", "ทุกครั้งที่ซื้อสินค้า"},
                     {"eco", 155}};
    const Story coffee{4,
                       {"Six stamps, one coffee", "ครบหกดวง ฟรีหนึ่งแก้ว"},
                       {"The stamp card is back", "บัตรสะสมแสตมป์กลับมาแล้ว"},
                       {"One stamp with every order", "รับแสตมป์ทุกคำสั่งซื้อ"},
                       {"local_cafe", 18},
                       true};
    const Story branch{5,
                       {"Hello, South Gate", "สวัสดี สาขาประตูใต้"},
                       {"Our sixth branch is open", "สาขาที่หกเปิดแล้ว"},
                       {"Daily from 07:00 to 22:00", "ทุกวัน 07:00-22:00 น."},
                       {"storefront", 212}};
    const Story wallet{6,
                       {"T Wallet", "T Wallet"},
                       {"Pay with one scan", "สแกนเดียว จ่ายได้เลย"},
                       {"Tap your card to turn it over", "แตะที่บัตรเพื่อพลิกด้าน"},
                       {"account_balance_wallet", 268}};
    const Story birthday{7,
                         {"Birthday treat", "ของขวัญวันเกิด"},
                         {"A cake for your day", "เค้กสำหรับวันของคุณ"},
                         {"Find it among the rewards", "แลกได้ที่หน้าของรางวัล"},
                         {"cake", 332}};

    return {
        {"-", {}, {"This week", "สัปดาห์นี้"}, {"Fresh at Tirvo", "มาใหม่ที่ Tirvo"}},
        {"1", {rice}},
        {"4", {bakery, bags}},
        {"2", {coffee}},
        {"-", {}, {"Around you", "ใกล้ตัวคุณ"}, {"News from our stores", "ข่าวจากสาขาของเรา"}},
        {"2", {branch}},
        {"4", {wallet, birthday}},
    };
}

} // namespace tirvo::standin
