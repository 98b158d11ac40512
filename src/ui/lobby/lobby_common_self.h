// The lobby's top bar: the player's face and name, diamonds, rubies and buffs.
#pragma once

#include "engine/core/date_time.h"
#include "ui/lobby/lobby_support.h"

namespace Vyperon {

struct LobbyCommon_Self_Buff_Context : DataContext {
    Property<std::string> ID{this, "ID"};
    Property<std::string> Icon{this, "Icon"};
    // Whole days left.
    Property<int> Day{this, "Day"};
    Property<bool> IsShowFx{this, "IsShowFx"};
    DateTime EndTime;

    void Init(const std::string& id, const Buff& buff);
    // Plays the highlight anew.
    void ShowFx();
};

struct LobbyCommon_Self_Context : DataContext {
    Property<UIWorld::EJoinRoomType> JoinRoomType{this, "JoinRoomType"};
    Property<std::string> Avatar{this, "Avatar"};
    Property<std::string> Name{this, "Name"};
    Property<std::string> Diamand{this, "Diamand"};
    Property<std::string> Ruby{this, "Ruby"};
    Collection<LobbyCommon_Self_Buff_Context> ItemBuff{this, "ItemBuff"};
    Property<bool> IsShowPriceRoom{this, "IsShowPriceRoom"};
    Property<bool> IsShowBlack{this, "IsShowBlack"};
};

class LobbyCommon_Self final : public LobbyWindow<LobbyCommon_Self_Context> {
public:
    LobbyCommon_Self();

    void UpdateInfo();
    // Over a room list the balances are exact; elsewhere they are shortened.
    void ShowPriceRoomInfo(bool isShow);
    // Darkens what lies behind the bar.
    void ShowBlack(bool isShow) { IsShowBlack = isShow; }
    void UpdateAllBuff();
    void ShowBuff(const std::string& id);
    void PersonalInformation() { OpenFeature(UITheme_EWindow::Lobby_PersonalInformation); }

private:
    void AddAction() override;
    void OpenInit() override;
};

} // namespace Vyperon
