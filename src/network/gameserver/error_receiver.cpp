/*
 * Shows the game server's error packets to the player. ErrorReceiver waits for the network
 * component, installs one lasting ErrorHandler on it and refreshes the listeners at each scene
 * load. For each entry of a packet, ErrorHandler tells the listeners first, then logs the error
 * and opens the view's message.
 */
#include "network/gameserver/error_receiver.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "network/gameserver/network.h"

namespace Vyperon {

std::string ProcessChain::Response::CodeName() const {
    // These four codes yield their number as text instead of a name.
    const bool isUserServerOnly = Code == ECode::Error_TutorialDone || Code == ECode::InputError_DeviceID ||
                                  Code == ECode::InputError_OverExpirationTime ||
                                  Code == ECode::GoogleInAppPurchaseEnableNotOpen;
    return isUserServerOnly ? std::to_string(static_cast<int>(Code)) : EnumName(Code);
}

void ErrorHandler::ServerCallback(const Payload& packet) {
    IErrorView* view = Cached(UI, [] { return Scenes::FindOfType<IErrorView>(); });
    for (const auto& [key, value] : packet) {
        // The try is inside the loop, so a malformed entry or a throwing listener costs only that
        // entry: the player sees "500" and the next one is still handled.
        try {
            const auto response = FromJson<ProcessChain::Response>(value.Get<std::string>());
            // Iterates over a copy, since a listener may cause a scene change that replaces the
            // list. The handles are tested because a listener may be gone by now.
            for (const auto listeners = handlers; IErrorHandler * listener : listeners)
                if (listener)
                    listener->ErrorHandle(response);
            Log::Error("Error : {0}", response.ToString());
            if (view && response.Code == ECode::NoJoinRoom)
                view->ShowSynchronizeFail(response.CodeName());
            else if (view)
                view->ShowConnectFail(response.CodeName());
        } catch (const std::exception& error) {
            Log::Error("Error, Json:{0}, Message:{1}", value.ToString(), error.what());
            if (view)
                view->ShowConnectFail("500");
        }
    }
}

void ErrorReceiver::OnStart() {
    // The search counts this component too, so more than one means that another receiver already
    // exists, and the newcomer removes itself.
    if (Scenes::FindAllOfType<ErrorReceiver>().size() > 1)
        Object().DestroyNow();
    else
        StartRoutine(SetUp());
}

Routine ErrorReceiver::SetUp() {
    constexpr double kPatienceSeconds = 10;
    const double deadline = Time::Now() + kPatienceSeconds;
    // Looks once per frame, and gives up after ten seconds.
    while (!(Connecter = Scenes::FindOfType<Server::Network>()) && Time::Now() < deadline)
        co_await NextFrame();
    if (!Connecter) {
        Log::Error("Initialize error receiver failed : Cannot find connecter.");
        co_return;
    }
    handler = std::make_shared<ErrorHandler>();
    Connecter->AddLastingHandler(EOperationCode::Error, handler);
    Object().KeepAcrossScenes();
    // The listener list stays empty until the first scene load after this point.
    Scenes::Loaded().Add(
        this, [this](const std::string&, LoadMode) { handler->SetHandlers(Scenes::FindAllOfType<IErrorHandler>()); });
}

} // namespace Vyperon
