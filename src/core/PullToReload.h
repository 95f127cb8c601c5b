#pragma once

#include "display/Clip.h"

namespace tirvo {

class Metrics;
class Network;

/// How far a screen must be pulled down to reload.
struct PullRule
{
    double origin = 0;                   ///< the y that a pull is measured from
    double unit = 1;                     ///< the pull that counts as 100 %
    double threshold = 60;               ///< in percent; a longer pull reloads
    double holdAt = 0;                   ///< where the screen waits for the reply
    std::optional<double> spinnerOrigin; ///< `origin`, unless given
    std::optional<double> spinnerUnit;   ///< `unit`, unless given

    /// The rule of the screens that are lists.
    static PullRule ofList(const Metrics& metrics, double threshold = 60);
};

/// Shows a pull on the spinner, and tells when it has gone far enough.
class PullToReload
{
public:
    PullToReload(Network& network, const Clip& list, std::function<PullRule()> rule)
        : m_network(network), m_list(list), m_rule(std::move(rule))
    {}

    /// On each move.
    void show() const;
    /// On the release of a drag. Past the threshold it holds the list, starts the spinner and gives
    /// true: the caller then asks the server again.
    bool trigger() const;

private:
    Network& m_network;
    Clip m_list;
    std::function<PullRule()> m_rule;
};

} // namespace tirvo
