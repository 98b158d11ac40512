// What the demos' scenes show: the state of each demo, and buttons that work the example services.
#pragma once

#include "devtools/network_demos/metrics_demos.h"
#include "devtools/network_demos/orvel_example.h"

namespace Vyperon {

// Beside the example connection: its state, one button for each request and the last answer.
class ExampleServicesPanel final : public Component {
public:
    void OnFrame() override;

private:
    std::string answer_ = "No answer yet";
    bool listens_ = false;
};

// Beside the metrics demos: where they push and how many jobs they have counted.
class MetricsDemoPanel final : public Component {
public:
    void OnFrame() override;
};

} // namespace Vyperon
