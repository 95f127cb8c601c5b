#pragma once

#include "standin/shop/Wire.h"

#include <QMap>

/// All that the shop remembers.
namespace tirvo::standin {

enum class OrderStatus { Cancelled = -1, Preparing = 0, Ready = 1, Completed = 2 };
enum class Payment { Cash = 1, Wallet = 2, PromptPay = 3, CreditCard = 4 };
enum class CouponState { Void = -1, Usable = 0, Used = 1 };
enum class Update { None = 0, Optional = 1, Forced = 2 };
enum class PictureSource { None, Sample, Upload };

struct OrderLine
{
    QString barcode;
    int quantity = 0;
    Satang price = 0;
};

/// A till's bill or, until it has been through a till, a booking.
struct Order
{
    int branch = 0;
    int number = 0;
    QDateTime placed;
    OrderStatus status = OrderStatus::Preparing;
    Payment payment = Payment::Cash;
    QList<OrderLine> lines;
    bool booking = false;
    Satang coupon = 0;
    bool wantsReview = false;
    QString pickupTime;

    Satang total() const;
    /// The branch in four digits and the number in eight.
    QString key() const;
};

struct Coupon
{
    int reward = 0;
    QString code;
    QDateTime expiry;
    CouponState state = CouponState::Usable;
    /// A sample's expiry moves on with the calendar.
    bool sample = false;
};

struct EarnedBadge
{
    int number = 0;
    QDateTime earned;
};

struct MemberPicture
{
    PictureSource source = PictureSource::None;
    qint64 changed = 0; ///< Seconds since the epoch.
};

struct Member
{
    QString login;
    QString passwordMd5;
    bool registered = false;
    QString phone;
    QString nationalId;
    QString firstName;
    QString lastName;
    QString email;
    QString gender;
    QString birthday;
    QStringList address; ///< Street, province, district, subdistrict, postcode.
    QString message;
    QString lineName;

    bool staff = false;
    bool consented = true;
    Update update = Update::None;
    MemberPicture portrait;
    MemberPicture background;

    int level = 0;
    int points = 0;
    int expiringPoints = 0;
    Satang wallet = 0;
    QList<Order> orders; ///< Newest first.
    QStringList stamps;  ///< The day and month of each.
    int stampsDue = 0;
    QList<Coupon> coupons; ///< Newest first.
    QList<EarnedBadge> badges;

    QString displayName() const;
};

struct Review
{
    QString bill;
    QString employee;
    int stars = 0;
    QString comment;
};

struct State
{
    QList<Member> members;      ///< Never shrinks, so a place in it names a member.
    QMap<QString, int> devices; ///< The member that each device is logged in as.
    QList<Review> reviews;
    int lastBooking = 0;
    int lastCoupon = 0;
    QDateTime sampleDay; ///< The day that the samples' dates are relative to.

    /// Nothing for a device that is not logged in.
    Member* memberOf(const QString& device);
};

} // namespace tirvo::standin
