/*
 * Starts and ends the server connection on request, and tracks its state from the service's two
 * events, which it passes on as Connect and Disconnect; losing the connection also clears the
 * attempt window.
 */
#include "network/framework/system_handler.h"

#include "engine/core/log.h"
#include "network/framework/connect.h"

namespace Vyperon::Orvel {

void _System::ConnectToServer() {
    // Whole seconds must exceed the limit of 5: after 5.9 s the difference floors to 5 and the
    // window stays, and from 6 s a call closes it.
    if (windowStart_) {
        // The window is counted in whole seconds.
        if (std::chrono::floor<std::chrono::seconds>(clock_() - *windowStart_) > ConnectToServerLimit)
            windowStart_.reset();
        return;
    }
    windowStart_ = clock_();
    if (!isConnect) {
        Log::Info("ConnectToServer");
        gameService->ConnectToServer();
    }
}

void _System::CloseConnect() {
    windowStart_.reset();
    if (isConnect && gameService)
        gameService->DisConnect();
}

void _System::AfterAddService() {
    gameService->ConnectFromServer.Add(this, &_System::connect);
    gameService->DisconnectFromServer.Add(this, &_System::disConnect);
}

void _System::connect() {
    isConnect = true;
    Connect.Raise();
}

void _System::disConnect() {
    isConnect = false;
    windowStart_.reset();
    Disconnect.Raise();
}

} // namespace Vyperon::Orvel
