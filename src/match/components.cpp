/*
 * Ties the match's component classes to the texts by which scene files name them. The whole list
 * is added in one call to a registry that the caller supplies. Add is a template that takes the
 * class itself, so the headers that define the classes are included here. A new match component
 * that scene files should name needs its header above and an entry in this list.
 */
#include "match/components.h"

#include "engine/scene/component_registry.h"
#include "match/control/input_widgets.h"
#include "match/control/match_camera.h"
#include "match/control/player_move.h"
#include "match/markers/head_markers.h"
#include "match/markers/notices.h"
#include "match/offline/tutorial_prototype.h"
#include "match/snake/dudav_izave.h"
#include "match/snake/segment_components.h"
#include "match/snake/snake_head.h"
#include "match/sound/match_sounds.h"
#include "match/world/arena_map.h"
#include "match/world/battle_data.h"
#include "match/world/bridge.h"
#include "match/world/feed_receivers.h"
#include "match/world/floor_items.h"
#include "match/world/game_play_manager.h"
#include "match/world/game_play_statistics.h"
#include "match/world/older_handlers.h"
#include "match/world/terrain.h"
#include "match/world/world_manager.h"

namespace Vyperon {

// The texts are separate from the C++ names. When a class is renamed, its text has to stay as it
// is, or the scene files that use it have to change too.
void RegisterMatchComponents(ComponentRegistry& registry) {
    registry.Add<ArenaMap>("ArenaMap");
    registry.Add<SnakePrefabs>("SnakePrefabs");
    registry.Add<SpeedUp>("SpeedUp");
    // The namespace is written with a dot here, unlike in C++, so the text is not simply the
    // qualified class name.
    registry.Add<Tutorial::Main>("Tutorial.Main");
    registry.Add<CharacterData>("CharacterData");
    registry.Add<FoodEntity>("FoodEntity");
    registry.Add<FoodManager>("FoodManager");
    registry.Add<GameEndHandler>("GameEndHandler");
    registry.Add<GameEventNotification>("GameEventNotification");
    registry.Add<ObstacleEntity>("ObstacleEntity");
    registry.Add<ObstacleManager>("ObstacleManager");
    registry.Add<OlderHandlersDemo>("OlderHandlersDemo");
    registry.Add<ArenaMapEvent>("ArenaMapEvent");
    registry.Add<BattleData>("BattleData");
    // A scene has to set IsUseOnDrag and an OnDrag_Time for the hold event, because holding is off
    // by default.
    registry.Add<ButtonStatus>("ButtonStatus");
    registry.Add<CharacterStatusCanvas>("CharacterStatusCanvas");
    registry.Add<DudavIzave>("DudavIzave");
    registry.Add<DudavIzaveBridge>("DudavIzaveBridge");
    registry.Add<DudavIzaveHeadUI_Face>("DudavIzaveHeadUI_Face");
    registry.Add<DudavIzaveWorldManager>("DudavIzaveWorldManager");
    registry.Add<FixedJoystickHandler>("FixedJoystickHandler");
    registry.Add<GamePlayManager>("GamePlayManager");
    registry.Add<GamePlayStatistics>("GamePlayStatistics");
    registry.Add<GamePlayUI_NoticeEvent>("GamePlayUI_NoticeEvent");
    registry.Add<GamePlayUI_NoticeEventData>("GamePlayUI_NoticeEventData");
    registry.Add<GamePlayUI_PlayerMove>("GamePlayUI_PlayerMove");
    registry.Add<GSColliderOptimize>("GSColliderOptimize");
    registry.Add<GSCombineMesh>("GSCombineMesh");
    registry.Add<GSDiamond>("GSDiamond");
    registry.Add<GSEnergy>("GSEnergy");
    registry.Add<GSidentification>("GSidentification");
    registry.Add<GSItemEff>("GSItemEff");
    registry.Add<LockGameObject>("LockGameObject");
    // Scene files have to use exactly this spelling, as with the other texts.
    registry.Add<PacketReceiver_Enivorment>("PacketReceiver_Enivorment");
    registry.Add<PacketReceiver_Food>("PacketReceiver_Food");
    registry.Add<PacketReceiver_Score>("PacketReceiver_Score");
    registry.Add<PacketReceiver_Snake>("PacketReceiver_Snake");
    registry.Add<PacketReceiver_Time>("PacketReceiver_Time");
    // PinTest records itself in a static handle when created, so with several in use, PinUpdate
    // changes only the one created last.
    registry.Add<PinTest>("PinTest");
    registry.Add<RespawnView>("RespawnView");
    // Needs a Widget on the same object and its content field set, since the pointer handlers use
    // both without a check.
    registry.Add<ScrollCircle>("ScrollCircle");
    registry.Add<ShakeCamera>("ShakeCamera");
    registry.Add<ShowHeadUI>("ShowHeadUI");
    registry.Add<SnakeHead>("SnakeHead");
    registry.Add<SnakeHeadArrow>("SnakeHeadArrow");
    registry.Add<SoundEffectManager>("SoundEffectManager");
    registry.Add<TerrainCreator>("TerrainCreator");
    registry.Add<TerrainMgr>("TerrainMgr");
}

} // namespace Vyperon
