#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <numeric>

namespace tirvo::bench {

using Samples = QList<double>;

/// The smallest sample that so large a share of them doesn't exceed.
inline double percentile(Samples samples, double share)
{
    Q_ASSERT(!samples.isEmpty());
    std::ranges::sort(samples);
    return samples[qsizetype(std::ceil(share * double(samples.size()))) - 1];
}

inline double median(const Samples& samples)
{
    return percentile(samples, 0.5);
}

inline double mean(const Samples& samples)
{
    return std::accumulate(samples.begin(), samples.end(), 0.0) / double(samples.size());
}

/// The processor time that `work` takes, in milliseconds. Unlike the wall clock, it leaves out what
/// other programs do meanwhile. Every thread counts, because Qt shares large fills among several.
template <typename Work>
double processorTime(Work work)
{
    const std::clock_t before = std::clock();
    work();
    return double(std::clock() - before) * 1000 / CLOCKS_PER_SEC;
}

/// This process's resident memory in megabytes: "VmRSS" is what it holds now, "VmHWM" its peak.
inline double megabytes(const QByteArray& kind)
{
    QFile status("/proc/self/status");
    status.open(QFile::ReadOnly);
    const QByteArrayList words = status.readAll().simplified().split(' ');
    return words.at(words.indexOf(kind + ':') + 1).toDouble() / 1024;
}

/// Prints one line of JSON, at once.
inline void report(const QJsonObject& figures)
{
    std::puts(QJsonDocument(figures).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

} // namespace tirvo::bench
