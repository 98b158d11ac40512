#include "ui/lobby/lobby_option.h"

#include "engine/ui/widgets.h"
#include "foundation/sound/audio_theme.h"
#include "ui/framework/load_scene_theme.h"
#include "ui/framework/windows/common_show_message.h"
#include "ui/lobby/lobby_change_server.h"
#include "userserver/session/save_theme.h"

namespace Vyperon {

namespace {

struct Language {
    const char* name;
    // In the term store, where it differs.
    const char* termName = name;
};

constexpr Language kLanguages[] = {{"繁體", "Taiwan"},   {"简体", "China"}, {"English"},    {"日本語", "Japan"},
                                   {"한국어", "Korean"}, {"Indonesian"},    {"Philippine"}, {"French"},
                                   {"Italian"},          {"German"},        {"Spanish"},    {"Russian"},
                                   {"Polish"},           {"Finnish"},       {"Dutch"},      {"Czech"},
                                   {"Danish"},           {"Norwegian"},     {"Swedish"},    {"Portuguese"}};
constexpr const char* kFallbackLanguage = "English";

} // namespace

Lobby_Option::Lobby_Option() : FrontDialog(UITheme_EWindow::Lobby_Option) {
    AddCommand("ShowLanguageList", this, &Lobby_Option::ShowLanguageList);
    AddCommand("ShowQualityList", this, &Lobby_Option::ShowQualityList);
    AddCommand("ShowServerList", this, &Lobby_Option::ShowServerList);
    AddCommand("SetQuality", this, &Lobby_Option::SetQuality);
    AddCommand("SwitchLanguage", this, &Lobby_Option::SwitchLanguage);
    AddCommand("Movie", this, &Lobby_Option::Movie);
}

void Lobby_Option::AddAction() {
    TermStore::OnLocalize().Add(this, &Lobby_Option::OnLocalize);
}

void Lobby_Option::FirstInit() {
    UpdateLanguages();
    UpdateQuality();
    auto& music = Marked<SliderWidget>("Slider_MusicVolume");
    music.SetValue(AudioTheme::GetMusicVolume());
    music.OnValueChanged.Add(this, &Lobby_Option::SetMusicVolume);
    auto& effects = Marked<SliderWidget>("Slider_SoundEffectVolume");
    effects.SetValue(AudioTheme::GetSoundEffectVolume());
    effects.OnValueChanged.Add(this, &Lobby_Option::SetSoundEffectVolume);
}

void Lobby_Option::OpenInit() {
    const auto* server = Model().Lobby_ChangeServer().NowServerInfo.Get();
    NowServer = server ? *server->Name : "";
}

void Lobby_Option::UpdateLanguages() {
    const std::vector<std::string> shipped = TermStore::Languages();
    ItemLanguage.Resize(std::ssize(kLanguages));
    for (int i = 0; i < ItemLanguage.Count(); ++i) {
        Lobby_Option_Language_Context& row = ItemLanguage[i];
        row.Name = kLanguages[i].name;
        row.TermLanguageName = kLanguages[i].termName;
        row.IsUsing = row.TermLanguageName == TermStore::CurrentLanguage();
        row.IsAvailable = std::ranges::count(shipped, *row.TermLanguageName) > 0;
        row.Choose = [this, i] { Choose(kLanguages[i].termName); };
        if (row.IsUsing)
            NowLanguage = row.Name;
    }
}

void Lobby_Option::UpdateQuality() {
    Quality = QualityTheme::GetNowQualityName();
    QualityTheme::SetFPS(QualityTheme::EScene::Lobby);
}

void Lobby_Option::SetQuality(int level) {
    if (!IsOpen)
        return;
    IsShowQualityList = false;
    QualityTheme::SetQuality(level);
    UpdateQuality();
}

void Lobby_Option::ShowServerList() {
    if (IsOpen)
        Model().UseWindow(UITheme_EWindow::Lobby_ChangeServer);
}

void Lobby_Option::Choose(const std::string& language) {
    if (!IsOpen)
        return;
    WantUseTermLanguage.clear();
    CommonTheme::AskWindow(GetText("Message_016"), WhileAlive(this, [this, language] { SwitchLanguage(language); }));
    CommonTheme::Common_ShowMessage().DetailMessage = GetText("Message_025");
}

void Lobby_Option::SwitchLanguage(const std::string& language) {
    hasRetried_ = false;
    TermStore::SetCurrentLanguage(language == TermStore::CurrentLanguage() ? WantUseTermLanguage : language);
}

void Lobby_Option::OnLocalize() {
    const std::string language = TermStore::CurrentLanguage();
    const bool isReadable = !GetText("Test_001").empty();
    Log::Debug("The language is now {}, with the test text \"{}\".", language, GetText("Test_001"));
    if (!isReadable && language != kFallbackLanguage) {
        IsChangeLanguageFail = true;
        WantUseTermLanguage = language;
        return TermStore::SetCurrentLanguage(kFallbackLanguage);
    }
    const bool hasFailed = std::exchange(IsChangeLanguageFail, false);
    if (isReadable && !hasFailed)
        return UIWorld::LoadSceneTheme()->MoveScene(EBunldeName::Scene_Lobby);
    if (isReadable && !std::exchange(hasRetried_, true))
        return TermStore::SetCurrentLanguage(WantUseTermLanguage);
    UpdateLanguages();
    CommonTheme::Common_ShowMessage().UseTermLanguageFail();
}

void Lobby_Option::Movie() {
    if (!IsOpen)
        return;
    UIWorld::IsOnlyUseOpenning = true;
    UIWorld::LoadSceneTheme()->MoveScene(EBunldeName::Scene_Opening);
}

void Lobby_Option::SetMusicVolume(float volume) {
    AudioTheme::SetMusicVolume(volume);
    SaveTheme::AudioTheme_MusicVolume = volume;
}

void Lobby_Option::SetSoundEffectVolume(float volume) {
    AudioTheme::SetSoundEffectVolume(volume);
    SaveTheme::AudioTheme_SoundEffectVolume = volume;
}

} // namespace Vyperon
