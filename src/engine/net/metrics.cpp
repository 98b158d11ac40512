/*
 * Keeps counters, renders them in the text exposition format and posts the text to a push gateway.
 * A registry makes the counters, and each counter keeps one value per set of label values. Start
 * checks the pusher's settings and schedules Push, which builds the address, renders the registry
 * and hands both to a background exchange.
 */
#include "engine/net/metrics.h"

#include "engine/core/log.h"
#include "engine/net/http.h"

#include <cmath>

namespace Vyperon::Metrics {
namespace {

// A digit may not come first, so "hp2" passes and "2hp" fails. Colons pass in metric names but not
// in label names.
bool IsName(std::string_view name, bool allowsColon) {
    const auto allowed = [&](char c, bool first) {
        return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || (allowsColon && c == ':') ||
               (!first && std::isdigit(static_cast<unsigned char>(c)));
    };
    if (name.empty() || name.starts_with("__"))
        return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (!allowed(name[i], i == 0))
            return false;
    return true;
}

// Escaping the backslash as well keeps a written "\n" apart from a real line break. A quote needs
// it only within a label value, which it would end.
std::string Escaped(std::string_view text, bool inQuotes) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '\n')
            escaped += "\\n";
        else if (c == '"' && inQuotes)
            escaped += "\\\"";
        else
            escaped += c;
    }
    return escaped;
}

// A path segment of the gateway's address: letters, digits and "-._~" stand, the rest is percent-encoded.
std::string PathSegment(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' || c == '~')
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string Number(double value) {
    // Whole values below 1e15 are printed as integers. Infinity fails the size test and NaN the
    // first one, so neither reaches the cast.
    if (value == std::floor(value) && std::abs(value) < 1e15)
        return fmt::format("{}", static_cast<long long>(value));
    return fmt::format("{}", value);
}

} // namespace

void Counter::Child::Inc(double amount) {
    // NaN is not below zero by comparison, so it has its own test; once added it would stay in the
    // value.
    if (amount < 0 || std::isnan(amount))
        throw std::invalid_argument("a counter cannot go down");
    value_ += amount;
}

Counter::Counter(std::string name, std::string help, std::vector<std::string> labelNames)
    : name_(std::move(name)), help_(std::move(help)), labelNames_(std::move(labelNames)) {
    if (!IsName(name_, true))
        throw std::invalid_argument(fmt::format("\"{}\" is no metric name", name_));
    for (const std::string& label : labelNames_)
        if (!IsName(label, false))
            throw std::invalid_argument(fmt::format("\"{}\" is no label name", label));
}

Counter::Child& Counter::WithLabels(const std::vector<std::string>& values) {
    if (values.size() != labelNames_.size())
        throw std::invalid_argument(
            fmt::format("{} takes {} label values, not {}", name_, labelNames_.size(), values.size()));
    // The first use of a set of values creates its series at 0, and from then on it is exposed.
    // Map entries stay in place, so the reference survives later additions.
    return children_[values];
}

std::string Counter::Exposition() const {
    std::string lines = fmt::format("# HELP {} {}\n# TYPE {} counter\n", name_, Escaped(help_, false), name_);
    for (const auto& [values, child] : children_) {
        std::string labels;
        // Values "a" and "b" for labels x and y with a count of 3 give name{x="a",y="b"} 3;
        // without labels the braces are left out.
        for (std::size_t i = 0; i < values.size(); ++i)
            labels += fmt::format("{}{}=\"{}\"", i ? "," : "", labelNames_[i], Escaped(values[i], true));
        lines += fmt::format("{}{} {}\n", name_, labels.empty() ? "" : "{" + labels + "}", Number(child.Value()));
    }
    return lines;
}

Registry& Registry::Default() {
    static Registry registry;
    return registry;
}

Counter& Registry::CreateCounter(const std::string& name, const std::string& help,
                                 const std::vector<std::string>& labelNames) {
    auto& counter = counters_[name];
    if (!counter)
        counter = std::make_unique<Counter>(name, help, labelNames);
    else if (counter->LabelNames() != labelNames)
        throw std::invalid_argument(fmt::format("the counter {} has other label names", name));
    return *counter;
}

std::string Registry::Exposition() const {
    std::string text;
    for (const auto& [name, counter] : counters_)
        text += counter->Exposition();
    return text;
}

std::string MetricPusher::Url() const {
    std::string url = Endpoint;
    // An endpoint ending in "/metrics/" with the job "a b" gives "/metrics/job/a%20b".
    while (url.ends_with('/'))
        url.pop_back();
    url += "/job/" + PathSegment(Job);
    if (!Instance.empty())
        url += "/instance/" + PathSegment(Instance);
    return url;
}

void MetricPusher::Start() {
    // The checks come before Stop, so a throw leaves an earlier schedule running.
    if (!Http::IsHttpAddress(Endpoint))
        throw std::invalid_argument(fmt::format("\"{}\" is no push gateway address", Endpoint));
    if (Job.empty())
        throw std::invalid_argument("a push needs a job");
    if (IntervalMilliseconds < 1)
        throw std::invalid_argument("the interval of a push must be at least 1 ms");
    const float seconds = static_cast<float>(IntervalMilliseconds) / 1000;
    // Starting twice replaces the schedule instead of adding a second one. The name below must
    // match the one that Stop cancels.
    Stop();
    CallRepeating("Push", seconds, seconds, &MetricPusher::Push);
}

void MetricPusher::Push() {
    ++pushes_;
    const std::string url = Url();
    Http::Request request{.url = url,
                          .body = Source->Exposition(),
                          .headers = {{"Content-Type", "text/plain; version=0.0.4"}},
                          .timeoutSeconds = 5};
    // The callback runs in a later frame, so it holds its own copy of the address, whatever the
    // fields say by then.
    Http::Start(this, std::move(request), [url](const Http::Response& response) {
        if (!response.Ok())
            Log::Warning("Metrics: a push to {} failed: {}", url, response.error);
    });
}

} // namespace Vyperon::Metrics
