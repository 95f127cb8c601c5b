/*
 * Holds named texts as an ordered list and converts them to and from URL-encoded bodies. Decoding
 * checks each name and then stores through set, so a repeated name keeps its first position and
 * takes its last value.
 */
#include "device/Form.h"

#include <QRegularExpression>

#include <algorithm>

namespace tirvo {
namespace {

/// More than any reply of the server has; looking fields up is linear in their number.
constexpr int MostFields = 1000;

QString unescaped(QByteArray text)
{
    // A "%" that starts no escape stands for itself.
    const auto isHex = [&](qsizetype at) { return at < text.size() && isxdigit(uchar(text[at])); };
    // Escapes are gathered as bytes and read as UTF-8 only at the end, since one character may
    // span several: "%C3%A9" is a single letter.
    QByteArray bytes;
    bytes.reserve(text.size());
    // This must come before the escapes are read, so that "%2B" still yields a plus.
    text.replace('+', ' ');
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && isHex(i + 1) && isHex(i + 2)) {
            bytes += QByteArray::fromHex(text.mid(i + 1, 2));
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    return QString::fromUtf8(bytes);
}

bool isName(const QString& text)
{
    // The anchors make the whole text match, so a name that is empty or holds a space or an angle
    // bracket is refused.
    static const QRegularExpression name(R"(\A[\w.\-\[\]]+\z)");
    return name.match(text).hasMatch();
}

} // namespace

Form::Form(std::initializer_list<Field> fields)
{
    for (const Field& field : fields)
        set(field.name, field.value);
}

std::optional<Form> Form::decode(const QByteArray& body)
{
    // Counted before splitting, because set searches from the start for every pair. An empty body
    // passes and gives an empty form.
    if (body.count('&') > MostFields)
        return std::nullopt;
    Form form;
    for (const QByteArray& pair : body.trimmed().split('&')) {
        if (pair.isEmpty())
            continue;
        // Only the first equals sign divides: "a=b=c" gives the field a the value "b=c".
        const qsizetype equals = pair.indexOf('=');
        if (equals < 0)
            return std::nullopt;
        const QString name = unescaped(pair.left(equals));
        if (!isName(name))
            return std::nullopt;
        form.set(name, unescaped(pair.mid(equals + 1)));
    }
    return form;
}

QByteArray Form::encoded() const
{
    QByteArrayList pairs;
    for (const auto& [name, value] : m_fields)
        pairs += name.toUtf8().toPercentEncoding() + '=' + value.toUtf8().toPercentEncoding();
    return pairs.join('&');
}

void Form::set(const QString& name, const QString& value)
{
    const auto field = std::ranges::find(m_fields, name, &Field::name);
    if (field == m_fields.end())
        m_fields.append({name, value});
    else
        field->value = value;
}

void Form::merge(const Form& other)
{
    for (const auto& [name, value] : other.m_fields)
        set(name, value);
}

void Form::remove(const QString& name)
{
    m_fields.removeIf([&](const Field& field) { return field.name == name; });
}

bool Form::has(const QString& name) const
{
    return std::ranges::find(m_fields, name, &Field::name) != m_fields.end();
}

QString Form::operator[](const QString& name) const
{
    const auto field = std::ranges::find(m_fields, name, &Field::name);
    return field == m_fields.end() ? QString() : field->value;
}

} // namespace tirvo
