#pragma once

#include <QHash>
#include <QStringList>

#include <functional>

namespace tirvo {

/// The operations that callbacks held as text can name. Their owners register them.
class Operations
{
public:
    /// `operation` takes no argument, one text, or the list of all the texts given.
    template <typename Operation>
    void add(const QString& name, Operation operation)
    {
        Q_ASSERT_X(!m_table.contains(name), qPrintable(name), "registered twice");
        m_table[name] = [operation]([[maybe_unused]] const QStringList& arguments) {
            if constexpr (std::is_invocable_v<Operation>)
                operation();
            else if constexpr (std::is_invocable_v<Operation, QString>)
                operation(arguments.value(0));
            else
                operation(arguments);
        };
    }

    /// A name that nobody registered, "" among them, runs nothing and gives false.
    bool run(const QString& name, const QStringList& arguments = {}) const
    {
        const auto operation = m_table.value(name);
        if (operation)
            operation(arguments);
        return bool(operation);
    }

private:
    QHash<QString, std::function<void(const QStringList&)>> m_table;
};

} // namespace tirvo
