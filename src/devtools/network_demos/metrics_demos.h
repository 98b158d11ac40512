// Two demos of the metrics client: each pushes a job counter to a push gateway every five seconds.
#pragma once

#include "engine/net/metrics.h"

namespace Vyperon {

class GameLogin;
class GameLoginEvents;

namespace Server {

// Starts pushing once the login has learnt the addresses of the servers, with the monitoring address among them.
class MonitorDemo final : public Component {
public:
    void OnStart() override;

    Handle<Metrics::MetricPusher> Pusher() const { return pusher; }
    static inline Metrics::Counter* ProcessedJobCount = nullptr;

private:
    void OnQueryIP();

    Handle<GameLogin> _gameLogin;
    Handle<GameLoginEvents> _gameEvents;
    Handle<Metrics::MetricPusher> pusher;
};

} // namespace Server

namespace Demo {

// Pushes from the start to the developers' push gateway, and counts a job for every key that goes down.
class NewBehaviourScript final : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

    Handle<Metrics::MetricPusher> Pusher() const { return pusher; }
    static inline Metrics::Counter* ProcessedJobCount = nullptr;

private:
    Handle<Metrics::MetricPusher> pusher;
};

} // namespace Demo
} // namespace Vyperon
