#include "standin/samples/Catalogue.h"

namespace tirvo::standin {

QList<Branch> branches()
{
    const Words longHours{"Open daily 07:00-22:00", "เปิดทุกวัน 07:00-22:00 น."};
    const Words shortHours{"Open daily 08:00-20:30", "เปิดทุกวัน 08:00-20:30 น."};
    return {
        {1, "RVS", 7.1850, 100.3750, {"Riverside", "ริมน้ำ"}, longHours, "12 Canal Road"},
        {2, "OLD", 7.1780, 100.6050, {"Old Town", "เมืองเก่า"}, shortHours, "48 Lantern Lane"},
        {3, "CTY", 7.0080, 100.4740, {"City Market", "ตลาดกลางเมือง"}, longHours, "9 Market Road"},
        {4, "HIL", 7.1300, 100.2550, {"Hillview", "เชิงเขา"}, shortHours, "301 Orchard Road"},
        {5, "LOT", 7.6150, 100.0780, {"Lotus Pond", "บึงบัว"}, shortHours, "77 Paddy Road"},
        {12, "BDR", 6.6400, 100.4230, {"South Gate", "ประตูใต้"}, longHours, "5 Border Road"},
    };
}

QList<Product> products()
{
    const Words bottle{"Bottle", "ขวด"};
    const Words pack{"Pack", "แพ็ก"};
    const Words crate{"Case", "ลัง"};
    const Words bag{"Bag", "ถุง"};
    const Words box{"Box", "กล่อง"};
    const Words piece{"Piece", "ชิ้น"};
    return {
        {{"Jasmine green tea 500 ml", "ชาเขียวมะลิ 500 มล."},
         {"local_drink", 88},
         {120, 48, 240, 20, 0, 72},
         {{"8850000000010", bottle, 1, 2000, 50},
          {"8850000000119", pack, 6, 11500, 200},
          {"8850000000218", crate, 24, 44000, 0, 39900}}},
        {{"Jasmine rice 5 kg", "ข้าวหอมมะลิ 5 กก."},
         {"rice_bowl", 42},
         {35, 12, 60, 8, 14, 22},
         {{"8850000000027", bag, 1, 24500, 300, 21500},
          {"8850000000126", {"Sack", "กระสอบ"}, 4, 94000, 1000}}},
        {{"Coconut milk 1 L", "กะทิ 1 ลิตร"},
         {"water_drop", 190},
         {64, 30, 96, 0, 18, 40},
         {{"8850000000034", box, 1, 6050}, {"8850000000133", crate, 12, 69000}}},
        {{"Roasted coffee 250 g", "กาแฟคั่ว 250 กรัม"},
         {"local_cafe", 22},
         {18, 9, 27, 5, 6, 11},
         {{"8850000000041", bag, 1, 18900, 0, 14900, "2,12"}}},
        {{"Butter cookies", "คุกกี้เนย"},
         {"cookie", 335},
         {3, 16, 25, 10, 4, 7},
         {{"8850000000058", box, 1, 8500, 150}}},
        {{"Mango ice cream", "ไอศกรีมมะม่วง"},
         {"icecream", 226},
         {},
         {{"8850000000065", {"Cup", "ถ้วย"}, 1, 3500}}},
        {{"Tom yum noodles", "บะหมี่ต้มยำ"},
         {"ramen_dining", 4},
         {300, 180, 420, 90, 60, 150},
         {{"8850000000072", piece, 1, 700},
          {"8850000000171", pack, 10, 6500, 100},
          {"8850000000270", crate, 30, 18500}}},
        {{"Butter croissant", "ครัวซองต์เนยสด"},
         {"bakery_dining", 272},
         {24, 12, 30, 6, 6, 10},
         {{"BK-0412", piece, 1, 4500}}},
    };
}

} // namespace tirvo::standin
