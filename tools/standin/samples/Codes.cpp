#include "standin/samples/Codes.h"

namespace tirvo::standin {

QList<SampleCode> sampleCodes()
{
    using enum Symbology;
    return {
        {"receipt", QrCode, "SLIP000100200417"},
        {"receipt-review", QrCode, "SLIP000200200588"},
        {"web-link", QrCode, "https://www.tirvo.example/offers"},
        {"product-member-price", Ean13, "8850000000010"},
        {"product-promotion", Ean13, "8850000000027"},
        {"product-base-price", Ean13, "8850000000034"},
        {"product-branch-promotion", Ean13, "8850000000041"},
        {"product-low-stock", Ean13, "8850000000058"},
        {"product-out-of-stock", Ean13, "8850000000065"},
        {"product-three-packs", Ean13, "8850000000072"},
        {"product-code128", Code128, "BK-0412"},
        {"unknown", Ean13, "8850000009990"},
    };
}

QList<Order> tillReceipts(const QDateTime& now)
{
    const QDate yesterday = now.date().addDays(-1);
    return {
        {.branch = 1,
         .number = 200417,
         .placed = {yesterday, QTime(14, 30, 12)},
         .status = OrderStatus::Completed,
         .payment = Payment::Cash,
         .lines = {{"8850000000010", 2, 1800},
                   {"8850000000027", 1, 21500},
                   {"8850000000034", 3, 6050}}},
        {.branch = 2,
         .number = 200588,
         .placed = {yesterday, QTime(18, 4, 45)},
         .status = OrderStatus::Completed,
         .payment = Payment::CreditCard,
         .lines = {{"8850000000041", 2, 14900},
                   {"8850000000058", 1, 8500},
                   {"8850000000171", 1, 6500},
                   {"BK-0412", 2, 4500}},
         .coupon = 5000,
         .wantsReview = true},
    };
}

} // namespace tirvo::standin
