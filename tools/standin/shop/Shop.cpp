#include "standin/shop/Shop.h"

#include "standin/art/People.h"
#include "standin/samples/Members.h"
#include "standin/shop/Modes.h"
#include "standin/shop/StateJson.h"

#include <QSaveFile>

namespace tirvo::standin {
namespace {

constexpr char StateFile[] = "state.json";

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
           file.write(bytes) == bytes.size() && file.commit();
}

MemberPicture& pictureOf(Member& member, PictureKind kind)
{
    return kind == PictureKind::Portrait ? member.portrait : member.background;
}

} // namespace

Shop::Shop(const QString& folder, const Settings& settings, Clock clock)
    : m_folder(folder), m_scrambler(settings.tables), m_clock(std::move(clock))
{
    const QString path = m_folder.filePath(StateFile);
    if (const auto stored = stateFromJson(readFile(path))) {
        m_state = *stored;
    } else {
        // A file that someone edited badly is put aside, not lost.
        QFile::rename(path, path + ".unreadable-" + number(m_clock().toSecsSinceEpoch()));
        m_state = sampleState(m_clock(), settings.sandboxId);
    }
    m_saved = toJson(m_state);
}

Form Shop::core(const Form& post, const QString& baseUrl)
{
    const std::scoped_lock lock(m_mutex);
    const QDateTime now = m_clock();
    keepSamplesFresh(m_state, now);
    const Form reply = answer({post, m_state, m_scrambler, baseUrl, now});
    save();
    return reply;
}

Form Shop::registration(const Form& post)
{
    const std::scoped_lock lock(m_mutex);
    const Member* member = m_state.memberOf(post["UID"]);
    return {{"haspf", flag(member && member->portrait.source != PictureSource::None)}};
}

Form Shop::upload(const Form& post, const QByteArray& file)
{
    if (post["mode"] != "1" && post["mode"] != "2")
        return refusal();
    const auto kind = post["mode"] == "1" ? PictureKind::Portrait : PictureKind::Background;
    const QImage picture =
        cropped(file, kind == PictureKind::Portrait ? PortraitSize : BackgroundSize);

    const std::scoped_lock lock(m_mutex);
    Member* member = m_state.memberOf(post["uid"]);
    if (!member || picture.isNull() || !writeFile(uploadPath(kind, post["uid"]), png(picture)))
        return refusal();
    pictureOf(*member, kind) = {PictureSource::Upload, m_clock().toSecsSinceEpoch()};
    save();
    return done();
}

QByteArray Shop::memberPicture(PictureKind kind, const QString& deviceMd5)
{
    const std::scoped_lock lock(m_mutex);
    for (const auto& [device, place] : m_state.devices.asKeyValueRange()) {
        Member* member = m_state.memberOf(device);
        if (!member || md5(device) != deviceMd5)
            continue;
        const PictureSource source = pictureOf(*member, kind).source;
        if (source == PictureSource::Upload)
            return readFile(uploadPath(kind, device));
        if (source == PictureSource::Sample)
            return png(kind == PictureKind::Portrait ? portrait(place, PortraitSize) : landscape());
    }
    return {};
}

void Shop::save()
{
    const QByteArray json = toJson(m_state);
    if (json == m_saved)
        return;
    if (writeFile(m_folder.filePath(StateFile), json))
        m_saved = json;
    else
        qWarning("The stand-in cannot write its state; changes last only until it ends.");
}

QString Shop::uploadPath(PictureKind kind, const QString& device) const
{
    const QString name = kind == PictureKind::Portrait ? "portrait-" : "background-";
    return m_folder.filePath(name + number(m_state.devices[device]) + ".png");
}

} // namespace tirvo::standin
