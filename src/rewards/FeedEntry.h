#pragma once

#include "core/Record.h"

#include <array>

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

    /// What each kind of row reads: a header its type, title and subtitle; a box its type and one
    /// story of five fields; a pair its type and two stories.
    static constexpr std::array HeaderNeeds{Need::Text, Need::Text, Need::Text};
    static constexpr std::array BoxNeeds{Need::Text, Need::Text, Need::Text,
                                         Need::Text, Need::Text, Need::Text};
    static constexpr std::array PairNeeds{Need::Text, Need::Text, Need::Text, Need::Text,
                                          Need::Text, Need::Text, Need::Text, Need::Text,
                                          Need::Text, Need::Text, Need::Text};

    Type type;
    QString title, subtitle;  ///< of a header
    QList<FeedStory> stories; ///< of any other row, from the left
};

/// Reads the reply's `feed`. An entry that lacks a field that its row reads makes no row.
QList<FeedEntry> parseFeed(const QString& feed);

} // namespace tirvo
