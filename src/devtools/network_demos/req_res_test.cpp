/*
 * Draws a button every frame and, on a press, asks the game server for its rooms without holding
 * up the frame. The answer goes through MainThreadTaskAwaiter to a callback that logs the rooms,
 * or the name of the return code if it is not Ok.
 */
#include "devtools/network_demos/req_res_test.h"

#include "engine/core/log.h"
#include "engine/ui/immediate_gui.h"
#include "foundation/util/main_thread_task_awaiter.h"
#include "network/framework/req_res_controller.h"
#include "network/framework/req_res_handler.h"
#include "network/packets/records.h"

namespace Vyperon {

void TestReqResPattern::OnFrame() {
    if (ImmediateGui::Button({100, 100, 300, 200}, "Test"))
        Ask();
}

void TestReqResPattern::Ask() {
    using Orvel::ReqResPattern::Response;
    const Handle<Orvel::ReqResHandler::GamePeerProxy> server = Orvel::ReqResHandler::PeerProxy;
    if (!server)
        return Log::Warning("TestReqResPattern: there is no game server to ask.");
    constexpr std::uint16_t kRoomsService = 0;
    constexpr double kTimeoutMs = 1000;
    auto task =
        Orvel::ReqResSingletonManager::GetCurrentController()->RequestAsync(*server, kRoomsService, "", kTimeoutMs);
    MainThreadTaskAwaiter::DelegateTask<Response>(task.share(), [](std::shared_future<Response> answer) {
        // If the request ended in an exception, get() throws it again here, before the return code
        // is looked at.
        const Response& response = answer.get();
        if (response.ReturnCode != Orvel::EReturnCode::Ok)
            return Log::Info("{}", EnumName(response.ReturnCode));
        // The body is written out as JSON text and parsed again to turn it into typed room
        // records.
        for (const auto& room : FromJson<std::vector<VyperPacket::RoomPacket>>(DumpJson(response.Body)))
            Log::Info("{}", room.ToString());
    });
}

} // namespace Vyperon
