/*
 * Swaps Qt's process-wide message handler, so that warnings become test failures, except while a
 * `ToleratedWarnings` lives.
 */
#include "support/Warnings.h"

#include <QString>
#include <gtest/gtest.h>

namespace tirvo {

void failTestsOnWarnings()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtDebugMsg || type == QtInfoMsg)
            std::cerr << message.toStdString() << '\n';
        else
            ADD_FAILURE() << "Qt warned: " << message.toStdString();
    });
}

// Keeps the handler it replaces for the destructor, so nested ones must end in reverse order.
ToleratedWarnings::ToleratedWarnings()
    : m_strict(qInstallMessageHandler(
          [](QtMsgType type, const QMessageLogContext&, const QString& message) {
              if (type == QtFatalMsg)
                  ADD_FAILURE() << message.toStdString();
          }))
{}

ToleratedWarnings::~ToleratedWarnings()
{
    qInstallMessageHandler(m_strict);
}

} // namespace tirvo
