/*
 * Answers HTTP on four ports: an agent that tells clients where the others are, a user server, an
 * asset server and a configuration service. Each listener calls a wrapper made by Serving, which
 * asks the interceptor first and then the port's own method. User requests are deciphered, handed
 * to the UserService and enciphered again on the way out. The agent checks its queries with the
 * same key.
 */
#include "local_servers/http/web_servers.h"

#include "engine/assets/assets.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "foundation/tables/table_loader.h"
#include "userserver/commands/agent_records.h"
#include "userserver/commands/string_encrypt.h"

namespace Vyperon::LocalServers {
namespace {

const HttpReply kNotFound{"Not found", 404};

// Gives nothing instead of throwing when the text does not decipher, so that each caller can
// answer in its own way: the agent with code 400, the user server with an InputError.
std::optional<std::string> Deciphered(const std::string& text, const std::string& key) {
    try {
        return StringEncrypt::Decrypt(text, key);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

bool IsReport(const std::string& path) {
    return path == "/ErrorReportClient" || path.starts_with("/reports/");
}

} // namespace

// The handlers use the other members, which are declared ahead of the listeners and so are built
// before them and destroyed after them. Keep that order.
WebServers::WebServers(WebPorts ports, int gamePort, const Settings& settings, AccountStore& accounts,
                       const TableSet& tables, std::filesystem::path feedbackFile, Permissions permissions)
    : gamePort_(gamePort), userKey_(settings.UserKey), users_(accounts, tables, settings, permissions),
      feedback_(std::move(feedbackFile), {.reportsPerSender = settings.FeedbackPerSender,
                                          .boxBytes = static_cast<std::uintmax_t>(settings.FeedbackBoxBytes)}),
      user_(ports.user, Serving(&WebServers::AnswerAsUserServer), std::chrono::seconds(settings.RequestSeconds)),
      assets_(ports.assets, Serving(&WebServers::AnswerAsAssetServer), std::chrono::seconds(settings.RequestSeconds)),
      config_(ports.config, Serving(&WebServers::AnswerAsConfigService), std::chrono::seconds(settings.RequestSeconds)),
      agent_(ports.agent, Serving(&WebServers::AnswerAsAgent), std::chrono::seconds(settings.RequestSeconds)) {}

void WebServers::Intercept(Interceptor interceptor) {
    const std::scoped_lock lock(mutex_);
    interceptor_ = std::move(interceptor);
}

HttpListener::Handler WebServers::Serving(HttpReply (WebServers::*answer)(const HttpRequest&) const) {
    return [this, answer](const HttpRequest& request) {
        // The lock lasts through the interceptor's call and ends before the server's own answer,
        // so that answers do not wait for each other here. An interceptor must not call Intercept,
        // which locks the same mutex.
        if (const std::scoped_lock lock(mutex_); interceptor_)
            if (std::optional<HttpReply> staged = interceptor_(request))
                return std::move(*staged);
        return (this->*answer)(request);
    };
}

HttpReply WebServers::AnswerAsAgent(const HttpRequest& request) const {
    if (request.path == "/UserFeedback")
        return {feedback_.Take(request.body)};
    if (IsReport(request.path)) {
        Log::Info("A report of {} bytes has arrived", request.body.size());
        return {R"({"Success":true,"Message":"Thank you"})"};
    }
    if (request.path != "/QueryIP")
        return kNotFound;
    // The deciphered text is not used. It only shows that the client has the same key.
    if (!Deciphered(request.Parameter("Json"), userKey_))
        return {ToJson(AgentAnswer{.Code = 400})};
    return {ToJson(AgentAnswer{.Code = AgentAnswer::kGoOn,
                               .UserUrl = user_.Url(),
                               .AgentUrl = agent_.Url(),
                               .MetricUrl = agent_.Url(),
                               .GamingUrl = fmt::format("http://127.0.0.1:{}/", gamePort_),
                               .AssetsBundleUrl = assets_.Url(),
                               .ServerArea = "Local Server",
                               .ServerType = ELogin::LocalHost,
                               .ServerGroup = "Local Server,127.0.0.1"})};
}

HttpReply WebServers::AnswerAsUserServer(const HttpRequest& request) const {
    // The body of a QueryStatus is ignored and an empty object takes its place, so it needs no key
    // to ask. The reply is enciphered all the same.
    const auto json = request.path == "/QueryStatus" ? "{}" : Deciphered(request.body, userKey_);
    // The path without its slash is the operation's name: /PostReward runs PostReward.
    const std::string reply = json ? users_.Answer(request.path.substr(1), request.Header("Authorization"), *json)
                                   : ToJson(Response{ECode::InputError, "The request does not decipher"});
    return {StringEncrypt::Encrypt(reply, userKey_)};
}

// All platforms get the same bundles. The name is matched against the folder's files and never becomes a path.
HttpReply WebServers::AnswerAsAssetServer(const HttpRequest& request) const {
    const std::vector<std::string> steps = Split(request.path, '/');
    // A path such as /filedownload/x/name gives four steps, the first of them empty. The third is
    // not looked at.
    if (steps.size() != 4 || steps[1] != "filedownload")
        return kNotFound;
    const auto bundles = FolderAssets(InstallDirectory() / "bundles");
    return std::ranges::count(bundles->Paths(), steps[3]) ? HttpReply{bundles->Read(steps[3])} : kNotFound;
}

HttpReply WebServers::AnswerAsConfigService(const HttpRequest& request) const {
    if (request.path != "/QueryTables")
        return kNotFound;
    const std::string name = request.Parameter("tablename");
    TableLoader::ConfigResult result{.msg = "No such table"};
    // A table that is not there is reported in the msg of an ordinary result, unlike an unknown
    // path.
    if (const auto path = Assets::Find("tables", name))
        result = {"Ok", {{name, Assets::Read(*path)}}};
    return {ToJson(result)};
}

} // namespace Vyperon::LocalServers
