// Changes to an account that both the user server and the game server make.
#pragma once

#include "foundation/tables/tables.h"
#include "local_servers/accounts/account_store.h"

namespace Vyperon::LocalServers {

// Each throws a Refusal when the account holds too little.
void SpendDiamonds(Account& account, const BigInt& amount);
void SpendRubies(Account& account, int amount);
void SpendItems(Account& account, const std::string& itemId, int count);

// Takes an entry fee, in rubies for a partner room and else in diamonds, and gives the id under which it stays open.
// A fee left open by an earlier match is forfeited.
std::string ChargeFee(StoredAccount& account, ERoomType roomType, int price);
// A fee ends once, by settlement or by refund. Both give false when it has ended already.
bool CloseFee(StoredAccount& account, std::string feeId);
bool RefundFee(StoredAccount& account, std::string feeId);
// Refunds the open fee if no match holds it at stake any more. Gives false when there was none to refund.
bool RefundFreeFee(StoredAccount& account, const Stakes& stakes);

// A prop is counted; a piece of equipment gets a key of its own. An empty id gives nothing.
void GrantItems(StoredAccount& account, const TableSet& tables, const std::string& id, int count);
// Brings the skin's hero with it. Gives that hero.
SnakeData& GrantSkin(Account& account, const TableSet& tables, const std::string& skinId);
// Grants the skins of owned heroes whose play or kill count has been reached.
void UnlockEarnedSkins(Account& account, const TableSet& tables);

// Starts new missions and leaderboard periods where their time has come. Call it before reading or adding to them.
void RollOver(Account& account);
void AdvanceMission(Account& account, EDailyMissionType type, int amount);
// Sets the mission's goal and reward to those of its next step.
void AimAtStep(Mission& mission, int step);
// The missions as a client sees them: the progress kept towards later steps shows no more than the current goal.
AccountMission MissionsAsShown(AccountMission missions);
// Adds to the total, and to each period that holds the time of the gains (by default now).
void AddScores(Account& account, const TotalRank& gains, std::optional<DateTime> earned = {});

// With a rename ticket, a first hero and enough to play.
StoredAccount& CreatePlayer(Transaction& transaction, const TableSet& tables);
// Fills an empty database with some other players, so that the leaderboards are not bare.
void SeedPlayers(Transaction& transaction, const TableSet& tables);

} // namespace Vyperon::LocalServers
