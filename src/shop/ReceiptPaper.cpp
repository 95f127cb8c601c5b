/*
 * Fills a receipt's view from a parsed record, then fits the paper's length to what was printed.
 * Head, rows and summary do not depend on each other, but the cut has to come last, since it
 * counts the rows that have just been added. Each print replaces the texts and rows of the one
 * before, so the same view serves one receipt after another.
 */
#include "shop/ReceiptPaper.h"

#include "core/Formats.h"
#include "display/Stage.h"

namespace tirvo {
namespace {

constexpr double RowHeight = 47;
// Each of these is without any rows.
constexpr double TotalY = 115;
constexpr double SummaryY = 63;
constexpr double MiddleHeight = 324;

} // namespace

ReceiptPaper::ReceiptPaper(Stage& stage, const Language& language, const Clip& view)
    : m_stage(stage), m_language(language), h2(view["h2"]), h3(view["h3"]),
      listplace(view["dt.listplace"]), last(view["dt.last"]), paybox(last["paybox"]),
      m_summary(last["last"]), m_date(view.text("dt.t1")), tt1(last.text("tt1")),
      tt2(last.text("tt2")), m_beforeVat(m_summary.text("t1")), m_vat(m_summary.text("t2")),
      m_cashier(m_summary.text("t3")), m_footer(m_summary.text("t4")),
      m_cash(m_summary.text("o1.t2")), m_change(m_summary.text("o2.t2"))
{
    for (size_t line = 0; line < m_headLines.size(); ++line)
        m_headLines[line] = view.text(QString("headtxt.t%1").arg(line));
}

void ReceiptPaper::print(const ReceiptRecord& record) const
{
    printHead(record);
    printRows(record);
    printSummary(record);
    cutToLength();
}

void ReceiptPaper::printHead(const ReceiptRecord& record) const
{
    // `value` gives an empty string for a missing word, so an empty record can be printed too.
    m_headLines[0].setText(record.heading.value(0));
    m_headLines[1].setText(record.heading.value(1));
    m_headLines[2].setText("Reg ID " + record.registrationId);
    m_headLines[3].setText("Tax ID " + record.taxId);
    m_headLines[4].setText(
        m_language.langshow("Abbreviated tax invoice (VAT inc.)|ใบกำกับภาษีอย่างย่อ (VAT inc.)"));
    m_headLines[5].setText(m_language.langshow("Tirvo PCL.|บมจ.Tirvo"));
    m_headLines[6].setText(m_language.langshow("#Bill |#บิล ") + record.bill);
    m_date.setText(record.dateAndTime);
}

void ReceiptPaper::printRows(const ReceiptRecord& record) const
{
    // Without this the last receipt's rows would stay, and the new ones would be placed below
    // them.
    listplace.clear();
    for (const auto& [barcode, name, quantity, total] : record.items)
        addRow(listplace, "receiptlistbox", {barcode, name, nf(quantity), nfz(total)});
    paybox.clear();
    for (const auto& [name, amount] : record.payments)
        addRow(paybox, "receiptlastbox", {name, amount});
}

void ReceiptPaper::printSummary(const ReceiptRecord& record) const
{
    const qsizetype count = record.items.size();
    // Only a count above one takes the plural, so an empty receipt reads "item" as well.
    tt1.setText(m_language.langshow("Total |ยอดรวม ") + nf(double(count)) +
                m_language.langshow(count > 1 ? " items| รายการ" : " item| รายการ"));
    tt2.setText(nfz(record.total));
    m_cash.setText(nfz(record.cash));
    m_change.setText(nfz(record.change));
    m_beforeVat.setText(m_language.langshow("VAT ex. |สินค้ามีภาษีมูลค่าเพิ่ม ") + nfz(record.beforeVat));
    m_vat.setText(m_language.langshow("Vat |ภาษีมูลค่าเพิ่ม ") + nfz(record.vat));
    m_cashier.setText(nfz(record.cashier) + ' ' + m_language.langshow("Cashier|แคชเชียร์"));
    m_footer.setText(record.footer);
}

void ReceiptPaper::addRow(const Clip& list, const QString& viewName,
                          const QStringList& columns) const
{
    const Clip row = m_stage.make(viewName);
    for (qsizetype column = 0; column < columns.size(); ++column)
        row.text(QString("t%1").arg(column + 1)).setText(columns[column]);
    // Set before the row is added, so the count is that of the rows above it: the third row goes
    // to 2 * 47 = 94.
    row.setY(RowHeight * list.childCount());
    list.add(row);
}

// Moves the lower parts down by the rows above them. Three items and one payment give 141 and 47:
// the middle grows to 324 + 141 + 47 = 512, `last` goes to 115 + 141 = 256, and the foot `h3`
// starts 512 below the top of `h2`. The summary lies inside `last`, which has already moved by the
// items, so it moves by the payments alone, to 63 + 47 = 110.
void ReceiptPaper::cutToLength() const
{
    const double items = RowHeight * listplace.childCount();
    const double payments = RowHeight * paybox.childCount();
    const double middle = MiddleHeight + items + payments;
    last.setY(TotalY + items);
    m_summary.setY(SummaryY + payments);
    h2.setHeight(middle);
    h3.setY(h2.y() + middle);
}

} // namespace tirvo
