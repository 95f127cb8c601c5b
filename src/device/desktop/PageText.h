#pragma once

#include <QList>
#include <QString>

namespace tirvo {

/// One block of a web page, in markup of our own making: bold, italic, underline and line breaks.
struct PageParagraph
{
    QString markup;
    int heading = 0; ///< 1 to 6, or 0 for running text
    int indent = 0;
    QString bullet;
    bool centred = false;
};

/// The text of an HTML page. Its scripts, pictures, colours and links are left behind, and nothing
/// that it refers to is read.
QList<PageParagraph> pageText(const QByteArray& html);

} // namespace tirvo
