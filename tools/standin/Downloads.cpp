/*
 * Chooses by path who answers: the consent page, the shop for a member's own picture, or the
 * gallery for all other paths.
 */
#include "standin/Downloads.h"

#include "standin/samples/ConsentPage.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace tirvo::standin {

Download download(Shop& shop, const QUrl& url)
{
    const QString path = url.path();
    if (path == "/pdpa.php") {
        const Language language = languageOf(QUrlQuery(url).queryItemValue("lang"));
        return {consentPage(language).toUtf8(), "text/html; charset=utf-8"};
    }
    // "/AppProfile/PF-12.img" asks for the portrait of "12", and "PB-12" for the background.
    const auto own = QRegularExpression(R"(\A/AppProfile/P([FB])-(\w+)\.img\z)").match(path);
    if (own.hasMatch()) {
        const auto kind = own.captured(1) == "F" ? PictureKind::Portrait : PictureKind::Background;
        return {shop.memberPicture(kind, own.captured(2)), "image/png"};
    }
    return drawnPicture(path);
}

} // namespace tirvo::standin
