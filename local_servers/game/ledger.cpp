/*
 * The money side of a match: entry fees and revives are taken from accounts, and results are paid
 * out and recorded. Admit only tries the price, ChargeEntry takes it and holds the fee as at
 * stake, and then either Refund or Settle ends it. Each change to an account runs inside a
 * Transact call, while the set of held fees is kept apart from those transactions. Settle goes on
 * only if it could close the fee, which ties each payout to one open fee.
 */
#include "local_servers/game/ledger.h"

#include "local_servers/accounts/account_upkeep.h"

namespace Vyperon::LocalServers {
namespace {

constexpr std::size_t kWinRecordsKept = 20;
constexpr int kExpPerMatch = 20;
constexpr int kExpPerKill = 5;

// The two servers number their room types alike.
ERoomType RoomTypeOf(RoomKind kind) {
    return static_cast<ERoomType>(kind.type);
}

// Partner rooms deal in rubies and the others in diamonds; Settle pays out by the same rule.
void SpendPrice(Account& account, RoomKind kind) {
    kind.IsPartner() ? SpendRubies(account, kind.price) : SpendDiamonds(account, kind.price);
}

void RaiseTo(int& record, int value) {
    record = std::max(record, value);
}

// Gives the record itself, made with its defaults if there was none, so callers can add to it
// straight away.
template <class Record>
Record& Started(std::optional<Record>& record) {
    return record ? *record : record.emplace();
}

// Runs for every settled fee, whether or not the player has a rank. Totals add up while records
// only rise, and seconds lose their fraction, so a life of 61.9 counts as 61.
void RecordStatistics(Account& account, const Outcome& outcome) {
    const Tally& tally = outcome.tally;
    auto& lifetime = Started(account.Statistics.Lifetime);
    ++lifetime.SumPlayNum;
    lifetime.SumMVP += outcome.rank == 1;
    lifetime.SumKillNum += tally.kills;
    lifetime.SumKillLength += tally.killedLength;
    RaiseTo(lifetime.MaxSurvivalTimeInSecond, static_cast<int>(tally.longestLifeSeconds));
    RaiseTo(lifetime.MaxSnakeLength, tally.maxLength);
    RaiseTo(Started(account.Statistics.Week).MaxSnakeLength, tally.maxLength);
    RaiseTo(Started(account.Statistics.Daily).MaxSnakeLength, tally.maxLength);

    AdvanceMission(account, EDailyMissionType::EatSmall, tally.smallFood);
    AdvanceMission(account, EDailyMissionType::EatBig, tally.bigFood);
    AdvanceMission(account, EDailyMissionType::CollectDiamond, tally.diamondsCollected);
}

void RecordFinish(Account& account, const Outcome& outcome) {
    AdvanceMission(account, EDailyMissionType::PlayNormal, 1);
    std::vector<WinRecord>& records = account.Battle.WinsRecord;
    // The newest goes in front, so the cut below drops the oldest.
    records.insert(records.begin(), {.RoomType = RoomTypeOf(outcome.kind),
                                     .SkinID = outcome.skinID,
                                     .Rank = outcome.rank,
                                     .FinalResource = outcome.payout});
    // The smaller of the two sizes is used because a plain resize to 20 would pad a short list
    // with blank records.
    records.resize(std::min(records.size(), kWinRecordsKept));

    GameLv& level = outcome.kind.IsPartner() ? account.Prestige.LumoraLv : account.Prestige.StandardLv;
    level.Exp += kExpPerMatch + kExpPerKill * outcome.tally.kills;
    // One match can bring several levels, and what is left over carries on. If a new GameLv needed
    // 100, level 1 with 90 and three kills would get 35, reach 125, and become level 2 with 25 of
    // the next 200. A NextExp of zero must not enter the loop, as it would stay zero and never
    // end.
    while (level.NextExp > 0 && level.Exp >= level.NextExp) {
        level.Exp -= level.NextExp;
        level.NextExp = GameLv().NextExp * ++level.Lv;
    }
}

} // namespace

Entrant Ledger::Admit(const std::string& token, RoomKind kind) {
    return accounts_.Transact([&](Transaction& transaction) {
        const StoredAccount& account = transaction.WithToken(token);
        // The price is taken from a throwaway copy that holds only the account's Info, so an
        // entrant is tested here without being charged.
        Account trial{.Info = account.Info};
        SpendPrice(trial, kind);
        return Entrant{account.id, account.Info.Name, account.Snake.Skin.EquipID};
    });
}

// A fee that an earlier match left open, and that its player did not ask back, is refunded first.
Fee Ledger::ChargeEntry(AccountId account, RoomKind kind) {
    Fee fee = accounts_.Transact([&](Transaction& transaction) {
        StoredAccount& payer = transaction.Get(account);
        RefundFreeFee(payer, accounts_.FeesAtStake());
        return Fee{account, ChargeFee(payer, RoomTypeOf(kind), kind.price)};
    });
    // The fee's id comes out of the transaction, so it can be held only afterwards.
    accounts_.FeesAtStake().Hold(fee.id);
    return fee;
}

// Paying with the room's currency costs the entry price again. Tickets are counted by the same
// number, so a room with a price of 3 asks for three of them. A free revive touches no account.
void Ledger::ChargeRevive(AccountId account, RoomKind kind, ClientGameCode::ERebirth how) {
    if (how == ClientGameCode::ERebirth::Free)
        return Require(!kind.IsPartner(), ECode::InputError_Rebirth, "Partner rooms have no free revive");
    accounts_.Transact([&](Transaction& transaction) {
        Account& payer = transaction.Get(account);
        if (how == ClientGameCode::ERebirth::Resource)
            return SpendPrice(payer, kind);
        Require(payer.Items.IDNums.ValueOr(kind.ReviveTicketID()) >= kind.price, ECode::InputError_LackReviveTicket,
                "Not enough revive tickets");
        SpendItems(payer, kind.ReviveTicketID(), kind.price);
    });
}

// The hold is given up first, so a transaction that throws does not leave the fee held.
void Ledger::Refund(const Fee& fee) {
    Release(fee);
    accounts_.Transact([&](Transaction& transaction) { RefundFee(transaction.Get(fee.account), fee.id); });
}

void Ledger::Release(const Fee& fee) {
    accounts_.FeesAtStake().Release(fee.id);
}

void Ledger::KeepStakes() {
    accounts_.FeesAtStake().Beat();
}

void Ledger::Settle(const Fee& fee, const Outcome& outcome) {
    Release(fee);
    accounts_.Transact([&](Transaction& transaction) {
        StoredAccount& account = transaction.Get(fee.account);
        // A fee that cannot be closed ends the matter here: no payout, no scores and no
        // statistics.
        if (!CloseFee(account, fee.id))
            return;
        // The whole payout is in one currency: 50 in a partner room is 50 rubies and no diamonds,
        // elsewhere the reverse.
        const int rubies = outcome.kind.IsPartner() ? outcome.payout : 0;
        const int diamonds = outcome.payout - rubies;
        account.Info.Ruby += rubies;
        account.Info.Diamond_BigInt += diamonds;
        GrantItems(account, tables_, outcome.kind.ReviveTicketID(), outcome.reviveTickets);
        AddScores(account, {.Diamond_BigInt = diamonds,
                            .Ruby = rubies,
                            .SumKillNums = outcome.tally.kills,
                            .SurvivalTime = static_cast<int>(outcome.tally.longestLifeSeconds)});
        RecordStatistics(account, outcome);
        // Without a rank the match still counts in the statistics, but it brings no win record, no
        // experience and no progress in the play mission.
        if (outcome.rank > 0)
            RecordFinish(account, outcome);

        if (tables_.Snake.HasByID(outcome.skinID)) {
            // Plays and kills are counted by the skin's Type, so skins that share one add to the
            // same counters.
            const std::string hero = tables_.Snake.GetByID(outcome.skinID).Type;
            ++account.Snake.SkinPlayNums[hero];
            account.Snake.SkinKillNums[hero] += outcome.tally.kills;
            // Comes after the counters, so that this match counts towards the unlock.
            UnlockEarnedSkins(account, tables_);
        }
    });
}

} // namespace Vyperon::LocalServers
