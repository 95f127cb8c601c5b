#pragma once

#include <QElapsedTimer>
#include <QJsonObject>
#include <QProcess>

namespace tirvo::bench {

/// One of the programs that lie beside this one, running for as long as this object lives.
class Child
{
public:
    Child(const QString& program, const QStringList& arguments,
          const QProcessEnvironment& environment);
    ~Child();

    /// Waits for its next line, and throws when none comes.
    QByteArray line();
    QJsonObject figures();

    double millisecondsSinceLaunch() const { return double(m_age.nsecsElapsed()) / 1e6; }

private:
    QProcess m_process;
    QElapsedTimer m_age;
};

} // namespace tirvo::bench
