#pragma once

#include "app/AppRoot.h"
#include "app/CoreRoom.h"
#include "core/Formats.h"
#include "support/AppTest.h"

namespace tirvo {

/// The app, with what the tests of the member's pictures share.
class PictureFixture : public AppTest
{
protected:
    static constexpr char PortraitFile[] = "QV/CachesImg/Profile/pf.img";
    static constexpr char BackgroundFile[] = "QV/CachesImg/Profile/pb.img";

    CoreRoom& core() { return app().root().core(); }
    Storage& storage() { return phone().privateStorage; }
    QString uid() { return phone().system.facts().id; }

    QString portraitUrl() { return "AppProfile/PF-" + md5(uid()) + ".img"; }
    QString backgroundUrl() { return "AppProfile/PB-" + md5(uid()) + ".img"; }

    void startWithPortrait(const QByteArray& bytes = tinyPng(Qt::red))
    {
        server.serve(portraitUrl(), bytes);
        startAsMember();
    }

    void openSideMenu()
    {
        tap("pf");
        settle();
    }

    /// Answers the open camera or picker.
    void photo(const QByteArray& bytes)
    {
        app().photo(looseFile("photo", bytes));
        net();
    }

    /// In the middle of the holder's picture; an invalid colour when it holds none.
    QColor colourIn(const QString& holder)
    {
        const Picture* picture = app().clip(holder).picture();
        return picture ? picture->image().pixelColor(picture->image().rect().center()) : QColor();
    }
};

} // namespace tirvo
