#include "userserver/session/save_theme.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/scene/time.h"
#include "foundation/text/term_store.h"

namespace Vyperon {
namespace {

struct QualityStep {
    const char* nameTerm;
    int matchFramesPerSecond;
};
constexpr QualityStep kQualitySteps[] = {{"Lobby_Option_005", 30}, {"Lobby_Option_006", 45}, {"Lobby_Option_007", 60}};
constexpr int kFullFramesPerSecond = 60;

bool IsQuality(int index) {
    return index >= 0 && index < std::ssize(kQualitySteps);
}

} // namespace

template <class T>
T Preference<T>::operator()() const {
    if constexpr (std::is_same_v<T, int>)
        return Preferences::GetInt(key);
    else if constexpr (std::is_same_v<T, float>)
        return Preferences::GetFloat(key);
    else if constexpr (std::is_same_v<T, bool>)
        return Preferences::GetString(key).empty() || Preferences::GetString(key) == "true";
    else
        return Preferences::GetString(key);
}

template <class T>
void Preference<T>::operator=(const T& value) const {
    if constexpr (std::is_same_v<T, int>)
        Preferences::SetInt(key, value);
    else if constexpr (std::is_same_v<T, float>)
        Preferences::SetFloat(key, value);
    else if constexpr (std::is_same_v<T, bool>)
        Preferences::SetString(key, value ? "true" : "false");
    else
        Preferences::SetString(key, value);
}

template struct Preference<int>;
template struct Preference<float>;
template struct Preference<bool>;
template struct Preference<std::string>;

bool SaveTheme::TakeTip(const Text& tip) {
    const bool isDue = tip() == "true";
    if (isDue)
        tip = std::string();
    return isDue;
}

void SaveTheme::ClearPlayerPrefsAllSave() {
    Preferences::DeleteAll();
    Log::Debug("All preferences were cleared");
}

void QualityTheme::OnStart() {
    SetQuality(SaveTheme::IsSetQualityLevel().empty() ? 0 : std::max(0, SaveTheme::QualityLevel()));
    SetFPS(EScene::Lobby);
}

void QualityTheme::SetQuality(int index) {
    SaveTheme::QualityLevel = index;
    SaveTheme::IsSetQualityLevel = "true";
    Device::QualityLevel = index;
}

void QualityTheme::SetFPS(EScene scene) {
    Time::SetTargetFrameRate(GetNowFPSLimit(scene));
}

int QualityTheme::GetFPSLimit(EScene scene, int index) {
    if (!IsQuality(index))
        Log::Warning("找不到 [ {}] 這個流水號品質，因此回傳預設 60 FPS。", index);
    else if (scene == EScene::GamePlay)
        return kQualitySteps[index].matchFramesPerSecond;
    else if (scene != EScene::Lobby)
        Log::Warning("找不到 [ {}] 這個場景，因此回傳預設 60 FPS。", static_cast<int>(scene));
    return kFullFramesPerSecond;
}

std::string QualityTheme::GetQualityName(int index) {
    if (IsQuality(index))
        return LocalizationLgg::GetText(kQualitySteps[index].nameTerm);
    Log::Warning("找不到 [ {}] 這個品質流水號，因此回傳 Error 名稱。", index);
    return "Error";
}

std::string QualityTheme::GetQualityName(EQuality quality) {
    const int index = static_cast<int>(quality);
    if (IsQuality(index))
        return GetQualityName(index);
    Log::Warning("找不到 [ {}] 這個品質，因此回傳 Error 名稱。", index);
    return "Error";
}

ServerTheme::Reachability ServerTheme::InternetReachability() {
    return Device::Current().IsNetworkReachable() ? Reachability::ViaLocalNetwork : Reachability::NotReachable;
}

} // namespace Vyperon
