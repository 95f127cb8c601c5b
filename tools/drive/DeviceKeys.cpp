/*
 * Turns a JSON object of device keys into changes to a scripted phone. Each value is checked and
 * wrapped in an action, which goes into one of two lists. The actions run only after the last key
 * has been read, so a bad key throws before anything has changed.
 */
#include "drive/DeviceKeys.h"

#include "drive/ScriptError.h"

#include <QJsonArray>

namespace tirvo {
namespace {

constexpr int LongestSide = 16384;

/// One key's value, which complains under the key's name when it is not what is asked of it.
struct Value
{
    QString key;
    QJsonValue json;

    void demand(bool met, const QString& what) const
    {
        if (!met)
            throw ScriptError("the device's \"" + key + "\" must be " + what);
    }

    bool flag() const
    {
        demand(json.isBool(), "true or false");
        return json.toBool();
    }

    QString text() const
    {
        demand(json.isString(), "a text");
        return json.toString();
    }

    double positive() const
    {
        demand(json.toDouble() > 0, "a number above 0");
        return json.toDouble();
    }

    QPointF pair() const
    {
        // toArray gives an empty array for other types, so the size test also guards the two
        // lookups after it.
        demand(json.toArray().size() == 2 && json[0].isDouble() && json[1].isDouble(),
               "two numbers");
        return {json[0].toDouble(), json[1].toDouble()};
    }

    QSize size() const
    {
        const QPointF sides = pair();
        // A side is at least 1, so cutting off its fraction below never leaves 0: 400.9 becomes
        // 400.
        demand(QRectF(1, 1, LongestSide, LongestSide).contains(sides), "a screen's size");
        return {int(sides.x()), int(sides.y())};
    }

    QDateTime moment() const
    {
        const QDateTime moment = QDateTime::fromString(text(), "yyyy-MM-dd HH:mm:ss");
        demand(moment.isValid(), "yyyy-MM-dd HH:mm:ss");
        return moment;
    }

    std::optional<GeoPoint> position() const
    {
        return json.isNull() ? std::nullopt : std::optional(GeoPoint{pair().x(), pair().y()});
    }

    ScriptedBiometrics::Verdict verdict() const
    {
        const qsizetype index = QStringList{"none", "pass", "fail"}.indexOf(text());
        demand(index >= 0, "none, pass or fail");
        // The index becomes the enum's value, so the names above must stand in the order of
        // Verdict's own.
        return ScriptedBiometrics::Verdict(index);
    }
};

template <typename Setting>
Action assign(Setting& setting, Setting value)
{
    // The value is copied, but the setting is held by reference and must still exist when the
    // action runs.
    return [&setting, value] { setting = value; };
}

/// Nothing for a key that is not a plain fact.
Action factChange(const Value& value, ScriptedPhone& phone)
{
    PhoneFacts& about = phone.system.about;
    if (value.key == "dpi")
        return assign(about.dpi, value.positive());
    if (value.key == "brand")
        return assign(about.brand, value.text());
    if (value.key == "buddhist")
        return assign(about.buddhistCalendar, value.flag());
    if (value.key == "location")
        return assign(phone.location.position, value.position());
    if (value.key == "biometric")
        return assign(phone.biometrics.verdict, value.verdict());
    if (value.key == "now")
        return [&phone, now = value.moment()] { phone.clock.set(now); };
    if (value.key == "language") {
        return [&about, language = value.text()] {
            about.language = language;
            // The country is the last part after the first dash: "zh-Hant-TW" gives TW, and "en"
            // gives an empty text.
            about.country = language.section(u'-', 1).section(u'-', -1);
        };
    }
    return {};
}

Action announcedChange(const Value& value, ScriptedPhone& phone,
                       const std::function<void(QSize)>& resize)
{
    // The callback is held by reference, which works because applyDeviceKeys runs the actions
    // before it returns.
    if (value.key == "size")
        return [&resize, size = value.size()] { resize(size); };
    if (value.key == "dark")
        return [&phone, dark = value.flag()] { phone.system.setDark(dark); };
    if (value.key == "online")
        return [&phone, online = value.flag()] { phone.system.setOnline(online); };
    if (value.key == "tilt")
        return [&phone, tilt = value.pair()] { phone.rotation.tilt(tilt.x(), tilt.y()); };
    throw ScriptError("the device has no key \"" + value.key + '"');
}

} // namespace

void applyDeviceKeys(const QJsonObject& keys, ScriptedPhone& phone,
                     const std::function<void(QSize)>& resize)
{
    // The facts change first, because the app reads them when it hears of the rest.
    QList<Action> facts;
    QList<Action> announced;
    for (const QString& key : keys.keys()) {
        const Value value{key, keys[key]};
        // An empty action tests as false. The key is then tried among the announced changes, where
        // an unknown one throws.
        if (const Action change = factChange(value, phone))
            facts += change;
        else
            announced += announcedChange(value, phone, resize);
    }
    for (const Action& change : facts + announced)
        change();
}

} // namespace tirvo
