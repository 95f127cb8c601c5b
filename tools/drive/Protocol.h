#pragma once

#include <QByteArray>

namespace tirvo {

class ScriptedApp;

/// Obeys one line, a JSON array of a command and its arguments, and gives the JSON that answers it:
/// {"ok": value} or {"error": why}.
QByteArray obey(ScriptedApp& app, const QByteArray& line);

} // namespace tirvo
