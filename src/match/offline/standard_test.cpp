/*
 * Fills the arena with snakes, then keeps them hunting. Each frame passes the debug settings on
 * and reads the keys; each physics step clears out the fallen and steers at most one computer
 * snake, taking turns by a running ticker.
 */
#include "match/offline/standard_test.h"

#include "engine/scene/time.h"
#include "engine/ui/input.h"
#include "match/offline/main_caculate.h"
#include "render/atmosphere.h"

namespace Vyperon {

Vec3 standardTest::BornPlace(int id, int count, float radius) {
    // Whole degrees: 20 snakes stand 18 apart, so number 5 is at 90 degrees, straight along z. A
    // count of 0 avoids the division.
    const int degrees = count > 0 ? 360 / count : 0;
    const float angle = static_cast<float>(degrees * id) * kDegToRad;
    return Vec3(std::cos(angle), 0, std::sin(angle)) * radius;
}

void standardTest::OnStart() {
    perDeg = characterNum > 0 ? 360 / characterNum : 0;
    for (int id = 0; id < characterNum; ++id)
        MainCaculate::Inst->CreateSnake(BornPlace(id, characterNum, bornRadius), id);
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
    MainCaculate& simulation = *MainCaculate::Inst;
    const auto& characters = simulation.myCharacterList;
    // Nothing brings a computer snake back here: once its fall has shown, it leaves the arena and the ranking.
    stepsDead.resize(characters.size());
    // Counts steps spent dead per slot; emptied slots are passed over, so each snake is removed
    // once.
    for (std::size_t slot = MainCaculate::kPlayerSlot + 1; slot < characters.size(); ++slot)
        if (characters[slot] && characters[slot]->IsDead() &&
            ++stepsDead[slot] * Time::kPhysicsStepSeconds >= kSecondsBeforeLeaving)
            simulation.characterDel(static_cast<int>(slot));

    // Each chases the nearest one before it that is still there.
    pointer = characterNum > 0 ? ticker++ % characterNum : 0;
    if (pointer == MainCaculate::kPlayerSlot || pointer >= std::ssize(characters) || !characters[pointer])
        return;
    int target = pointer - 1;
    // Skips emptied slots and stops at the player's, so the search cannot run below the list.
    while (target > MainCaculate::kPlayerSlot && !characters[target])
        --target;
    if (characters[target])
        simulation.HeadTo(pointer, target);
}

} // namespace Vyperon
