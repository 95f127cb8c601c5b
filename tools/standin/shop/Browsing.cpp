#include "standin/samples/Catalogue.h"
#include "standin/shop/Modes.h"

namespace tirvo::standin {
namespace {

constexpr int PromotionDaysLeft = 10;

QString packRecord(const Call& call, const Product& product, const Pack& pack)
{
    QStringList memberPrices;
    for (const Satang price : pack.memberPrices())
        memberPrices += baht(price);
    const bool promoted = pack.promotionPrice > 0;
    const QDateTime promotionEnd = call.now.date().addDays(PromotionDaysLeft).endOfDay();
    return record(FieldMark,
                  {pack.barcode, call.baseUrl + "TImg/Productt/" + pack.barcode + ".png",
                   product.name.in(call.language()), baht(pack.price),
                   promoted ? baht(pack.promotionPrice) : "", pack.promotionBranches,
                   promoted ? dateTimeText(promotionEnd) : "", flag(promoted),
                   memberPrices.join(Bar), number(pack.units), pack.name.in(call.language())});
}

QString degrees(double angle)
{
    return QString::number(angle, 'f', 6);
}

QString branchList(const QList<int>& stock)
{
    QStringList records;
    for (const Branch& branch : branches()) {
        records += record(FieldMark, {number(branch.id), degrees(branch.latitude),
                                      degrees(branch.longitude), branch.name.joined(LanguageMark),
                                      "1", branch.code, number(stock.value(records.size()))});
    }
    return records.join(RecordMark);
}

QStringList boxFields(const Call& call, const Story& story)
{
    const QString pictures = call.baseUrl + "Feed/" + number(story.id);
    return {number(story.id), pictures + (story.animated ? "-back.gif" : "-back.png"),
            pictures + "-over-" + number(int(call.language())) + ".png",
            story.title.joined(LanguageMark), story.subtitle.joined(LanguageMark)};
}

} // namespace

Form lookUpProduct(const Call& call)
{
    const auto found = findPack(call.value());
    if (!found)
        return {{"QR", Refused}};

    QStringList packs;
    for (const Pack& pack : found->product.packs)
        packs += packRecord(call, found->product, pack);
    const Branch home = branches().first();
    return {{"QR", record(FieldMark, {packRecord(call, found->product, found->pack), "1",
                                      home.name.joined(LanguageMark), number(home.id)})},
            {"QRtype", "BAR"},
            {"QRB", branchList(found->product.stock)},
            {"QRP", packs.join(RecordMark)}};
}

Form pickupBranches(const Call&)
{
    // No product is in question here, so the stock is the number of products on the shelves.
    QList<int> range(branches().size());
    for (const Product& product : products()) {
        for (qsizetype i = 0; i < range.size(); ++i)
            range[i] += product.stock.value(i) > 0;
    }
    return {{"ret", branchList(range)}};
}

Form storeLocations(const Call&)
{
    QStringList stores;
    for (const Branch& branch : branches()) {
        const Words name{"Tirvo " + branch.name.english, "Tirvo สาขา" + branch.name.thai};
        stores += record(InnerFieldMark,
                         {number(branch.id), degrees(branch.latitude), degrees(branch.longitude),
                          name.joined(LanguageMark), branch.hours.joined(LanguageMark),
                          branch.address, branch.code});
    }
    return {{"maploc", stores.join(FieldMark)}, {"maplocvar", number(stores.size())}};
}

Form newsFeed(const Call& call)
{
    QStringList entries;
    for (const FeedRow& row : feedRows()) {
        QStringList fields{row.type};
        if (row.stories.isEmpty())
            fields << row.title.joined(LanguageMark) << row.subtitle.joined(LanguageMark);
        for (const Story& story : row.stories)
            fields += boxFields(call, story);
        entries += fields.join(InnerFieldMark);
    }
    return {{"feed", entries.join(FieldMark)}, {"feedvar", number(entries.size())}};
}

} // namespace tirvo::standin
