/*
 * Registers the component types of the match's windows, each under a string equal to its class
 * name.
 */
#include "ui/match/components.h"

#include "engine/scene/component_registry.h"
#include "ui/match/game_play_banners.h"
#include "ui/match/game_play_death_screen.h"
#include "ui/match/game_play_info.h"
#include "ui/match/game_play_results.h"
#include "ui/match/game_play_self.h"
#include "ui/match/game_play_view.h"

namespace Vyperon {

// The keys are plain strings that the compiler does not tie to the types: renaming a class leaves
// its key as it was, and a lookup by name depends on the exact text.
void RegisterMatchWindowComponents(ComponentRegistry& registry) {
    registry.Add<UITheme_GamePlayScene>("UITheme_GamePlayScene");
    registry.Add<GamePlay_Arrow>("GamePlay_Arrow");
    registry.Add<GamePlay_DeathScreen>("GamePlay_DeathScreen");
    registry.Add<GamePlay_Info>("GamePlay_Info");
    registry.Add<GamePlay_LeaderBoard>("GamePlay_LeaderBoard");
    registry.Add<GamePlay_Self>("GamePlay_Self");
    registry.Add<GamePlay_Settlement>("GamePlay_Settlement");
    registry.Add<GamePlay_TimeUp>("GamePlay_TimeUp");
    registry.Add<GamePlay_WinningAndDefeat>("GamePlay_WinningAndDefeat");
    registry.Add<GamePlayView>("GamePlayView");
}

} // namespace Vyperon
