/*
 * Enters the lobby's feature windows in a component registry, each under a text name.
 */
#include "ui/features/components.h"

#include "engine/scene/component_registry.h"
#include "ui/features/event_windows.h"
#include "ui/features/lobby_backpack.h"
#include "ui/features/lobby_bouns.h"
#include "ui/features/lobby_community.h"
#include "ui/features/lobby_leaderboard.h"
#include "ui/features/lobby_personal_information.h"
#include "ui/features/lobby_report.h"
#include "ui/features/lobby_system.h"
#include "ui/features/lobby_task_guidance.h"
#include "ui/features/lobby_wanted.h"

namespace Vyperon {

// Each string repeats the spelling of its class, odd ones such as "Bouns" included. The compiler
// does not compare the two, so a renamed class still builds with its old string. Adding a window
// type takes its header above and a line here.
void RegisterLobbyFeatureComponents(ComponentRegistry& registry) {
    registry.Add<Lobby_ActivityBouns>("Lobby_ActivityBouns");
    registry.Add<Lobby_Announcement>("Lobby_Announcement");
    registry.Add<Lobby_Backpack>("Lobby_Backpack");
    registry.Add<Lobby_Bouns>("Lobby_Bouns");
    registry.Add<Lobby_Community>("Lobby_Community");
    registry.Add<Lobby_Leaderboard>("Lobby_Leaderboard");
    registry.Add<Lobby_PersonalInformation>("Lobby_PersonalInformation");
    registry.Add<Lobby_Report>("Lobby_Report");
    registry.Add<Lobby_System>("Lobby_System");
    registry.Add<Lobby_WebNotice>("Lobby_WebNotice");
    registry.Add<Lobby_TaskGuidance>("Lobby_TaskGuidance");
    registry.Add<Lobby_Wanted>("Lobby_Wanted");
}

} // namespace Vyperon
