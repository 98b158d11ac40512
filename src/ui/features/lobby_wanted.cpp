/*
 * Opening the window builds one row per offered level, with its price and whether the account's
 * diamonds cover it. A tap on a row goes through ChoiceRewardLevel, which keeps at most one row
 * highlighted and mirrors it in NowUseWanted. PostReward sends that row's level together with
 * WantedName, so both must be set before it.
 */
#include "ui/features/lobby_wanted.h"

#include "ui/features/social_support.h"
#include "ui/framework/scene_managers.h"
#include "userserver/session/run_command.h"

namespace Vyperon {

void Lobby_Wanted_Item_Context::Init(EPostRewardLevel level) {
    PostRewardLevel = level;
    IsUse = false;
    // A level without a price leaves the amount and the affordability as they were.
    if (const std::optional<int> price = Vyperon::PostReward::PriceOf(level)) {
        RewardAmount = CommonTheme::DigitalComma(*price);
        IsEnoughAmount = Account::Current().Info.Diamond_BigInt >= *price;
    }
}

void Lobby_Wanted_Context::Init() {
    Diamond = Account::Current().Info.Diamond_BigInt.ToString();
}

Lobby_Wanted::Lobby_Wanted() : FrontDialog(UITheme_EWindow::Lobby_Wanted) {
    AddCommand("PostReward", this, &Lobby_Wanted::PostReward);
}

void Lobby_Wanted::OpenInit() {
    CreateItem();
    // The choice holds a share of its row, so one from an earlier opening would otherwise outlast
    // the rebuilt list and could still be posted.
    NowUseWanted = nullptr;
    Init();
}

void Lobby_Wanted::Show_Lobby_Wanted(const std::string& name) {
    if (!IsOpen)
        Open();
    WantedName = name;
}

void Lobby_Wanted::CreateItem() {
    ItemWanted.Resize(std::ssize(rewardLevelList));
    for (int index = 0; index < std::ssize(rewardLevelList); ++index) {
        ItemWanted[index].Init(rewardLevelList[index]);
        ItemWanted[index].ChoiceRewardLevel = [this, index] { ChoiceRewardLevel(index); };
    }
}

void Lobby_Wanted::ChoiceRewardLevel(int index) {
    if (index < 0 || index >= ItemWanted.Count())
        return;
    const std::shared_ptr<Lobby_Wanted_Item_Context> row = ItemWanted.Share(index);
    // Tapping Wolf while God is chosen clears God here and highlights Wolf below; a second tap on
    // Wolf leaves nothing chosen.
    if (Lobby_Wanted_Item_Context* chosen = NowUseWanted.Get(); chosen && chosen != row.get())
        chosen->IsUse = false;
    row->IsUse = !row->IsUse;
    // A level that is no longer highlighted is not posted.
    NowUseWanted = row->IsUse ? row : nullptr;
}

void Lobby_Wanted::PostReward() {
    const Lobby_Wanted_Item_Context* chosen = NowUseWanted.Get();
    if (!IsOpen || !chosen)
        return;
    // The qualified name is needed because the method PostReward hides the command of the same
    // name.
    Vyperon::PostReward request;
    request.Name = WantedName;
    request.Level = chosen->PostRewardLevel;
    RunCurrencyCommand(
        request,
        [this](const Vyperon::PostReward::Result& result) {
            Log::Info("PostReward.Result=>success=>{}", ToJson(result));
            // Only success refreshes the diamonds and closes the window; after a refusal it stays
            // open with the choice kept.
            Init();
            Close();
            CommonTheme::ConfirmWindow(GetText("Lobby_Community_009"));
        },
        [](ECode code, const std::string& message) {
            LogRequestFail("PostReward", code, message);
            CommonTheme::ConfirmWindow(GetText("Lobby_Community_008"));
        });
}

} // namespace Vyperon
