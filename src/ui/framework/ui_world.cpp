/*
 * Binds UIWorld::ServerArea to GameLogin's string, so both names share one value.
 */
#include "ui/framework/ui_world.h"

#include "userserver/session/game_login.h"

namespace Vyperon {

std::string& UIWorld::ServerArea = GameLogin::ServerArea;

} // namespace Vyperon
