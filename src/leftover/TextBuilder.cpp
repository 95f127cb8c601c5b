/*
 * Turns descriptor strings into labels and text fields and hangs them under a given clip. Automate
 * parses each string into a Descriptor, whose kind decides which view is made and whether its
 * holder hears presses. makeLabel and makeField then share format for font, size and colour, and
 * textOf for the words. Those come from the descriptor itself or, for some kinds once finres is
 * set, from that list by kind code and name.
 */
#include "leftover/TextBuilder.h"

#include "core/Language.h"
#include "display/Stage.h"

#include <QColor>
#include <QVariant>

#include <algorithm>

namespace tirvo {
namespace {

constexpr int LargestSize = 500;

enum class Kind { Label, Field, WideLabel, BoxedLabel, CentredLabel, None };

// Code "0" stands for two kinds: with options of exactly "0" it is a plain label, with anything
// else, even nothing, a field. The header's default descriptor has both as "0" and so becomes a
// label.
Kind kindOf(const QString& code, const QString& options)
{
    if (code == "0")
        return options == "0" ? Kind::Label : Kind::Field;
    if (code == "1")
        return Kind::WideLabel;
    if (code == "2")
        return Kind::BoxedLabel;
    return code == "4" ? Kind::CentredLabel : Kind::None;
}

/// "0x444444"; black for what is no colour.
QColor colourIn(const QString& text)
{
    // Base 0 lets the text choose its own base: "0x444444" is read as hexadecimal and gives 68 for
    // red, green and blue alike, while "444444" would be read as decimal.
    return QColor::fromRgb(text.toUInt(nullptr, 0));
}

/// A number is a width to centre the text in. Anything else takes the stage's, "AC" centred.
void applyWidth(const Clip& view, const QString& option, double stageWidth)
{
    const auto width = toNumber(option);
    view.setWidth(width.value_or(stageWidth));
    view.setProperty("centred", width || option == "AC");
}

/// Enter does nothing in a built field, nor anywhere else while that has the focus.
void chkenter() {}

void textInputHandler(const Field& field)
{
    field.onEnter(chkenter);
}

void textInputHandlerOut(const Field& field)
{
    field.onEnter({});
}

} // namespace

struct TextBuilder::Descriptor
{
    // The size is held between 1 and LargestSize, so a descriptor that asks for 0 gets 1 and one
    // that asks for 9000 gets 500.
    explicit Descriptor(const Record& fields)
        : code(fields[2].section(separator::Name, 0, 0)), kind(kindOf(code, fields[7])),
          font(fields.wholeNumber(3)), size(std::clamp(fields.wholeNumber(4), 1, LargestSize)),
          ink(fields[5], separator::Name), text(fields[6]), options(fields[7], separator::Name),
          name(fields[8])
    {}

    // Must stay declared above `kind`, which is computed from it; members are initialised in the
    // order of their declaration.
    QString code;
    Kind kind;
    int font;
    int size;
    Record ink;     ///< colour, and a boxed label's width and border
    QString text;   ///< English and Thai
    Record options; ///< width, and a field's most characters, allowed characters and lines
    QString name;
};

QString findinres(const QString& res, const QString& objtype, const QString& objname)
{
    // Both kind and name must match exactly, and the first match wins. In "0|a|Oneˡ1|a|Two" the
    // kind "1" with the name "a" finds "Two".
    for (const QString& text : splitList(res, separator::Name)) {
        const Record entry(text, separator::Pair);
        if (entry[0] == objtype && entry[1] == objname)
            return entry[2];
    }
    return {};
}

void TextBuilder::Automate(const Clip& obj, const QStringList& ar, const PointerHandler& down) const
{
    for (const QString& text : ar) {
        const Descriptor descriptor(Record(text, separator::Pair));
        const Kind kind = descriptor.kind;
        const Clip holder = m_stage.makeHolder();
        holder.setName(descriptor.name.isEmpty() ? "Empty" : descriptor.name);
        obj.add(holder);
        if (kind != Kind::Field && kind != Kind::CentredLabel)
            holder.onPress(down);
        // A code that is not known, such as "3", still leaves its named holder in `obj`, but with
        // nothing inside.
        if (kind != Kind::None)
            holder.add(kind == Kind::Field ? makeField(descriptor) : makeLabel(descriptor));
    }
}

Clip TextBuilder::makeLabel(const Descriptor& descriptor) const
{
    const double stageWidth = m_stage.size().width();
    Text label(m_stage.make("BuiltLabel"));
    format(label, descriptor);
    label.setText(textOf(descriptor));

    // A plain label matches none of these branches and has no width set. A boxed one takes it from
    // the colour entry, not from the options: "0x444444ˡ300ˡ1" gives a width of 300, centred, with
    // a border.
    if (descriptor.kind == Kind::WideLabel) {
        applyWidth(label, descriptor.options[0], stageWidth);
    } else if (descriptor.kind == Kind::CentredLabel) {
        applyWidth(label, "AC", stageWidth);
    } else if (descriptor.kind == Kind::BoxedLabel && descriptor.ink.size() > 1) {
        applyWidth(label, descriptor.ink[1], stageWidth);
        label.setProperty("bordered", descriptor.ink[2] == "1");
    }
    return label;
}

Clip TextBuilder::makeField(const Descriptor& descriptor) const
{
    const Record& options = descriptor.options;
    // A missing or zero line count means one line. Three lines at size 50 make a field 2 * 50 * 3
    // = 300 high.
    const int lines = std::max(1, options.wholeNumber(3));
    Field field(m_stage.make("BuiltField"));
    format(field, descriptor);
    applyWidth(field, options[0], m_stage.size().width());
    field.setHeight(2.0 * descriptor.size * lines);
    field.setProperty("multiline", lines > 1);
    if (options.wholeNumber(1) > 0)
        field.setProperty("maximumLength", options.wholeNumber(1));
    if (!options[2].isEmpty())
        field.allowOnly(options[2]);
    field.setText(textOf(descriptor));
    // The handlers hold their own copy of the field's handle, because they run after this local
    // one is gone.
    field.onFocus([field] { textInputHandler(field); });
    field.onBlur([field] { textInputHandlerOut(field); });
    return field;
}

void TextBuilder::format(const Clip& view, const Descriptor& descriptor) const
{
    view.setProperty("fontNumber", descriptor.font);
    view.setProperty("size", descriptor.size);
    view.setProperty("color", colourIn(descriptor.ink[0]));
}

QString TextBuilder::textOf(const Descriptor& descriptor) const
{
    const bool looksUp = descriptor.kind != Kind::Label && descriptor.kind != Kind::BoxedLabel;
    // Once finres is set it is the only source for these kinds: an entry that is not in it gives
    // an empty text, not the descriptor's own.
    if (looksUp && !finres.isEmpty())
        return findinres(finres, descriptor.code, descriptor.name);
    // A text with fewer parts than the language's index is used whole, so a lone "Hello" serves
    // both languages.
    return descriptor.text.split(separator::Name).value(m_language.LANG, descriptor.text);
}

} // namespace tirvo
