/*
 * Launches a program from this program's own directory and reads its standard output a line at a
 * time, either as text or as a JSON object.
 */
#include "bench/Child.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <stdexcept>

namespace tirvo::bench {
namespace {

/// Only a hang takes this long.
constexpr int LongestSilence = 900'000;

} // namespace

Child::Child(const QString& program, const QStringList& arguments,
             const QProcessEnvironment& environment)
{
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The timer starts before the launch, so the measured time includes creating the process.
    m_age.start();
    m_process.start(QCoreApplication::applicationDirPath() + u'/' + program, arguments);
}

Child::~Child()
{
    m_process.kill();
    m_process.waitForFinished();
}

QByteArray Child::line()
{
    while (!m_process.canReadLine()) {
        // The limit holds for each wait, not for the whole line. The wait also fails when the
        // program ends.
        if (!m_process.waitForReadyRead(LongestSilence)) {
            const QString command = m_process.program() + u' ' + m_process.arguments().join(u' ');
            throw std::runtime_error(command.toStdString() + " gave no answer.");
        }
    }
    return m_process.readLine().trimmed();
}

QJsonObject Child::figures()
{
    return QJsonDocument::fromJson(line()).object();
}

} // namespace tirvo::bench
