/*
 * Reads texts off the stage's tree of items in two ways. seenTexts walks it in paint order and
 * keeps the part of each text left after cutting it to the stage and to every clipping item above
 * it. textOf and fieldIn instead take the first match, depth first, inside one view, and ignore
 * place, clipping and opacity. Both ways tell fields from labels by the same two tests.
 */
#include "drive/SeenTexts.h"

#include "display/Text.h"

#include <QTextDocument>
#include <QTextDocumentFragment>
#include <private/qquickitem_p.h>
#include <private/qquicktext_p.h>

namespace tirvo {
namespace {

bool isField(const QQuickItem* item)
{
    return item->inherits("QQuickTextInput");
}

bool isLabel(const QQuickItem* item)
{
    const auto* label = qobject_cast<const QQuickText*>(item);
    return label && label->font().family() != "Material Icons";
}

// A field gives its real text here, while gather reads displayText, which shows mask characters
// where the field hides its input.
QString wording(Stage& stage, QQuickItem* item)
{
    if (isField(item))
        return item->property("text").toString();
    if (!isLabel(item))
        return {};
    const auto* label = static_cast<QQuickText*>(item);
    const QString text = Text(stage.clipOf(item)).text();
    const auto format = label->textFormat();
    // With AutoText, "a < b" stays as it is, while a bound "<b>Hi</b>" comes out as "Hi".
    const bool markup = format == QQuickText::AutoText ? Qt::mightBeRichText(text)
                                                       : format != QQuickText::PlainText;
    // Markup that a view binds has not passed through the handle.
    const bool bound = text == label->text();
    return markup && bound ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

void gather(Stage& stage, QQuickItem* item, QRectF window, QList<SeenText>& seen)
{
    // Ends the walk for the children too, as an item's opacity also applies to all below it.
    if (!item->isVisible() || item->opacity() == 0)
        return;
    // The window is passed by value, so this narrows it for the item and its descendants but not
    // for its siblings.
    if (item->clip())
        window &= item->mapRectToItem(stage.item(), QRectF(QPointF(), item->size()));

    if (isField(item) || isLabel(item)) {
        const QString text =
            isField(item) ? item->property("displayText").toString() : wording(stage, item);
        // The bounding rectangle of a text is that of its letters.
        const QRectF place = window & item->mapRectToItem(stage.item(), item->boundingRect());
        // On a stage 320 wide, a label from x 300 to 360 is kept with a place from 300 to 320; one
        // that starts at 330 is dropped.
        if (!text.isEmpty() && !place.isEmpty())
            seen.append({text, place});
    }
    for (QQuickItem* child : QQuickItemPrivate::get(item)->paintOrderChildItems())
        gather(stage, child, window, seen);
}

/// Goes by each item's own switch, so that it also reads a view that is hidden as a whole.
template <typename Wanted>
QQuickItem* firstShown(QQuickItem* item, Wanted wanted)
{
    if (wanted(item))
        return item;
    for (QQuickItem* child : item->childItems()) {
        // Tested on children only, so the item that the search starts from counts even when its
        // own switch is off.
        if (!QQuickItemPrivate::get(child)->explicitVisible)
            continue;
        if (QQuickItem* found = firstShown(child, wanted))
            return found;
    }
    return nullptr;
}

} // namespace

QList<SeenText> seenTexts(Stage& stage)
{
    QList<SeenText> seen;
    gather(stage, stage.item(), QRectF(QPointF(), stage.size()), seen);
    return seen;
}

QString textOf(Stage& stage, const Clip& view)
{
    // Labels with empty wording do not match, so the search goes on past them.
    QQuickItem* text =
        firstShown(view.item(), [&](QQuickItem* item) { return !wording(stage, item).isEmpty(); });
    return text ? wording(stage, text) : QString();
}

Clip fieldIn(Stage& stage, const Clip& view)
{
    return stage.clipOf(firstShown(view.item(), isField));
}

} // namespace tirvo
