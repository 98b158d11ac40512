// The options: volumes, language, picture quality and server, and a replay of the opening.
#pragma once

#include "ui/lobby/lobby_support.h"

namespace Vyperon {

struct Lobby_Option_Language_Context : DataContext {
    Property<std::string> Name{this, "Name"};
    Property<std::string> TermLanguageName{this, "TermLanguageName"};
    Property<bool> IsUsing{this, "IsUsing"};
    // The game has texts in it.
    Property<bool> IsAvailable{this, "IsAvailable"};
    Command Choose{this, "Choose"};
};

struct Lobby_Option_Context : DataContext {
    Collection<Lobby_Option_Language_Context> ItemLanguage{this, "ItemLanguage"};
    Property<std::string> NowLanguage{this, "NowLanguage"};
    Property<std::string> NowServer{this, "NowServer"};
    Property<std::string> Quality{this, "Quality"};
    Property<bool> IsShowLanguageList{this, "IsShowLanguageList"};
    Property<bool> IsShowQualityList{this, "IsShowQualityList"};
};

class Lobby_Option final : public FrontDialog<Lobby_Option_Context> {
public:
    Lobby_Option();

    void ShowLanguageList(bool isShown) { IsShowLanguageList = IsOpen && isShown; }
    void ShowQualityList(bool isShown) { IsShowQualityList = IsOpen && isShown; }
    void ShowServerList();
    // From 0 (low) to 2.
    void SetQuality(int level);
    // Asks first. The lobby is then built anew in that language.
    void Choose(const std::string& language);
    // After a failed switch, naming the current language tries the wanted one again.
    void SwitchLanguage(const std::string& language);
    void Movie();

    // In decibels.
    void SetMusicVolume(float volume);
    void SetSoundEffectVolume(float volume);

private:
    void AddAction() override;
    void FirstInit() override;
    void OpenInit() override;
    void UpdateLanguages();
    void UpdateQuality();
    void OnLocalize();

    // English stands in for a language whose texts could not be read.
    bool IsChangeLanguageFail = false;
    std::string WantUseTermLanguage;
    bool hasRetried_ = false;
};

} // namespace Vyperon
