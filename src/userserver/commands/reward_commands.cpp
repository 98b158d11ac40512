/*
 * Writes the outcome of reward claims into the current account, after AccountCommand has checked
 * that the reply is Ok. What `ok` must find in the account is written in BeforeOk; what it
 * compares with the old state waits for AfterOk. Some replies carry a gain, which is added, and
 * others a new total, which replaces the old one.
 */
#include "userserver/commands/reward_commands.h"

#include "userserver/account/account_rules.h"

namespace Vyperon {

// Hands the digits over as text, so the value does not have to fit a built-in integer.
void WriteJson(JsonWriter writer, const BareBigInt& value) {
    writer.Integer(value.ToString());
}

void ClaimDailyReward::BeforeOk(const Result& result, Account& account) const {
    account.Login.MonthRewardDay = result.MonthRewardDay;
    account.Login.ClaimDailyRewardTime = result.ClaimDailyRewardTime;
}

void ClaimDailyReward::AfterOk(const Result& result, Account& account) const {
    account.Info = result.Info;
    account.Items = result.Items;
}

void ClaimNightReward::BeforeOk(const Result& result, Account& account) const {
    account.Login.ClaimNightRewardTime = result.ClaimNightRewardTime;
}

void ClaimBuffReward::BeforeOk(const Result& result, Account& account) const {
    // Diamond is a gain here: 500 in the account and 20 in the reply make 520. Buff is the full
    // set and replaces the old one.
    account.Info.Diamond_BigInt += result.Diamond;
    account.Items.Buff = result.Buff;
}

void ClaimActivityReward::BeforeOk(const Result& result, Account& account) const {
    account.Login.ClaimActivityRewardTime = result.ClaimActivityRewardTime;
    account.Info.Diamond_BigInt += result.Diamond;
}

void ClaimActivityPropReward::BeforeOk(const Result& result, Account& account) const {
    account.Login.ClaimActivityPropRewardTime = result.ClaimActivityPropRewardTime;
    for (const auto& [id, gained] : result.IDNums) {
        int& count = account.Items.IDNums[id];
        // Adds as BigInt, so the sum itself cannot overflow an int. An id that the account lacks
        // starts at 0, so a gain of 2 gives 2.
        count = (BigInt(count) + gained).ToInt();
    }
}

void ClaimNewYearReward::AfterOk(const Result& result, Account& account) const {
    account.Login = result.Login;
    account.Info = result.Info;
}

void GetDailyMissionReward::BeforeOk(const Result& result, Account& account) const {
    // This reply holds the new total, so it is assigned; adding it would count the old balance
    // twice.
    account.Info.Diamond_BigInt = result.Diamond_BigInt;
    account.DailyMission = result.Mission;
}

void TGSReward::BeforeOk(const Result& result, Account& account) const {
    AccountSkin& skin = account.Snake.Skin;
    // The id and the snake's data are checked separately, so redeeming a skin already owned adds
    // no duplicate, and an existing entry for the type is kept as it is.
    if (!AccountSkinExtension::HasSkin(skin, result.ID))
        skin.IDs.push_back(result.ID);
    if (!AccountSkinExtension::GetHeroByTypeId(skin, result.SnakeData.TypeID))
        skin.SnakeData.push_back(result.SnakeData);
}

} // namespace Vyperon
