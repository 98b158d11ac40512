// The daily missions, each with its progress, the diamonds of its current step and the time left until they reset.
#pragma once

#include "engine/core/date_time.h"
#include "ui/lobby/lobby_support.h"
#include "userserver/commands/reward_commands.h"

namespace Vyperon {

struct Lobby_TaskGuidance_Task_Context : DataContext {
    Property<CommonTheme::EReceiveType> ReceiveType{this, "ReceiveType"};
    // OK for a mission, Fail for the line that says the missions could not be read.
    Property<CommonTheme::ERequest> RequestType{this, "RequestType"};
    Property<int> Index{this, "Index"};
    Property<std::string> Name{this, "Name"};
    Property<std::string> Info{this, "Info"};
    Property<int> DiamondNums{this, "DiamondNums"};
    Property<std::string> Diamond{this, "Diamond"};
    // Not held to 1: a mission may run past its goal.
    Property<float> ReachPer{this, "ReachPer"};
    Property<std::string> ErrorInfo{this, "ErrorInfo"};
    Property<std::string> CountDownTime{this, "CountDownTime"};
    Command Receive{this, "Receive"};

    void Init(const AccountMission& missions, int index);
};

struct Lobby_TaskGuidance_Context : DataContext {
    // The row whose claim was sent last.
    Nested<Lobby_TaskGuidance_Task_Context> NowReceiveMission{this, "NowReceiveMission"};
    Collection<Lobby_TaskGuidance_Task_Context> ItemTask{this, "ItemTask"};
};

class Lobby_TaskGuidance final : public LobbyDialog<Lobby_TaskGuidance_Context> {
public:
    // The missions start anew each day at this hour, in UTC.
    static constexpr int kResetHourUtc = 12;

    Lobby_TaskGuidance() : LobbyDialog(UITheme_EWindow::Lobby_TaskGuidance) {}

    void ReceiveMission(int index);
    // The time from now to the next reset.
    static TimeSpan UntilReset();
    // Hours, minutes and seconds with two digits each; whole days are not shown.
    static std::string FormatCountDown(TimeSpan span);

private:
    void OpenInit() override;
    void onQueryMissionOK();
    void onQueryMissionFail(ECode code, const std::string& message);
    void onGetDailyMissionRewardOK(const GetDailyMissionReward::Result& result);
    void UpdateItemTask();
    void UseErrorInfo();
    void StartCountDown();
    void CountDown();
    void ShowCountDown();

    TimeSpan NowCountDownTime;
};

} // namespace Vyperon
