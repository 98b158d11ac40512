/*
 * Opening the window queries the daily missions, and the answer decides between one row per
 * mission with a ticking countdown and a single error row. The rows are filled from the account's
 * DailyMission, both after the query and after a successful claim. A row's Receive command leads
 * to ReceiveMission, which sends the claim, shows the reward popup and fills the rows again.
 * Filling does not write the countdown text, so ShowCountDown has to follow UpdateItemTask.
 */
#include "ui/features/lobby_task_guidance.h"

#include "ui/framework/scene_managers.h"
#include "ui/framework/ui_const.h"
#include "ui/framework/windows/common_reward.h"
#include "userserver/account/account_rules.h"
#include "userserver/commands/profile_commands.h"
#include "userserver/commands/reward_commands.h"
#include "userserver/session/run_command.h"

namespace Vyperon {

namespace {

using EReceiveType = CommonTheme::EReceiveType;
using namespace AccountMissionExtension;

constexpr float kTickSeconds = 1;
// By EDailyMissionType: what the player is to do.
constexpr std::array kTitles{"Lobby_TaskGuidance_PlayNormal", "Lobby_TaskGuidance_EatSmall", "Lobby_TaskGuidance_028",
                             "Lobby_TaskGuidance_CollectDiamond", "Lobby_TaskGuidance_CollectItem"};

// A refused claim ends here: the rows stay as they are and no popup opens.
void LogRefusal(ECode code, const std::string& message) {
    Log::Info("Code：{0}, Msg：{1}", EnumName(code), message);
}

} // namespace

void Lobby_TaskGuidance_Task_Context::Init(const AccountMission& missions, int index) {
    const Mission& mission = GetmissionByIndex(missions, index);
    const int step = GetNowStep(missions, index);
    RequestType = CommonTheme::ERequest::OK;
    Index = index;
    // The mission type is the index into kTitles; at() throws for a type that has no title there.
    Name = fmt::format("{} ({})", GetText(kTitles.at(static_cast<std::size_t>(mission.DailyMissiontype))), step);
    Info = fmt::format("{} / {}", mission.nowvalue, mission.targetvalue);
    DiamondNums = GetRewardByIndex(missions, index);
    Diamond = CommonTheme::DigitalConversion(*DiamondNums);
    // A goal of nothing is met at once.
    ReachPer = mission.targetvalue > 0 ? static_cast<float>(mission.nowvalue) / mission.targetvalue : 1.0f;
    // Received is tested first, because a mission already paid out can still have its value at the
    // goal. Otherwise 5 of 5 can be claimed and 3 of 5 cannot.
    ReceiveType = GetAllReceivedByIndex(missions, index)    ? EReceiveType::Received
                  : mission.nowvalue >= mission.targetvalue ? EReceiveType::UnReceive
                                                            : EReceiveType::CantReceive;
}

void Lobby_TaskGuidance::OpenInit() {
    // These values stand if RunCommand returns false without calling the handler, so the failure
    // is still logged with a code.
    ECode refusal = ECode::Error;
    std::string message;
    const bool isRead = RunCommand(QueryMission(), {}, [&](ECode code, const std::string& text) {
        refusal = code;
        message = text;
    });
    isRead ? onQueryMissionOK() : onQueryMissionFail(refusal, message);
}

void Lobby_TaskGuidance::onQueryMissionOK() {
    UpdateItemTask();
    StartCountDown();
}

void Lobby_TaskGuidance::onQueryMissionFail(ECode code, const std::string& message) {
    Log::Info("Query Mission Fail。Code = {0}，Msg = {1}", EnumName(code), message);
    UseErrorInfo();
}

void Lobby_TaskGuidance::UpdateItemTask() {
    const AccountMission& missions = Account::Current().DailyMission;
    const int count = static_cast<int>(missions.DailyMissionList.size());
    ItemTask.Resize(count);
    // An empty list is shown by the same line as a failed query.
    if (count == 0)
        return UseErrorInfo();
    for (int index = 0; index < count; ++index) {
        Lobby_TaskGuidance_Task_Context& row = ItemTask[index];
        row.Init(missions, index);
        row.Receive = [this, index] { ReceiveMission(index); };
    }
}

// Fills the list with one row whose type is Fail, which ReceiveMission refuses to claim. Its
// command is replaced by an empty one, so that no claim from an earlier fill stays attached to it.
void Lobby_TaskGuidance::UseErrorInfo() {
    ItemTask.Resize(1);
    Lobby_TaskGuidance_Task_Context& row = ItemTask[0];
    row.RequestType = CommonTheme::ERequest::Fail;
    row.ErrorInfo = GetText("Lobby_TaskGuidance_006") + "...";
    row.Receive = [] {};
}

void Lobby_TaskGuidance::ReceiveMission(int index) {
    if (!IsOpen || index < 0 || index >= ItemTask.Count() || ItemTask[index].RequestType != CommonTheme::ERequest::OK)
        return;
    // Shared ownership keeps the claimed row alive for the popup, whatever happens to the list
    // meanwhile.
    NowReceiveMission = ItemTask.Share(index);
    GetDailyMissionReward claim;
    claim.MissionIndex = ItemTask[index].Index;
    // The handler only stores the result; the window is updated after RunCurrencyCommand has
    // returned.
    std::optional<GetDailyMissionReward::Result> received;
    RunCurrencyCommand(
        claim, [&](const GetDailyMissionReward::Result& result) { received = result; }, LogRefusal);
    if (received)
        onGetDailyMissionRewardOK(*received);
}

void Lobby_TaskGuidance::onGetDailyMissionRewardOK(const GetDailyMissionReward::Result& result) {
    const std::vector<Mission>& list = result.Mission.DailyMissionList;
    Log::Debug("Diamond: {0}, AllReceive: {1}, Msg: {2}, Reward: {3}, nowvalue: {4}, targetvalue: {5}",
               result.Diamond_BigInt.ToString(), result.AllReceive, result.Msg, result.Reward,
               list.empty() ? 0 : list.front().nowvalue, list.empty() ? 0 : list.front().targetvalue);
    // The popup is shared and may still hold the rewards of its last use, so it is emptied first.
    // The amount is read from the claimed row before UpdateItemTask, which may write the next
    // step's reward into that row.
    Common_Reward& popup = UIWorld::UITheme_CommonScene()->Common_Reward();
    popup.ItemReward.Clear();
    popup.AddReward(GetText("Common_Reward_001"), ImageConst::DiamondIcon,
                    "x" + CommonTheme::DigitalComma(*NowReceiveMission->DiamondNums));
    popup.Open();
    UpdateItemTask();
    ShowCountDown();
}

// At 10:30 UTC this gives 1:30:00. At 13:00 today's reset has passed, so tomorrow's is taken and
// 23:00:00 is left. At noon exactly the result is zero.
TimeSpan Lobby_TaskGuidance::UntilReset() {
    const DateTime now = DateTime::UtcNow();
    DateTime reset = now.Date().AddHours(kResetHourUtc);
    if (reset < now)
        reset = reset.AddDays(1);
    return reset - now;
}

std::string Lobby_TaskGuidance::FormatCountDown(TimeSpan span) {
    return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

void Lobby_TaskGuidance::StartCountDown() {
    NowCountDownTime = UntilReset();
    ShowCountDown();
    // A repetition left from an earlier opening is cancelled first, as two of them would take off
    // two seconds per tick.
    CancelCalls("CountDown");
    CallRepeating("CountDown", kTickSeconds, kTickSeconds, &Lobby_TaskGuidance::CountDown);
}

// The clock is not read again while it ticks.
void Lobby_TaskGuidance::CountDown() {
    // Less than a second left counts as zero. A day is added before the second is taken off, so
    // 00:00:00 is followed by 23:59:59 and the time never turns negative.
    if (NowCountDownTime.Hours() <= 0 && NowCountDownTime.Minutes() <= 0 && NowCountDownTime.Seconds() <= 0)
        NowCountDownTime = NowCountDownTime + TimeSpan::FromHours(24);
    NowCountDownTime = NowCountDownTime - TimeSpan::FromSeconds(1);
    ShowCountDown();
}

void Lobby_TaskGuidance::ShowCountDown() {
    const std::string text = FormatCountDown(NowCountDownTime);
    for (Lobby_TaskGuidance_Task_Context& row : ItemTask)
        row.CountDownTime = text;
}

} // namespace Vyperon
