/*
 * Builds one installation's settings from the environment, or a single complaint about the first
 * bad value. Each variable goes through a parser that gives the value to keep or nothing, and when
 * it is unset or empty its default goes through the same parser. Order matters: the tiles default
 * is built on the server address read before it.
 */
#include "core/Settings.h"

#include "SettingDefaults.h"
#include "device/UrlPolicy.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace tirvo {
namespace {

// The trailing slash is added because paths are appended to the base as plain text, here for the
// tiles and in Server::url.
std::optional<QString> baseUrl(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!mayFetch(url) || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    return text.endsWith(u'/') ? text : text + u'/';
}

/// A folder that files can be written in, or one that can be made where files can: it is made at
/// the first write. The check leaves nothing behind. A link that leads nowhere, at the place or on
/// the way to it, stands where a folder would have to be made, so it is as bad as a file there.
std::optional<QString> folder(const QString& text)
{
    const QFileInfo place(text);
    const auto anything = [](const QString& path) {
        const QFileInfo there(path);
        // exists() follows links, so it is false for a link that leads nowhere; isSymLink() still
        // stops the climb there, and the isDir() test below then refuses it.
        return there.exists() || there.isSymLink();
    };
    // Climbs to the nearest thing that is there: for /a/b/c with only /a present, it tries /a/b/c,
    // then /a/b, and stops at /a. The root ends the climb at the latest.
    QString nearest = place.absoluteFilePath();
    while (!anything(nearest))
        nearest = QFileInfo(nearest).absolutePath();
    if (!QFileInfo(nearest).isDir() || !QTemporaryDir(nearest + "/.tirvo-XXXXXX").isValid())
        return std::nullopt;
    return place.absoluteFilePath();
}

std::optional<QString> tilePattern(const QString& text)
{
    QString sample = text;
    for (const char* mark : {"{z}", "{x}", "{y}"}) {
        if (!sample.contains(mark))
            return std::nullopt;
        // Strict parsing refuses braces, so the address is tested with 0 in each mark's place; the
        // text returned keeps its marks.
        sample.replace(mark, "0");
    }
    return mayFetch(QUrl(sample, QUrl::StrictMode)) ? std::optional(text) : std::nullopt;
}

/// A map service's bare address stands for its "maps" page.
std::optional<QString> directionsPage(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!isWebUrl(url) || url.hasQuery())
        return std::nullopt;
    if (text.endsWith(u'/'))
        return text + "maps";
    return url.path().isEmpty() ? text + "/maps" : text;
}

std::optional<QStringList> fourFields(const QString& text)
{
    // A bar anywhere makes bars the separator, so a,b|c|d|e gives four fields, the first of them
    // a,b. Empty fields count too.
    const QStringList fields = text.split(text.contains(u'|') ? u'|' : u',');
    return fields.size() == 4 ? std::optional(fields) : std::nullopt;
}

std::optional<bool> onOrOff(const QString& text)
{
    // The optional tells a valid 0 from a bad value: 0 gives an optional holding false, which take
    // still accepts.
    return text == "0" || text == "1" ? std::optional(text == "1") : std::nullopt;
}

std::optional<QString> deviceId(const QString& text)
{
    const bool good = QRegularExpression(R"(\A[0-9a-f]{16}\z)").match(text).hasMatch();
    return good ? std::optional(text) : std::nullopt;
}

} // namespace

std::variant<Settings, Settings::Complaint> Settings::read(const QProcessEnvironment& environment)
{
    std::optional<Complaint> complaint;
    const auto take = [&](auto& setting, const QString& name, const QString& fallback, auto parse,
                          const QString& demand) {
        const QString given = environment.value(name);
        // Only the first complaint is kept. Reading goes on after it, so a bad server, which
        // leaves SERVERPATH empty for the tiles default, is still the one named.
        if (const auto value = parse(given.isEmpty() ? fallback : given))
            setting = *value;
        else if (!complaint)
            complaint = Complaint{name + " must be " + demand + u'.'};
    };
    const QString dataFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);

    Settings settings;
    take(settings.SERVERPATH, "TIRVO_SERVER", defaults::Server, baseUrl,
         "an https URL, or an http URL of this machine");
    take(settings.home, "TIRVO_HOME", dataFolder + "/tirvo", folder,
         "a folder that can be written");
    take(settings.tables, "TIRVO_TABLES", defaults::Tables, ScramblerTables::parse,
         "four tables of 10 distinct symbols and one of 20, joined by commas");
    take(settings.tiles, "TIRVO_TILES", settings.SERVERPATH + "Tiles/{z}/{x}/{y}.png", tilePattern,
         "an https URL, or an http URL of this machine, with {z}, {x} and {y}");
    take(settings.directions, "TIRVO_DIRECTIONS", defaults::Directions, directionsPage,
         "a web address without a query");
    take(settings.staffFields, "TIRVO_STAFF_FIELDS", defaults::StaffFields, fourFields,
         "four fields joined by \"|\"");
    take(settings.SANDBOX, "TIRVO_SANDBOX", "0", onOrOff, "0 or 1");
    take(settings.sandboxId, "TIRVO_SANDBOX_ID", defaults::SandboxId, deviceId,
         "16 lower-case hexadecimal digits");

    if (complaint)
        return *complaint;
    return settings;
}

} // namespace tirvo
