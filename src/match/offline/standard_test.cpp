#include "match/offline/standard_test.h"

#include "engine/scene/time.h"
#include "engine/ui/input.h"
#include "match/offline/main_caculate.h"
#include "render/atmosphere.h"

namespace Vyperon {

void standardTest::OnStart() {
    for (int id = 0; id < characterNum; ++id) {
        const float angle = static_cast<float>(360 / characterNum * id) * kDegToRad;
        MainCaculate::Inst->CreateSnake(Vec3(std::cos(angle), 0, std::sin(angle)) * bornRadius, id);
    }
}

void standardTest::OnFrame() {
    MainCaculate::Inst->SetRebootSkin(youWantSkinName);
    MainCaculate::Inst->SetDebugColider(debugColider);
    if (Input::KeyPressed("End"))
        Time::SetScale(0);
    if (Input::KeyPressed("Home"))
        Time::SetScale(1);
    if (Input::KeyPressed("+"))
        Atmosphere::inst->AddIndex();
}

void standardTest::OnPhysicsStep() {
    if (const int pointer = characterNum > 0 ? ticker++ % characterNum : 0; pointer != MainCaculate::kPlayerSlot)
        MainCaculate::Inst->HeadTo(pointer, pointer - 1);
}

} // namespace Vyperon
