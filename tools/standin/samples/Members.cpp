#include "standin/samples/Members.h"

#include "standin/samples/Catalogue.h"

namespace tirvo::standin {
namespace {

constexpr int FirstBooking = 7;
constexpr int LastSampleCoupon = 4820;

/// Dates that are counted from today.
struct Calendar
{
    QDate today;

    QDateTime at(int days, int hour, int minute, int second) const
    {
        return {today.addDays(days), QTime(hour, minute, second)};
    }
    QDateTime endOf(int days) const { return at(days, 23, 59, 59); }
};

Member person(const QString& login, const QString& firstName, const QString& lastName,
              const QString& phone, const QString& gender)
{
    return {.login = login,
            .passwordMd5 = md5(SamplePassword),
            .registered = true,
            .phone = phone,
            .firstName = firstName,
            .lastName = lastName,
            .email = login + "@mail.example",
            .gender = gender,
            .birthday = "1990-04-13"};
}

QList<Order> pastOrders(Calendar day)
{
    const OrderLine tea{"8850000000010", 2, 1850};
    const OrderLine rice{"8850000000027", 1, 21500};
    const OrderLine milk{"8850000000034", 3, 6050};
    const OrderLine coffee{"8850000000041", 1, 14900};
    const OrderLine cookies{"8850000000058", 1, 8050};
    const OrderLine noodles{"8850000000171", 2, 6200};
    const OrderLine croissants{"BK-0412", 4, 4500};
    using enum OrderStatus;
    using enum Payment;
    return {
        {1, FirstBooking, day.at(-1, 18, 42, 5), Preparing, Cash, {tea, cookies, noodles}, true},
        {3, FirstBooking - 1, day.at(-1, 9, 15, 40), Ready, Wallet, {croissants}, true},
        {1, 100123, day.at(-2, 14, 30, 12), Completed, Cash, {tea, rice, milk}},
        {.branch = 2,
         .number = 100098,
         .placed = day.at(-5, 7, 48, 31),
         .status = Completed,
         .payment = CreditCard,
         .lines = {coffee, croissants},
         .coupon = 2000,
         .wantsReview = true},
        {4, 100071, day.at(-9, 19, 5, 57), Cancelled, Cash, {noodles}},
        {3, 100036, day.at(-16, 12, 11, 9), Completed, PromptPay, {rice, noodles, cookies, tea}},
    };
}

Member mainMember(Calendar day)
{
    Member member = person("somchai", "Somchai", "Jaidee", "0812345678", "1");
    member.nationalId = "1000000000009";
    member.address = {"99/9 Canal Road", "Songkhla", "Khuan Niang", "Rim Nam", "90220"};
    member.message = "Coffee first";
    member.lineName = "Chai";
    member.portrait.source = PictureSource::Sample;
    member.background.source = PictureSource::Sample;
    member.level = 3;
    member.points = 12480;
    member.expiringPoints = 1250;
    member.wallet = 152050;
    member.orders = pastOrders(day);
    member.stamps = {day.today.addDays(-16).toString("dd/MM"),
                     day.today.addDays(-5).toString("dd/MM")};
    member.stampsDue = 5;
    member.coupons = {
        {AwardReward, "TV4817", day.endOf(21), CouponState::Usable, true},
        {105, "TV4790", day.endOf(6), CouponState::Usable, true},
        {104, "TV3355", day.endOf(12), CouponState::Used, true},
        {107, "TV2046", day.endOf(-8), CouponState::Usable, true},
    };
    member.badges = {
        {NewMemberBadge, day.at(-400, 10, 2, 0)},
        {FullCardBadge, day.at(-190, 8, 31, 0)},
        {FullCardBadge, day.at(-95, 16, 5, 0)},
        {FullCardBadge, day.at(-30, 14, 20, 0)},
        {5, day.at(-61, 17, 44, 0)},
        {7, day.at(-5, 7, 48, 0)},
        {12, day.at(-2, 14, 30, 0)},
    };
    return member;
}

} // namespace

State sampleState(const QDateTime& now, const QString& sandboxDevice)
{
    Member staff = person("malee", "มาลี", "ศรีสุข", "0823456789", "0");
    staff.staff = true;
    staff.level = 9;
    staff.wallet = 30000;
    staff.portrait.source = PictureSource::Sample;

    Member undecided = person("niran", "Niran", "Thongdee", "0834567890", "1");
    undecided.consented = false;
    undecided.points = 320;

    Member behind = person("pim", "Pim", "Saengdao", "0845678901", "0");
    behind.update = Update::Optional;
    behind.level = 1;

    Member farBehind = person("anan", "Anan", "Rakthin", "0856789012", "1");
    farBehind.update = Update::Forced;
    farBehind.level = 6;

    const Member cardless{.login = "guest", .passwordMd5 = md5(SamplePassword)};

    return {.members = {mainMember({now.date()}), staff, undecided, behind, farBehind, cardless},
            .devices = {{sandboxDevice, 0}},
            .lastBooking = FirstBooking,
            .lastCoupon = LastSampleCoupon,
            .sampleDay = now.date().startOfDay()};
}

QList<SampleLogin> sampleLogins()
{
    return {
        {"somchai", "points, wallet, orders, stamps, coupons and badges"},
        {"malee", "staff, with the staff screen and the shelf"},
        {"niran", "is asked for consent at the next start"},
        {"pim", "is offered an update at the next start"},
        {"anan", "is forced to update at the next start"},
        {"guest", "has no card yet; the shop knows the number 0890001111"},
    };
}

void keepSamplesFresh(State& state, const QDateTime& now)
{
    const qint64 days = state.sampleDay.daysTo(now);
    state.sampleDay = now.date().startOfDay();
    for (Member& member : state.members) {
        for (Coupon& coupon : member.coupons) {
            if (coupon.sample)
                coupon.expiry = coupon.expiry.addDays(days);
        }
    }
}

std::optional<Member> paperApplicant(const QString& phone)
{
    Member applicant = person("kanya", "Kanya", "Boonmee", "0890001111", "0");
    applicant.nationalId = "1000000000017";
    applicant.address = {"4 Lantern Lane"};
    return phone == applicant.phone ? std::optional(applicant) : std::nullopt;
}

} // namespace tirvo::standin
