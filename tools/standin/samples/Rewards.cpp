#include "standin/samples/Catalogue.h"

namespace tirvo::standin {

QList<Reward> rewards()
{
    // Points, money, quota, taken elsewhere, limit for each member.
    return {
        {AwardReward, {"Iced coffee", "กาแฟเย็น"}, {"local_cafe", 22}, 500, 0, 200, 99, 5},
        {102, {"Butter croissant", "ครัวซองต์เนยสด"}, {"bakery_dining", 46}, 800, 0, 500, 0, 2},
        {103, {"Canvas tote", "กระเป๋าผ้า"}, {"shopping_bag", 145}, 15000, 0, 50, 12, 1},
        {104, {"Coconut ice cream", "ไอศกรีมกะทิ"}, {"icecream", 226}, 300, 0, 100, 100, 3},
        {105, {"Jasmine green tea", "ชาเขียวมะลิ"}, {"local_drink", 84}, 150, 0, 1000, 930, 10},
        {106, {"Birthday cake", "เค้กวันเกิด"}, {"cake", 335}, 2000, 9900, 40, 10, 1},
        {107, {"Folding umbrella", "ร่มพับ"}, {"beach_access", 192}, 0, 5900, 300, 45, 2},
    };
}

QList<Badge> badges()
{
    return {
        {NewMemberBadge,
         {"New member", "สมาชิกใหม่"},
         {"Welcome to the Tirvo family.", "ยินดีต้อนรับสู่ครอบครัว Tirvo"},
         {"star", 45}},
        {FullCardBadge,
         {"Coffee lover", "คอกาแฟ"},
         {"Fill a stamp card.", "สะสมแสตมป์จนครบใบ"},
         {"local_cafe", 20}},
        {5,
         {"Earth friend", "รักษ์โลก"},
         {"Bring your own bag ten times.", "นำถุงผ้ามาเองครบสิบครั้ง"},
         {"eco", 145}},
        {7,
         {"Early bird", "ตื่นเช้า"},
         {"Shop before eight in the morning.", "ซื้อสินค้าก่อนแปดโมงเช้า"},
         {"wb_sunny", 218}},
        {12, {"Explorer", "นักสำรวจ"}, {"Visit three branches.", "แวะครบสามสาขา"}, {"explore", 280}},
    };
}

} // namespace tirvo::standin
