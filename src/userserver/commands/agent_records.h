// What the client asks the agent server, and its answer: which servers to use, and whether to start at all.
#pragma once

#include "engine/core/enum.h"
#include "engine/core/fields.h"

namespace Vyperon {

// The login type. Taiwan is the operation environment.
VY_ENUM(ELogin, int, LocalHost = 0, Dev = 2, Taiwan, WebGL, Beta, Alpha);

struct AgentQuestion {
    std::string ClientVersion;
    ELogin LoginType{};
    VY_FIELDS(ClientVersion, LoginType)
};

struct AgentAnswer {
    static constexpr int kGoOn = 200;
    static constexpr int kUpdateRequired = 302;
    static constexpr int kMaintenance = 503;

    int Code = 0;
    std::string UserUrl, AgentUrl, MetricUrl, GamingUrl, AssetsBundleUrl, ServerArea;
    ELogin ServerType{};
    // "name,address|name,address"
    std::optional<std::string> ServerGroup;

    template <class Self, class Visit>
    static void ListFields(Visit&& visit) {
        visit("Code", &Self::Code);
        visit("UserIP", &Self::UserUrl);
        visit("AgentIP", &Self::AgentUrl);
        visit("MetricIP", &Self::MetricUrl);
        visit("BattleIP", &Self::GamingUrl);
        visit("AssetsBundleIP", &Self::AssetsBundleUrl);
        visit("ServerArea", &Self::ServerArea);
        visit("ServerType", &Self::ServerType);
        visit("ServerGroup", &Self::ServerGroup);
    }
};

} // namespace Vyperon
