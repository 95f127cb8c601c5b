#pragma once

#include "core/Popup.h"
#include "core/Requests.h"
#include "display/Text.h"

namespace tirvo {

class Dialogs;
class Form;
struct Member;
class Pictures;
class Server;

/// Lets the member rate the employee who served them. With a rating, its close button sends.
class ServiceReviewPopup : public Popup
{
public:
    ServiceReviewPopup(const PopupKit& kit, Server& server, Pictures& pictures, Dialogs& dialogs);

    /// Opens the pop-up when this reply to a receipt's look-up asks for a review.
    void offer(const Form& reply);

    void ini() override;
    void ClearBtn() override;
    void dismissed() override;

private:
    struct StarView
    {
        Clip view, inside;
    };

    void reset();
    void stdown(const Clip& star);
    void stdo(int number);
    void StarCheck() const;
    void cdo() override;
    void ReviewCom(const QString& bill);

    Server& m_server;
    Pictures& m_pictures;
    Dialogs& m_dialogs;
    Requests m_requests;
    /// Each offer of the server is a showing of its own, and sends its rating once at most.
    int m_showing = 0;
    int m_sentIn = -1;
    Clip l1, cover, ph;
    Text maintxt;
    Field m_comment;
    QList<StarView> m_stars;
    PointerWatch m_starRelease;
    QString SlipBILL;
    QString SlipCID;
    int Star = 0;
};

} // namespace tirvo
