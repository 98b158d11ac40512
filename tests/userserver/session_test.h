// The base of tests in which the client's login objects talk to the real local servers over HTTP.
#pragma once

#include "app/component_types.h"
#include "foundation/bundles/downloader.h"
#include "local_servers/servers.h"
#include "tests/support/engine_test.h"
#include "userserver/commands/string_encrypt.h"
#include "userserver/session/game_login.h"
#include "userserver/session/run_command.h"

namespace Vyperon {

// Starts local servers for each test, points the client's global settings at them and builds a
// small scene, so that a login runs over real HTTP. Login events are gathered as text in one
// string, which LogIn clears, waits on and returns. Stage replaces chosen server replies until
// TakeStaged or TearDown removes the interceptor.
class SessionTest : public EngineTest {
protected:
    using Reply = LocalServers::HttpReply;
    using Request = LocalServers::HttpRequest;

    explicit SessionTest(int platform = 13, LocalServers::Options options = {}) : servers(InOurFolder(options)) {
        Settings::Current() = servers.ClientSettings();
        // Set after the whole settings object is replaced, which would otherwise overwrite the
        // platform.
        Settings::Current().Platform = platform;
        RegisterComponentTypes(engine.Components());
    }

    void SetUp() override {
        SceneObject& bundles = SceneObject::Create("Bundles");
        bundles.SetTag("UIWorld");
        bundles.Add<AssetBundleThemeDownloader>();
        Instantiate(Template("System"));
        engine.Step(0.02);

        GameLoginEvents& login = *World::GameLoginEvents();
        // Handlers append, so a second event before LogIn returns still shows: a login followed by
        // a ban reads "loginban".
        login.OnLogin.Add(&listener, [this](const LoginResult&) { outcome += "login"; });
        login.OnLoginFail.Add(&listener, [this](ECode, const std::string& message) { outcome += message; });
        login.OnUpdateApplication.Add(&listener, [this] { outcome += "update"; });
        login.OnMaintenance.Add(&listener, [this] { outcome += "maintenance"; });
        login.OnBan.Add(&listener, [this] { outcome += "ban"; });
        World::GameSystemEvents()->OnPreCommand.Add(&listener, [this] { isBusy = true; });
        World::GameSystemEvents()->OnPostCommand.Add(&listener, [this] { isBusy = false; });
    }
    // The interceptor captures this and writes to staged, which is destroyed before servers, so it
    // must not outlive the test.
    void TearDown() override { servers.Web().Intercept({}); }

    // Runs the login, and says how it ended.
    std::string LogIn() {
        outcome.clear();
        World::GameLogin()->Execute();
        // A failure with an empty message leaves outcome empty and so does not end this wait.
        StepUntil([this] { return !outcome.empty(); });
        return outcome;
    }

    // Answers the requests whose path holds this text in the servers' place.
    void Stage(std::string path, Reply reply) {
        // Path and reply are captured by copy because the handler runs after Stage has returned.
        servers.Web().Intercept([=, this](const Request& request) -> std::optional<Reply> {
            if (!Contains(request.path, path))
                return std::nullopt;
            staged = request;
            return reply;
        });
    }
    // The last request that was answered so; it ends the staging.
    Request TakeStaged() {
        servers.Web().Intercept({});
        // Leaves a default request behind, so a second call without a new match doesn't return the
        // old one.
        return std::exchange(staged, {});
    }
    static Reply Sealed(const std::string& json) { return {StringEncrypt::Encrypt(json, Settings::Current().UserKey)}; }

    void EditOnServer(const std::function<void(LocalServers::StoredAccount&)>& edit) {
        // The account is found by the client's current account name, so that must be set first.
        servers.Accounts().Transact([&](auto& transaction) { edit(transaction.Named(Account::Current().Info.Name)); });
    }

    LocalServers::Servers servers;
    std::string outcome;
    bool isBusy = false;

private:
    LocalServers::Options InOurFolder(LocalServers::Options options) const {
        options.dataDirectory = dataDirectory.Path();
        return options;
    }

    Request staged;
};

} // namespace Vyperon
