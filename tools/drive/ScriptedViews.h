#pragma once

#include "device/NativeViews.h"
#include "drive/Errands.h"

// What the scripted phone shows above the app. Each service records what is open, and also has it
// drawn once it has been given a real service to forward to.

namespace tirvo {

class ScriptedDialogs : public DialogService
{
public:
    std::unique_ptr<NativeView> open(const DialogRequest& request,
                                     std::function<void(const DialogAnswer&)> answered) override;
    void forwardTo(DialogService* real) { m_real = real; }

    std::optional<DialogRequest> topmost() const;
    int count() const { return int(m_open.size()); }
    void choose(const QString& label);
    void pickDate(QDate day);

private:
    class Dialog;

    Dialog& top() const;

    DialogService* m_real = nullptr;
    QList<Dialog*> m_open;
};

class ScriptedWeb : public WebService
{
public:
    struct Page
    {
        QString url;
        QRectF place;
        Ground ground = Ground::Clear;
        bool visible = false;
        /// For a script to run, where no real service loads the page.
        Action loaded;
    };

    std::unique_ptr<WebPage> open(const QString& url, const QRectF& place, Ground ground,
                                  std::function<void()> loaded) override;
    void forwardTo(WebService* real) { m_real = real; }

    bool supported = true;
    QList<const Page*> pages; ///< those that are open

private:
    class View;

    WebService* m_real = nullptr;
};

class ScriptedMaps : public MapService
{
public:
    struct Shown
    {
        QRectF place;
        GeoPoint centre;
        int zoom = 0;
        QList<MapMarker> markers;
        /// The markers that the map was last asked to bring into its view, as a phone's own map
        /// would fit them.
        QStringList fitted;
    };

    explicit ScriptedMaps(Errands& errands) : m_errands(errands) {}

    std::unique_ptr<Map> open(const QRectF& place, GeoPoint centre, int zoom,
                              std::function<void()> created) override;
    void forwardTo(MapService* real) { m_real = real; }

    bool supported = true;
    QList<const Shown*> shown; ///< those that are open
    /// Stands for a phone whose maps draw back only that far, rather than the real ones'.
    std::optional<double> farthestWorld;

private:
    class View;

    Errands& m_errands;
    MapService* m_real = nullptr;
};

} // namespace tirvo
