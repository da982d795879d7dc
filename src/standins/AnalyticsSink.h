#pragma once

#include <deque>

#include "engine/core/Log.h"
#include "services/analytics/AnalyticsServices.h"

namespace Brimo {

/// Stands in for all three analytics services. It sends nothing anywhere: events go to the debug log, and
/// the latest are kept to be looked at.
class AnalyticsSink final : public IUmengBridge, public IGameAnalytics, public IAdjust {
public:
    /// Oldest first: "Umeng name label", "GA name", "Adjust token".
    std::deque<std::string> events;
    /// As the game started that service.
    Config adjustConfig{};

    void uMenginitOnlineConfig() override {}
    void UmengEvent(const std::string& name, const std::string& label) override {
        Record("Umeng " + name + (label.empty() ? "" : " " + label));
    }

    void Initialize(const std::string&, const std::string&, const std::string&) override {}
    void NewDesignEvent(const std::string& name) override { Record("GA " + name); }

    void Start(Config config) override { adjustConfig = std::move(config); }
    void TrackEvent(const std::string& token) override { Record("Adjust " + token); }

private:
    static constexpr std::size_t eventsKept = 1000;

    void Record(std::string event) {
        Log::Debug("Analytics: {}", event);
        if (events.size() == eventsKept) events.pop_front();
        events.push_back(std::move(event));
    }
};

}  // namespace Brimo
