#include "devtools/components.h"

#include "devtools/account_tester.h"
#include "devtools/block_map.h"
#include "devtools/camera_control.h"
#include "devtools/frame_rate.h"
#include "devtools/match_commands.h"
#include "devtools/old_harness.h"
#include "devtools/older_display.h"
#include "devtools/press_calls.h"
#include "devtools/screenshot.h"
#include "devtools/shader_editors.h"
#include "devtools/start_scene.h"
#include "engine/scene/component_registry.h"

namespace Vyperon {

void RegisterDeveloperComponents(ComponentRegistry& registry) {
    registry.Add<CameraControl>("CameraControl");
    registry.Add<CheckOpenAmount>("CheckOpenAmount");
    registry.Add<FPSDisplay>("FPSDisplay");
    registry.Add<FPSTester>("FPSTester");
    registry.Add<GSFEditor>("GSFEditor");
    registry.Add<J_FPSTOH>("J_FPSTOH");
    registry.Add<GamerAgent>("GamerAgent");
    registry.Add<MapGeneration>("MapGeneration");
    registry.Add<Node>("Node");
    registry.Add<OptionTester>("OptionTester");
    registry.Add<SkillTestButtObj>("SkillTestButtObj");
    registry.Add<SnakeBodyManager>("SnakeBodyManager");
    registry.Add<SnakeController>("SnakeController");
    registry.Add<SnakeMoveReceiver>("SnakeMoveReceiver");
    registry.Add<ScreenTexture2DReadPixels>("ScreenTexture2DReadPixels");
    registry.Add<SetShader>("SetShader");
    registry.Add<StartScene>("StartScene");
    registry.Add<VersionFunctionManager>("VersionFunctionManager");
}

} // namespace Vyperon
