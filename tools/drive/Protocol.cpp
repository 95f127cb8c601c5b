/*
 * Turns one line of JSON into a call on ScriptedApp, and its outcome into one line of JSON. `obey`
 * parses the line; `run` looks the command up among the questions, which give a value, or the
 * orders, which give null; the chosen entry reads its arguments through `Line`. An argument that
 * doesn't fit, an unknown command and a refusal by the app all end as a ScriptError, which `obey`
 * turns into an error answer.
 */
#include "drive/Protocol.h"

#include "drive/ScriptedApp.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <map>

namespace tirvo {
namespace {

/// A command's name and its arguments, which count from 1.
struct Line
{
    QJsonArray words;

    // Beyond its end a QJsonArray gives an undefined value, which is of no type, so a missing
    // argument fails the same test as a wrong one.
    QJsonValue at(int index, bool fits, const char* what) const
    {
        if (!fits)
            throw ScriptError(QString("argument %1 must be %2").arg(index).arg(what));
        return words.at(index);
    }

    QString text(int i) const { return at(i, words.at(i).isString(), "a text").toString(); }
    double number(int i) const { return at(i, words.at(i).isDouble(), "a number").toDouble(); }
    // toInt gives -1 for anything but a whole number, so 0 and 12 pass, while -3, 2.5, a text and
    // a missing argument are refused.
    int count(int i) const { return at(i, words.at(i).toInt(-1) >= 0, "a count").toInt(); }
    QJsonObject keys(int i) const { return at(i, words.at(i).isObject(), "an object").toObject(); }
    QPointF point() const { return {number(1), number(2)}; }

    // An explicit null means no text. A missing argument is undefined, not null, and is refused.
    std::optional<QString> textOrNull(int i) const
    {
        return words.at(i).isNull() ? std::nullopt : std::optional(text(i));
    }

    // Ends at the first null or at the end of the line. Numbers become texts: from 2 on, ["call",
    // "x", 5, "y"] gives "5" and "y".
    QStringList textsFrom(int first) const
    {
        QStringList texts;
        for (int i = first; i < words.size() && !words.at(i).isNull(); ++i)
            texts += words.at(i).isDouble() ? words.at(i).toVariant().toString() : text(i);
        return texts;
    }
};

QJsonValue toJson(const ScriptedApp::View& view)
{
    const QRectF& rect = view.rect;
    return QJsonObject{{"visible", view.visible},
                       {"x", view.x},
                       {"y", view.y},
                       {"alpha", view.alpha},
                       {"frame", view.frame},
                       {"text", view.text},
                       {"rect", QJsonArray{rect.x(), rect.y(), rect.width(), rect.height()}},
                       {"children", view.children}};
}

QJsonValue toJson(const std::optional<DialogRequest>& dialog)
{
    // Indexed by the kind's number, so the order must be that of DialogRequest::Kind.
    static constexpr const char* Kinds[] = {"alert", "option", "sheet", "progress", "date"};
    if (!dialog)
        return QJsonValue::Null;
    QJsonArray labels;
    for (const DialogRequest::Button& button : dialog->buttons)
        labels += button.label;
    return QJsonObject{{"kind", Kinds[int(dialog->kind)]},
                       {"title", dialog->title},
                       {"message", dialog->message},
                       {"buttons", labels}};
}

QJsonValue toJson(const ScriptedApp::Events& events)
{
    QJsonArray haptics;
    for (const int kind : events.haptics)
        haptics += kind;
    return QJsonObject{{"haptics", haptics}, {"urls", QJsonArray::fromStringList(events.urls)}};
}

// The picture is a PNG whatever the file is called.
void saveShot(ScriptedApp& app, const QString& file)
{
    if (file.isEmpty() || !app.shot().save(file, "png"))
        throw ScriptError("\"" + file + "\" can't be written");
}

QJsonValue run(ScriptedApp& app, const Line& line)
{
    // Both tables hold lambdas, so building them reads no argument; a wrong one is noticed when
    // its command runs.
    const std::map<QString, std::function<QJsonValue()>> questions{
        {"view", [&] { return toJson(app.view(line.text(1))); }},
        {"texts", [&] { return QJsonArray::fromStringList(app.texts()); }},
        {"field", [&] { return app.field(line.text(1)); }},
        {"dialog", [&] { return toJson(app.dialog()); }},
        {"events", [&] { return toJson(app.events()); }},
    };
    const std::map<QString, Action> orders{
        {"device", [&] { app.device(line.keys(1)); }},
        {"start", [&] { app.start(); }},
        {"frames", [&] { app.frames(line.count(1)); }},
        {"net", [&] { app.net(); }},
        {"tap", [&] { app.tap(line.text(1)); }},
        {"tapText", [&] { app.tapText(line.text(1)); }},
        {"press", [&] { app.press(line.point()); }},
        {"move", [&] { app.move(line.point()); }},
        {"release", [&] { app.release(line.point()); }},
        {"pinch", [&] { app.pinch(line.number(1)); }},
        {"type", [&] { app.type(line.text(1), line.text(2)); }},
        {"key", [&] { app.key(line.text(1)); }},
        {"choose", [&] { app.choose(line.text(1)); }},
        {"pickDate", [&] { app.pickDate(QDate::fromString(line.text(1), Qt::ISODate)); }},
        {"scan", [&] { app.scan(line.textOrNull(1)); }},
        {"photo", [&] { app.photo(line.textOrNull(1)); }},
        {"call", [&] { app.call(line.text(1), line.textsFrom(2)); }},
        {"shot", [&] { saveShot(app, line.text(1)); }},
    };

    // A line that is no JSON array has become an empty array by now, so it is refused here too.
    if (!line.words.at(0).isString())
        throw ScriptError("a line must be a JSON array that starts with a command");
    const QString command = line.text(0);
    if (questions.contains(command))
        return questions.at(command)();
    if (!orders.contains(command))
        throw ScriptError("there is no command \"" + command + '"');
    orders.at(command)();
    return QJsonValue::Null;
}

} // namespace

QByteArray obey(ScriptedApp& app, const QByteArray& line)
{
    QJsonObject answer;
    try {
        answer.insert("ok", run(app, {QJsonDocument::fromJson(line).array()}));
    } catch (const ScriptError& error) {
        answer.insert("error", error.what());
    }
    // The compact form has no line breaks, so the answer stays on one line.
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

} // namespace tirvo
