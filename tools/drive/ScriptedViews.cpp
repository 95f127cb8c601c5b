/*
 * Gives the app dialogs, web pages and maps that a script can inspect. `open` returns a view that
 * the caller owns, and the service lists it by a plain pointer that is taken out by the view's
 * destructor at the latest, so a service must outlive its views. When a real service is set, the
 * view opens a real counterpart and passes changes on to it; otherwise it keeps only the record.
 */
#include "drive/ScriptedViews.h"

#include "drive/ScriptError.h"

#include <algorithm>

namespace tirvo {

// Listed from its making until it is answered or destroyed, whichever comes first.
class ScriptedDialogs::Dialog : public NativeView
{
public:
    Dialog(ScriptedDialogs& service, DialogRequest request,
           std::function<void(const DialogAnswer&)> answered)
        : request(std::move(request)), m_service(service), m_answered(std::move(answered))
    {
        service.m_open += this;
        // A real dialog's answer goes the same way as the script's. It is taken by value, as
        // `answer` destroys the real dialog before passing it on.
        if (service.m_real)
            m_real = service.m_real->open(this->request, [this](DialogAnswer a) { answer(a); });
    }

    ~Dialog() override { m_service.m_open.removeOne(this); }

    void answer(const DialogAnswer& answer)
    {
        // The order matters: the dialog is off the list and its real counterpart gone before the
        // callback runs, so a dialog that the callback opens becomes the topmost one. The callback
        // itself is taken out before it runs, so it runs once at most.
        m_service.m_open.removeOne(this);
        m_real.reset();
        fire(std::exchange(m_answered, {}), answer);
    }

    /// The day on which a date picker stands when it opens.
    QDate presetDay() const
    {
        constexpr int BuddhistEra = 543;
        constexpr int FirstBuddhistYear = 2400;
        const auto& calendar = request.calendar;
        const int year = calendar.presetYear;
        // A year from 2400 on is taken as Buddhist: 2567 becomes 2024, while 2024 stays as it is.
        return {year >= FirstBuddhistYear ? year - BuddhistEra : year, calendar.presetMonth,
                calendar.presetDay};
    }

    const DialogRequest request;

private:
    ScriptedDialogs& m_service;
    std::function<void(const DialogAnswer&)> m_answered;
    std::unique_ptr<NativeView> m_real;
};

std::unique_ptr<NativeView> ScriptedDialogs::open(const DialogRequest& request,
                                                  std::function<void(const DialogAnswer&)> answered)
{
    return std::make_unique<Dialog>(*this, request, std::move(answered));
}

std::optional<DialogRequest> ScriptedDialogs::topmost() const
{
    return m_open.isEmpty() ? std::nullopt : std::optional(top().request);
}

void ScriptedDialogs::choose(const QString& label)
{
    Dialog& dialog = top();
    const auto& buttons = dialog.request.buttons;
    const auto button = std::ranges::find(buttons, label, &DialogRequest::Button::label);
    if (button == buttons.end())
        throw ScriptError("the dialog has no button \"" + label + '"');

    // Buttons count from 1 in an answer, so the second one gives 2. Of equal labels the first is
    // chosen.
    DialogAnswer answer{.button = int(button - buttons.begin()) + 1};
    const bool accepted = dialog.request.kind == DialogRequest::Kind::Date && answer.button == 1;
    // Only the first button of a date picker accepts, and it takes the preset day. If that is no
    // real day, such as 31 April, the answer has no date.
    if (accepted && dialog.presetDay().isValid())
        answer.date = QDateTime(dialog.presetDay(), dialog.request.calendar.time);
    dialog.answer(answer);
}

void ScriptedDialogs::pickDate(QDate day)
{
    Dialog& dialog = top();
    const DialogRequest::Calendar& calendar = dialog.request.calendar;
    if (dialog.request.kind != DialogRequest::Kind::Date)
        throw ScriptError("the dialog is no date picker");
    // A missing bound is replaced by the day itself and so never refuses it. Both bounds are
    // included: with the 10th as the earliest, the 10th passes and the 9th doesn't.
    if (!day.isValid() || day < calendar.earliest.value_or(day) ||
        day > calendar.latest.value_or(day))
        throw ScriptError("the date picker doesn't offer that day");
    dialog.answer({.button = 1, .date = QDateTime(day, calendar.time)});
}

ScriptedDialogs::Dialog& ScriptedDialogs::top() const
{
    if (m_open.isEmpty())
        throw ScriptError("no dialog is open");
    // The last opened of those still unanswered.
    return *m_open.last();
}

class ScriptedWeb::View : public WebPage
{
public:
    View(ScriptedWeb& service, Page page) : m_service(service), m_page(std::move(page))
    {
        // The list points into this view, so the script reads the page as it is now, not as it was
        // opened.
        service.pages += &m_page;
        if (service.m_real)
            m_real = service.m_real->open(m_page.url, m_page.place, m_page.ground, m_page.loaded);
    }

