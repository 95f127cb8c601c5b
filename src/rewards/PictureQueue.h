#pragma once

#include "core/Patience.h"
#include "core/Pictures.h"

#include <map>

namespace tirvo {

/// Loads a screen's pictures in two passes: those that are stored all at once, while the screen is
/// built, and the rest one after another, when it has slid in.
class PictureQueue
{
public:
    struct Job
    {
        Clip holder;
        PictureSource source;
        std::function<void(const Picture&)> show;
    };

    PictureQueue(Pictures& pictures, Ticker& ticker) : m_pictures(pictures), m_ticker(ticker) {}

    /// Drops the jobs that have not been started.
    void clear() { m_jobs.clear(); }
    /// Also lets go of the pictures themselves, and of the downloads on their way.
    void forget();
    void add(Job job) { m_jobs += std::move(job); }

    /// The cache pass. It waits for no file.
    void showStored();
    /// Starts a chain of downloads, which runs until no job is left.
    void download();

private:
    /// Downloads one picture at a time, and waits for each no longer than the usual patience.
    struct Chain
    {
        explicit Chain(Ticker& ticker) : patience(ticker) {}

        Patience patience;
        quint64 step = 0; ///< counts the pictures it has asked for
    };

    void downloadNext(quint64 chain);
    /// `next` runs once the picture has come or failed.
    void load(const Job& job, const Action& next = {});

    Pictures& m_pictures;
    Ticker& m_ticker;
    QList<Job> m_jobs;
    /// This build's pictures by file, so that a rebuild shows them again without a blink.
    QHash<QString, Picture> m_decoded;
    std::map<quint64, Chain> m_chains;
    quint64 m_lastChain = 0;
};

} // namespace tirvo
