// The stand-ins that speak HTTP: agent with the report endpoints, user server, asset server and configuration service.
#pragma once

#include "engine/core/settings.h"
#include "local_servers/http/feedback_box.h"
#include "local_servers/http/http_listener.h"
#include "local_servers/http/user_service.h"

namespace Vyperon::LocalServers {

// 0 takes any free one.
struct WebPorts {
    int agent = 0, user = 0, assets = 0, config = 0;
};

class WebServers {
public:
    // Sees each request first. An answer replaces the server's own, so that outages and refusals can be staged.
    using Interceptor = std::function<std::optional<HttpReply>(const HttpRequest&)>;

    // Throws std::runtime_error when a port is in use. The players' feedback is kept in feedbackFile.
    WebServers(WebPorts ports, int gamePort, const Settings& settings, AccountStore& accounts, const TableSet& tables,
               std::filesystem::path feedbackFile, Permissions permissions = {});

    std::string AgentUrl() const { return agent_.Url(); }
    int ConfigPort() const { return config_.Port(); }
    int UserPort() const { return user_.Port(); }
    void Intercept(Interceptor interceptor);

private:
    HttpListener::Handler Serving(HttpReply (WebServers::*answer)(const HttpRequest&) const);
    HttpReply AnswerAsAgent(const HttpRequest& request) const;
    HttpReply AnswerAsUserServer(const HttpRequest& request) const;
    HttpReply AnswerAsAssetServer(const HttpRequest& request) const;
    HttpReply AnswerAsConfigService(const HttpRequest& request) const;

    const int gamePort_;
    const std::string userKey_;
    const UserService users_;
    mutable FeedbackBox feedback_;
    std::mutex mutex_;
    Interceptor interceptor_;
    // The agent names the others, so it comes last.
    HttpListener user_, assets_, config_, agent_;
};

} // namespace Vyperon::LocalServers
