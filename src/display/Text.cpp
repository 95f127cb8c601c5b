#include "display/Text.h"

#include "display/Input.h"
#include "display/Scene.h"

#include <QRegularExpressionValidator>
#include <QTextDocumentFragment>

namespace tirvo {
namespace {

// Values of the QML enumerations Text.textFormat and TextInput.echoMode.
constexpr int PlainText = 0;
constexpr int StyledText = 4;
constexpr int NormalEcho = 0;
constexpr int PasswordEcho = 2;

constexpr QChar Stroke = u'\u0336';

/// No box shows more, and shaping a text of megabytes would stall the app.
constexpr int LongestDrawn = 4000;

/// Thai marks at private-use code points have no glyphs in the fonts; the shaper places the
/// ordinary ones just as well.
QString withOrdinaryMarks(QString text)
{
    static constexpr std::pair<char16_t, char16_t> Marks[] = {
        {0xF701, 0x0E34}, {0xF70A, 0x0E48}, {0xF70B, 0x0E49}, {0xF70E, 0x0E4C}, {0xF712, 0x0E47}};
    text.truncate(LongestDrawn);
    for (const auto& [privateUse, ordinary] : Marks)
        text.replace(privateUse, ordinary);
    return text;
}

/// One unbroken line reads better than a stroke of its own over each character.
QString withStrikes(QString markup)
{
    static const QRegularExpression struck("(\u0336*(?:(?:&\\w+;|[^\u0336<> ])\u0336+)+)");
    return markup.replace(struck, "<s>\\1</s>").remove(Stroke);
}

void draw(QQuickItem* item, const QString& text, int format)
{
    // Emptied in between, so that the old text is never read in the new format.
    if (item->property("textFormat").toInt() != format) {
        item->setProperty("text", QString());
        item->setProperty("textFormat", format);
    }
    item->setProperty("text", text);
}

} // namespace

Text::Text(const Clip& clip) : Clip(clip)
{
    Q_ASSERT_X(!clip || item()->inherits("QQuickText"), qPrintable(name()), "not a Text");
}

QString Text::text() const
{
    if (!*this)
        return {};
    return node()->text ? *node()->text : item()->property("text").toString();
}

void Text::setText(const QString& text) const
{
    if (!*this)
        return;
    node()->text = text;
    const QString drawn = withOrdinaryMarks(text);
    if (drawn.contains(Stroke))
        draw(item(), withStrikes(drawn.toHtmlEscaped()), StyledText);
    else
        draw(item(), drawn, PlainText);
}

void Text::setMarkup(const QString& markup) const
{
    if (!*this)
        return;
    node()->text = QTextDocumentFragment::fromHtml(markup).toPlainText();
    draw(item(), withStrikes(withOrdinaryMarks(markup)), StyledText);
}

Field::Field(const Clip& clip) : Clip(clip)
{
    Q_ASSERT_X(!clip || item()->inherits("QQuickTextInput"), qPrintable(name()), "not a TextInput");
}

QString Field::text() const
{
    return *this ? item()->property("text").toString() : QString();
}

void Field::setText(const QString& text) const
{
    setProperty("text", text);
}

void Field::setMasked(bool masked) const
{
    setProperty("echoMode", masked ? PasswordEcho : NormalEcho);
}

void Field::allowOnly(const QString& characters) const
{
    const QRegularExpression allowed('[' + characters + "]*");
    if (*this && allowed.isValid()) {
        QValidator* validator = new QRegularExpressionValidator(allowed, item());
        setProperty("validator", QVariant::fromValue(validator));
    }
}

void Field::focus() const
{
    if (*this)
        node()->scene.input().focus(*this);
}

void Field::onFocus(Action action) const
{
    if (*this)
        node()->focused = std::move(action);
}

void Field::onBlur(Action action) const
{
    if (*this)
        node()->blurred = std::move(action);
}

void Field::onEnter(Action action) const
{
    if (*this)
        node()->entered = std::move(action);
}

} // namespace tirvo
