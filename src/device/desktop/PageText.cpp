/*
 * Turns the bytes of an HTML page into a flat list of paragraphs with simple markup. The bytes are
 * cut to size and decoded, scripts and link tags are struck out, and Qt's document parser does the
 * rest. Each text block then becomes one paragraph, or several when its markup is long. No state
 * outlives a call, so the work can be done on a worker thread.
 */
#include "device/desktop/PageText.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace tirvo {
namespace {

constexpr qsizetype LargestPage = 512 << 10;
constexpr qsizetype MostParagraphs = 2000;
/// A `Text` draws only so much, so a longer block goes on in another paragraph.
constexpr qsizetype LongestMarkup = 4000;
/// So short that a piece fits a paragraph however it is escaped.
constexpr qsizetype PieceLength = 400;

// Without this override the document would try to load the pictures and style sheets that the page
// names.
class SealedDocument : public QTextDocument
{
protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

QString decoded(const QByteArray& html)
{
    // The page's own charset declaration decides the encoding; where none is recognised, UTF-8 is
    // assumed.
    QStringDecoder decoder(
        QStringConverter::encodingForHtml(html).value_or(QStringConverter::Utf8));
    return decoder(html.left(LargestPage));
}

/// Qt's parser can lose the rest of a page in a script or behind an unclosed link.
QString withoutMachinery(QString html)
{
    // The `\z` branch also removes a script that never closes, such as one cut in two by the size
    // limit.
    static const QRegularExpression machinery(R"(<script\b.*?(</script\s*>|\z)|<link\b[^<>]*>)",
                                              QRegularExpression::CaseInsensitiveOption |
                                                  QRegularExpression::DotMatchesEverythingOption);
    return html.replace(machinery, "");
}

QString markupOf(const QString& text, const QTextCharFormat& format)
{
    // Escaping comes first, or it would also escape the tags added below: `a<b` in bold becomes
    // `<b>a&lt;b</b>`.
    QString markup = text.toHtmlEscaped().replace(QChar::LineSeparator, "<br>");
    if (format.fontWeight() > QFont::Medium)
        markup = "<b>" + markup + "</b>";
    if (format.fontItalic())
        markup = "<i>" + markup + "</i>";
    // Links are underlined by Qt's parser, so an underline on an anchor says nothing about the
    // text itself.
    if (format.fontUnderline() && !format.isAnchor())
        markup = "<u>" + markup + "</u>";
    return markup;
}

PageParagraph layoutOf(const QTextBlock& block)
{
    const QTextBlockFormat format = block.blockFormat();
    PageParagraph paragraph{.heading = format.headingLevel(),
                            .centred = format.alignment().testFlag(Qt::AlignHCenter)};
    if (const QTextList* list = block.textList()) {
        // Qt's list styles are negative: the disc, circle and square are -1 to -3, and the
        // decimal, letter and Roman ones run from -4 down.
        const bool numbered = list->format().style() <= QTextListFormat::ListDecimal;
        paragraph.bullet = numbered ? list->itemText(block) : "•";
        paragraph.indent = list->format().indent();
    }
    return paragraph;
}

void append(QList<PageParagraph>& page, const QTextBlock& block)
{
    PageParagraph paragraph = layoutOf(block);
    for (auto run = block.begin(); !run.atEnd(); ++run) {
        const QString text = run.fragment().text().remove(QChar::ObjectReplacementCharacter);
        for (qsizetype start = 0; start < text.size(); start += PieceLength) {
            // Each piece is a complete bit of markup with its own closing tags, so a paragraph can
            // end between two pieces without leaving a tag open.
            const QString piece =
                markupOf(text.mid(start, PieceLength), run.fragment().charFormat());
            // With 3900 characters gathered, a piece of 200 closes the paragraph and opens the
            // next. That one keeps the heading, indent and alignment but loses the bullet, or one
            // list item would look like two.
            if (paragraph.markup.size() + piece.size() > LongestMarkup) {
                page += paragraph;
                paragraph.markup.clear();
                paragraph.bullet.clear();
            }
            paragraph.markup += piece;
        }
    }
    if (!paragraph.markup.trimmed().isEmpty())
        page += paragraph;
}

} // namespace

QList<PageParagraph> pageText(const QByteArray& html)
{
    SealedDocument document;
    document.setHtml(withoutMachinery(decoded(html)));

    QList<PageParagraph> page;
    // The limit is checked between blocks, so a long block that is split can carry the list past
    // it.
    for (QTextBlock block = document.begin(); block.isValid() && page.size() < MostParagraphs;
         block = block.next())
        append(page, block);
    return page;
}

} // namespace tirvo
