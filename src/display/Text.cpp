#include "display/Text.h"

#include "display/Input.h"
#include "display/Scene.h"

#include <QColor>
#include <QMetaMethod>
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
QString withStrikes(QString markup, const std::optional<QColor>& colour)
{
    static const QRegularExpression struck("(\u0336*(?:(?:&\\w+;|[^\u0336<> ])\u0336+)+)");
    const QString strike =
        colour ? "<font color=\"" + colour->name() + "\"><s>\\1</s></font>" : QString("<s>\\1</s>");
    return markup.replace(struck, strike).remove(Stroke);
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

/// Draws the struck runs of a text in the colour that its view gives them, and draws them again
/// whenever that colour changes, as it does all through a change of theme.
class StruckColour : public QObject
{
    Q_OBJECT

public:
    static constexpr char Property[] = "struckColor";

    /// Markup that still has its strokes.
    static void draw(QQuickItem* item, const QString& markup)
    {
        StruckColour* colour = of(item);
        if (!colour)
            colour = new StruckColour(item);
        colour->m_markup = markup;
        colour->redraw();
    }

    /// The item shows a text without strokes now.
    static void forget(QQuickItem* item)
    {
        if (StruckColour* colour = of(item))
            colour->m_markup.reset();
    }

private Q_SLOTS:
    void redraw()
    {
        if (m_markup)
            tirvo::draw(m_item, withStrikes(*m_markup, colour()), StyledText);
    }

private:
    explicit StruckColour(QQuickItem* item) : QObject(item), m_item(item)
    {
        const QMetaObject* type = item->metaObject();
        const QMetaMethod changed = type->property(type->indexOfProperty(Property)).notifySignal();
        connect(item, changed, this, metaObject()->method(metaObject()->indexOfSlot("redraw()")));
    }

    static StruckColour* of(QQuickItem* item)
    {
        return item->findChild<StruckColour*>(QString(), Qt::FindDirectChildrenOnly);
    }

    QColor colour() const { return m_item->property(Property).value<QColor>(); }

    QQuickItem* m_item;
    std::optional<QString> m_markup;
};

/// Markup that may still hold strokes.
void drawStyled(QQuickItem* item, const QString& markup)
{
    if (item->metaObject()->indexOfProperty(StruckColour::Property) >= 0)
        StruckColour::draw(item, markup);
    else
        draw(item, withStrikes(markup, std::nullopt), StyledText);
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
    if (drawn.contains(Stroke)) {
        drawStyled(item(), drawn.toHtmlEscaped());
    } else {
        StruckColour::forget(item());
        draw(item(), drawn, PlainText);
    }
}

void Text::setMarkup(const QString& markup) const
{
    if (!*this)
        return;
    node()->text = QTextDocumentFragment::fromHtml(markup).toPlainText();
    drawStyled(item(), withOrdinaryMarks(markup));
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

#include "Text.moc"
