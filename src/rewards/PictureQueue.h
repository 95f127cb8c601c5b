#pragma once

#include "core/Pictures.h"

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

    explicit PictureQueue(Pictures& pictures) : m_pictures(pictures) {}

    /// Drops the jobs that have not been started.
    void clear() { m_jobs.clear(); }
    /// Also lets go of the pictures themselves.
    void forget();
    void add(Job job) { m_jobs += std::move(job); }

    /// The cache pass. It waits for no file.
    void showStored();
    /// Starts a chain of downloads, which runs until no job is left.
    void download();

private:
    /// `next` runs once the picture has come or failed.
    void load(const Job& job, const Action& next = {});

    Pictures& m_pictures;
    QList<Job> m_jobs;
    /// This build's pictures by file, so that a rebuild shows them again without a blink.
    QHash<QString, Picture> m_decoded;
};

} // namespace tirvo
