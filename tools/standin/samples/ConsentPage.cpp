#include "standin/samples/ConsentPage.h"

namespace tirvo::standin {
namespace {

constexpr char English[] = R"(<h3>How Tirvo uses your data</h3>
<p>These are sample terms. Please read them before you accept.</p>
<h4>What we keep</h4>
<ul>
<li>Your name, birthday, phone number and e-mail address</li>
<li>Your purchases, points, coupons and wallet balance</li>
<li>The model and language of your device</li>
</ul>
<h4>Why we keep it</h4>
<p>To run your membership, prepare your orders and tell you of offers. We never sell it.</p>
<h4>Your rights</h4>
<p>You may see, correct or erase your data, or withdraw your consent, at any branch.</p>)";

constexpr char Thai[] = R"(<h3>Tirvo ใช้ข้อมูลของคุณอย่างไร</h3>
<p>นี่คือข้อตกลงตัวอย่าง กรุณาอ่านก่อนกดยอมรับ</p>
<h4>ข้อมูลที่เราเก็บ</h4>
<ul>
<li>ชื่อ วันเกิด หมายเลขโทรศัพท์ และอีเมล</li>
<li>ประวัติการซื้อ แต้ม คูปอง และยอดเงินคงเหลือ</li>
<li>รุ่นและภาษาของอุปกรณ์</li>
</ul>
<h4>เหตุผลที่เราเก็บ</h4>
<p>เพื่อดูแลสมาชิกภาพ จัดเตรียมคำสั่งซื้อ และแจ้งข่าวโปรโมชัน เราไม่ขายข้อมูลของคุณ</p>
<h4>สิทธิของคุณ</h4>
<p>คุณขอดู แก้ไข ลบข้อมูล หรือถอนความยินยอมได้ที่ทุกสาขา</p>)";

constexpr char Page[] = R"(<!DOCTYPE html>
<html lang="%1">
<head><meta charset="utf-8"><title>Tirvo PDPA</title></head>
<body>
%2
</body>
</html>
)";

} // namespace

QString consentPage(Language language)
{
    return QString(Page).arg(Words{"en", "th"}.in(language), Words{English, Thai}.in(language));
}

} // namespace tirvo::standin
