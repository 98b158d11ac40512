#include "combat/channel/on_message.h"

#include "engine/core/log.h"
#include "match/world/match_notices.h"

namespace Vyperon {

void RUDP_GamePlay_OnMessage::On_GameStart() {
    MatchNotices::ArenaShown.Raise();
    Log::Debug("遊戲開始");
    IsPlayGame = true;
}

void RUDP_GamePlay_OnMessage::On_GameStart_LoadAll() {
    Log::Debug("遊戲正式開始了並且載入完成了");
    IsPlayGame_LoadAll = true;
}

} // namespace Vyperon
