#include "rewards/PictureQueue.h"

namespace tirvo {

void PictureQueue::forget()
{
    clear();
    m_decoded.clear();
    m_chains.clear();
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
    const quint64 chain = ++m_lastChain;
    m_chains.try_emplace(chain, m_ticker);
    downloadNext(chain);
}

void PictureQueue::downloadNext(quint64 id)
{
    const auto chain = m_chains.find(id);
    if (chain == m_chains.end())
        return;
    if (m_jobs.isEmpty()) {
        m_chains.erase(chain);
        return;
    }

    // A picture that fails, or keeps the chain waiting past patience, is dropped, so that it holds
    // up none behind it; the next build queues it again. Should it come after all, it still shows
    // and is stored, but the chain has gone on without it.
    const auto goOn = [this, id, step = ++chain->second.step] {
        const auto waiting = m_chains.find(id);
        if (waiting != m_chains.end() && waiting->second.step == step)
            downloadNext(id);
    };
    chain->second.patience.start(goOn);
    load(m_jobs.takeFirst(), goOn);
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
