// What the device remembers, the graphics quality chosen from it, and whether there is a network.
#pragma once

#include "foundation/singleton.h"

namespace Vyperon {

// One stored value, read and written at once: `SaveTheme::PlayNums = SaveTheme::PlayNums() + 1`.
// A text is empty and a number 0 until written; a flag is true until written.
template <class T>
struct Preference {
    const char* key;

    T operator()() const;
    void operator=(const T& value) const;
};

class SaveTheme final : public SceneSingleton<SaveTheme> {
public:
    using Text = Preference<std::string>;

    // "true" while the tip is still to be shown.
    static constexpr Text NeedUse_Lobby_Teach01{"NeedUse_Lobby_Teach01"};
    static constexpr Text NeedUse_Lobby_WattingRoom_Teach01{"NeedUse_Lobby_WattingRoom_Teach01"};
    static constexpr Text NeedUse_GamePlay_RespawnView_Teach01{"NeedUse_GamePlay_RespawnView_Teach01"};
    static constexpr Text NeedUse_GamePlay_LeaderBoard_Teach01{"NeedUse_GamePlay_LeaderBoard_Teach01"};

    static constexpr Text HaveTrainBouns{"HaveTrainBouns"};
    static constexpr Text FilledQuestionnaire{"FilledQuestionnaire"};
    static constexpr Text IsReadDragonBoatFestivalAnnouncement{"IsReadDragonBoatFestivalAnnouncement"};
    static constexpr Preference<int> PlayNums{"PlayNums"};
    static constexpr Preference<int> StartGameType{"StartGameType"};
    static constexpr Preference<bool> HeroShop_Self_IsShowHeroInfo{"HeroShop_Self_IsShowHeroInfo"};
    static constexpr Preference<bool> HeroShop_Self_IsShowSkinInfo{"HeroShop_Self_IsShowSkinInfo"};
    static constexpr Preference<bool> HeroShop_Self_IsShowEquipment{"HeroShop_Self_IsShowEquipment"};
    // Decibels.
    static constexpr Preference<float> AudioTheme_MusicVolume{"AudioTheme_MusicVolume"};
    static constexpr Preference<float> AudioTheme_SoundEffectVolume{"AudioTheme_SoundEffectVolume"};
    static constexpr Preference<int> QualityLevel{"QualityLevel"};
    static constexpr Text IsSetQualityLevel{"IsSetQualityLevel"};

    // Whether the tip is due. Asking uses it up.
    static bool TakeTip(const Text& tip);

    // Also removes the account bindings and the volumes.
    static void ClearPlayerPrefsAllSave();
    static void ClearAllSave() { ClearPlayerPrefsAllSave(); }
};

class QualityTheme final : public Component {
public:
    enum class EQuality { Low, Medium, High };
    enum class EScene { Lobby, GamePlay };

    static void SetQuality(int index);
    static void SetQuality(EQuality quality) { SetQuality(static_cast<int>(quality)); }
    static void SetFPS(EScene scene);
    static int GetFPSLimit(EScene scene, int index);
    static int GetNowFPSLimit(EScene scene) { return GetFPSLimit(scene, SaveTheme::QualityLevel()); }
    static std::string GetQualityName(int index);
    static std::string GetQualityName(EQuality quality);
    static std::string GetNowQualityName() { return GetQualityName(SaveTheme::QualityLevel()); }

    void OnStart() override;
};

class ServerTheme final : public SceneSingleton<ServerTheme> {
public:
    enum class Reachability { NotReachable, ViaCarrier, ViaLocalNetwork };

    static Reachability InternetReachability();
    static bool IsNotReachable() { return InternetReachability() == Reachability::NotReachable; }
};

} // namespace Vyperon
