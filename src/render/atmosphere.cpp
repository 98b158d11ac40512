/*
 * Moves the current colours, light level and image material towards the theme that index selects.
 * OnStart chooses a theme by room and applies it in full. In rooms with a cycle, OnPhysicsStep
 * derives index from ticker and blends for a limited number of steps after each change.
 */
#include "render/atmosphere.h"

#include "match/world/world_manager.h"

namespace Vyperon {
namespace {

// The last step of day, sunset, night and morning.
constexpr std::array kThemeEndSteps = {5000, 7500, 12500, 15000};
constexpr int kBlendSteps = 150;
constexpr std::uint8_t kNight = 2;

} // namespace

void Atmosphere::OnStart() {
    using enum DudavIzaveWorldManager::RoomType;
    DudavIzaveWorldManager::StartGame.Add(this, [] { Event_updateTheme.Raise(); });
    const auto room = DudavIzaveWorldManager::CurrentRoomType;
    isAutoTheme = room == Practice || room == Train || room == DebugOffLine;
    index = room == Lumora ? kNight : 0;
    Blend(1, 1);
}

void Atmosphere::OnPhysicsStep() {
    if (!isAutoTheme)
        return;
    if (ticker > kThemeEndSteps.back())
        ticker = 0;
    // Finds the first end step not below ticker: 5000 is still day and 5001 is sunset. The reset
    // above keeps the result within the four themes.
    index = static_cast<std::uint8_t>(std::ranges::lower_bound(kThemeEndSteps, ticker++) - kThemeEndSteps.begin());
    if (std::exchange(preIndex, index) != index)
        secondTicker = 0;
    if (secondTicker >= kBlendSteps)
        return;
    ++secondTicker;
    Blend(0.01f, 0.025f);
    Event_updateTheme.Raise();
}

void Atmosphere::Blend(float colorShare, float lightShare) {
    const Theme& theme = *std::array{&day, &sunset, &night, &morning}.at(index);
    CurrentEnviromentColor = Math::Lerp(CurrentEnviromentColor, theme.EnviromentColor, colorShare);
    CurrentCharacterColor = Math::Lerp(CurrentCharacterColor, theme.CharacterColor, colorShare);
    CurrentImageProcessMat = theme.ImageProcessMat;
    CurrentLightSetFloat = Math::Lerp(CurrentLightSetFloat, theme.LightSet ? 1 : 0, lightShare);
    // With a share of 0.025, lights starting from 0 come on at the fifth step, and from 1 they go
    // off at the 91st.
    CurrentLightSet = CurrentLightSetFloat >= 0.1f;
}

void Atmosphere::AddIndex() {
    ticker += ++index % 2 == 1 ? 5000 : 2500;
}

Color Atmosphere::GetRSColor(DudavIzave::rsStatus status) {
    return ((status == DudavIzave::rsStatus::neuter ? kWhite : Color{0, 0, 1}) + inst->CurrentCharacterColor) * 0.5f;
}

} // namespace Vyperon
