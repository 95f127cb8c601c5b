#pragma once

#include "display/Text.h"
#include "shop/ReceiptRecord.h"

#include <array>

namespace tirvo {

class Stage;

/// Prints a receipt as an abbreviated tax invoice, on a paper as long as it needs.
class ReceiptPaper
{
public:
    ReceiptPaper(Stage& stage, const Language& language, const Clip& view);

    void print(const ReceiptRecord& record) const;

private:
    void printHead(const ReceiptRecord& record) const;
    void printRows(const ReceiptRecord& record) const;
    void printSummary(const ReceiptRecord& record) const;
    void addRow(const Clip& list, const QString& viewName, const QStringList& columns) const;
    void cutToLength() const;

    Stage& m_stage;
    const Language& m_language;
    Clip h2, h3, listplace, last, paybox, m_summary;
    std::array<Text, 7> m_headLines;
    Text m_date, tt1, tt2, m_beforeVat, m_vat, m_cashier, m_footer, m_cash, m_change;
};

} // namespace tirvo
