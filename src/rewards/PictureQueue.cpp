#include "rewards/PictureQueue.h"

namespace tirvo {

void PictureQueue::forget()
{
    clear();
    m_decoded.clear();
}

void PictureQueue::showStored()
{
    const QHash<QString, Picture> earlier = std::exchange(m_decoded, {});
    for (const Job& job : std::exchange(m_jobs, {})) {
        if (!m_pictures.isStored(job.source)) {
            m_jobs += job;
        } else if (const auto known = earlier.find(job.source.file); known != earlier.end()) {
            m_decoded.insert(known.key(), *known);
            job.show(*known);
        } else {
            load(job);
        }
    }
}

void PictureQueue::download()
{
    // A picture that fails is dropped, so that it holds up none behind it; the next build queues
    // it again.
    if (!m_jobs.isEmpty())
        load(m_jobs.takeFirst(), [this] { download(); });
}

void PictureQueue::load(const Job& job, const Action& next)
{
    const auto show = [this, job](const Picture& picture) {
        m_decoded.insert(job.source.file, picture.packed());
        job.show(picture);
    };
    m_pictures.load(job.holder, job.source, {.show = show, .arrived = next, .failed = next});
}

} // namespace tirvo
