#pragma once

#include <QStringList>

namespace tirvo {

/// What one picture box shows. Its texts are "EnglishˡThai"; a URL is empty for no picture.
struct FeedStory
{
    QString ID;
    QString backgroundUrl;
    QString overlayUrl;
    QString title;
    QString subtitle;
};

/// One row of the news feed.
struct FeedEntry
{
    enum class Type { Header, Large, Medium, Pair };

    Type type;
    QString title, subtitle;  ///< of a header
    QList<FeedStory> stories; ///< of any other row, from the left
};

/// Reads the reply's `feed`. An entry that lacks fields keeps what it has.
QList<FeedEntry> parseFeed(const QString& feed);

} // namespace tirvo
