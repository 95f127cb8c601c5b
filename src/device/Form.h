#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace tirvo {

/// Named texts in the order they were first set: the fields of a post, the variables of a reply.
class Form
{
public:
    struct Field
    {
        QString name;
        QString value;

        bool operator==(const Field&) const = default;
    };

    Form() = default;
    Form(std::initializer_list<Field> fields);

    /// Reads URL-encoded variables. Anything else, an error page for one, gives nothing.
    static std::optional<Form> decode(const QByteArray& body);
    QByteArray encoded() const;

    void set(const QString& name, const QString& value);
    void merge(const Form& other);
    void remove(const QString& name);

    bool has(const QString& name) const;
    /// A missing field reads as "".
    QString operator[](const QString& name) const;
    const QList<Field>& fields() const { return m_fields; }

    bool operator==(const Form&) const = default;

private:
    QList<Field> m_fields;
};

} // namespace tirvo