    ~View() override { m_service.pages.removeOne(&m_page); }

    void setPlace(const QRectF& place) override
    {
        m_page.place = place;
        if (m_real)
            m_real->setPlace(place);
    }

    void setVisible(bool visible) override
    {
        m_page.visible = visible;
        if (m_real)
            m_real->setVisible(visible);
    }

private:
    ScriptedWeb& m_service;
    Page m_page;
    std::unique_ptr<WebPage> m_real;
};

std::unique_ptr<WebPage> ScriptedWeb::open(const QString& url, const QRectF& place, Ground ground,
                                           std::function<void()> loaded)
{
    // A phone without web pages gives the app null instead of a view.
    if (!supported)
        return nullptr;
    return std::make_unique<View>(*this, Page{url, place, ground, false, std::move(loaded)});
}

class ScriptedMaps::View : public Map
{
public:
    View(ScriptedMaps& service, Shown shown, const Action& created)
        : m_service(service), m_shown(std::move(shown))
    {
        service.shown += &m_shown;
        // A real map is handed `created`. Without one an errand calls it, guarded so that nothing
        // happens if the view is destroyed first.
        if (service.m_real)
            m_real = service.m_real->open(m_shown.place, m_shown.centre, m_shown.zoom, created);
        else
            service.m_errands.add(m_lifetime.guard([created] { fire(created); }));
    }

    ~View() override { m_service.shown.removeOne(&m_shown); }

    void setPlace(const QRectF& place) override
    {
        m_shown.place = place;
        if (m_real)
            m_real->setPlace(place);
    }

    void addMarker(const MapMarker& marker) override
    {
        m_shown.markers += marker;
        if (m_real)
            m_real->addMarker(marker);
    }

    void setMarkerZ(const QString& id, int z) override
    {
        // Keeps the record in step with the map; an id that isn't in it changes nothing there.
        for (MapMarker& marker : m_shown.markers) {
            if (marker.id == id)
                marker.z = z;
        }
        if (m_real)
            m_real->setMarkerZ(id, z);
    }

    void showMarkers(const QStringList& ids) override
    {
        m_shown.fitted = ids;
        if (m_real)
            m_real->showMarkers(ids);
    }

    double farthestWorld() const override
    {
        // The script's value comes first, then the real map's, then 0.
        return m_service.farthestWorld.value_or(m_real ? m_real->farthestWorld() : 0);
    }

private:
    ScriptedMaps& m_service;
    Shown m_shown;
    std::unique_ptr<Map> m_real;
    Lifetime m_lifetime;
};

std::unique_ptr<Map> ScriptedMaps::open(const QRectF& place, GeoPoint centre, int zoom,
                                        std::function<void()> created)
{
    if (!supported)
        return nullptr;
    return std::make_unique<View>(*this, Shown{place, centre, zoom}, created);
}

} // namespace tirvo
