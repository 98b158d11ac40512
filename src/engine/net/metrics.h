// Counters for the monitoring of the game, and a pusher that hands them to a push gateway in the text exposition
// format at a fixed interval.
#pragma once

#include "engine/scene/component.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vyperon::Metrics {

class Counter {
public:
    // One series: the counter at one set of label values.
    class Child {
    public:
        // A negative amount throws std::invalid_argument: a counter only goes up.
        void Inc(double amount = 1);
        double Value() const { return value_; }

    private:
        double value_ = 0;
    };

    Counter(std::string name, std::string help, std::vector<std::string> labelNames);

    // Throws std::invalid_argument unless there is one value for each label name.
    Child& WithLabels(const std::vector<std::string>& values);
    // The series without labels, for a counter that has none.
    Child& Unlabelled() { return WithLabels({}); }

    const std::string& Name() const { return name_; }
    const std::vector<std::string>& LabelNames() const { return labelNames_; }
    // Its lines of the exposition format.
    std::string Exposition() const;

private:
    std::string name_, help_;
    std::vector<std::string> labelNames_;
    std::map<std::vector<std::string>, Child> children_;
};

class Registry {
public:
    // The one that a pusher sends unless it is given another.
    static Registry& Default();

    // The counter of that name; made when there is none. Throws std::invalid_argument for a name that the format does
    // not allow, or when a counter of that name has other label names.
    Counter& CreateCounter(const std::string& name, const std::string& help,
                           const std::vector<std::string>& labelNames = {});
    std::string Exposition() const;

private:
    std::map<std::string, std::unique_ptr<Counter>> counters_;
};

// Sends its registry in the background every interval of game time, from Start on, replacing what the gateway held
// for its job and instance. A failed push is logged and the next one comes as usual.
class MetricPusher final : public Component {
public:
    // Such as "http://127.0.0.1:9091/metrics".
    std::string Endpoint;
    std::string Job;
    // Empty for none.
    std::string Instance;
    int IntervalMilliseconds = 5000;
    Registry* Source = &Registry::Default();

    // Throws std::invalid_argument without an http address or a job, or for an interval below 1 ms.
    void Start();
    void Stop() { CancelCalls("Push"); }
    // Where it pushes to.
    std::string Url() const;
    int PushCount() const { return pushes_; }

private:
    void Push();

    int pushes_ = 0;
};

} // namespace Vyperon::Metrics
