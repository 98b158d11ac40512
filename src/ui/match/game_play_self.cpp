#include "ui/match/game_play_self.h"

#include "foundation/sound/audio_theme.h"
#include "match/markers/head_markers.h"
#include "match/world/feed_receivers.h"
#include "match/world/game_play_manager.h"
#include "match/world/match_notices.h"
#include "match/world/score_and_environment.h"
#include "match/world/snake_manager.h"
#include "match/world/world_manager.h"
#include "ui/framework/ui_const.h"
#include "ui/match/hud_support.h"

namespace Vyperon {
namespace {

using EPlayer = CommonTheme::EPlayer;

std::optional<std::uint8_t> OwnSlot() {
    if (const DudavIzave* own = DudavIzaveSnakeManager::gSnake.Get())
        return own->playerID;
    return std::nullopt;
}

} // namespace

void GamePlay_Self_Player_Context::Init(int rank, const GamePlayStatistics::leaderBoard& entry) {
    ID = entry.id;
    Rank = rank;
    RankInfo = CommonTheme::GetRankInfo(rank);
    Avatar = FaceOf(entry.skinName);
    Name = entry.nickname;
    HasLeft = false;
    if (entry.diamond != Target_CurrencyNums) {
        Tweens::Kill(tween_.Get(), true);
        tween_ = &Tweens::To(
            &ContextLife(), [this] { return *CurrencyNums; }, [this](int value) { SetCurrency(value); }, entry.diamond,
            kCountSeconds);
        Target_CurrencyNums = entry.diamond;
    }
    CentralPoolNums = "+" + CommonTheme::DigitalConversion(DudavIzaveScoreManager::ServerBounce);
    HeadTransform = DudavIzaveSnakeManager::GetDudavIzaveHeadByID(entry.id);
    IsTopThree = rank >= 1 && rank <= 3;
    IsStandard = CommonTheme::IsStandard();
    const auto flow = UIWorld::GamePlayManager();
    IsSomeonePlundered = flow && flow->IsSomeonePlundered;
}

void GamePlay_Self_Player_Context::SetCurrency(int amount) {
    CurrencyNums = amount;
    CurrencyNumsString = CommonTheme::DigitalConversion(amount);
}

void GamePlay_Self::AddAction() {
    MatchNotices::FaceShown.Add(this, &GamePlay_Self::PlayFace);
}

void GamePlay_Self::OpenInit() {
    Model().SetLastSibling(Window());
    ItemMe = std::make_shared<GamePlay_Self_Player_Context>();
    ItemEnemy.Resize(1);
    CurrencyIcon = CommonTheme::IsLumora() ? "UA06206" : ImageConst::DiamondIcon;
    Time = 0;
    TimeInfo = "-";
}

void GamePlay_Self::Close() {
    if (!IsOpen)
        return;
    WindowView::Close();
    Model().RecoveryDefaultSibling(Window());
}

void GamePlay_Self::PlayFace(std::uint8_t id, int index, float seconds) {
    if (const GamePlay_Self_Player_Context* entry = EntryOf(id); entry && entry->Face)
        entry->Face->Play(index, seconds);
}

void GamePlay_Self::OnFrame() {
    if (IsTest || DudavIzaveWorldManager::isEndGame || !GamePlayStatistics::_)
        return;
    UpdateItemAll();
    UpdateItemMe();
    UpdateItemEnemy();
    UpdateTime();
}

GamePlay_Self_Player_Context* GamePlay_Self::EntryOf(std::uint8_t id) const {
    for (GamePlay_Self_Player_Context& entry : ItemAll)
        if (entry.ID == id)
            return &entry;
    return nullptr;
}

void GamePlay_Self::UpdateItemAll() {
    const std::optional<std::uint8_t> own = OwnSlot();
    for (const Handle<DudavIzave>& snake : DudavIzaveSnakeManager::currentRoomPlayer) {
        if (!snake)
            continue;
        const GamePlayStatistics::leaderBoard* row = GamePlayStatistics::GetleaderBoardByID(snake->playerID);
        // The rest wait for a later frame.
        if (!row)
            break;
        GamePlay_Self_Player_Context* entry = EntryOf(row->id);
        if (!entry) {
            entry = &ItemAll.Add();
            entry->Type = row->id == own ? EPlayer::Me : EPlayer::Enemy;
        }
        entry->Init(GamePlayStatistics::GetRankByID(row->id), *row);
    }
    for (GamePlay_Self_Player_Context& entry : ItemAll)
        if (!GamePlayStatistics::GetleaderBoardByID(static_cast<std::uint8_t>(*entry.ID)))
            entry.HasLeft = true;
}

void GamePlay_Self::UpdateItemMe() {
    const std::optional<std::uint8_t> own = OwnSlot();
    const int rank = own ? GamePlayStatistics::GetRankByID(*own) : 0;
    mRankIndex_Me = rank - 1;
    if (rank <= 0)
        return;
    for (int index = ItemAll.Count() - 1; index >= 0; --index)
        if (ItemAll[index].Type == EPlayer::Me) {
            if (ItemMe.Get() != &ItemAll[index])
                ItemMe = ItemAll.Share(index);
            return;
        }
}

void GamePlay_Self::UpdateItemEnemy() {
    int slot = 0;
    for (int rank = 1; rank <= ItemAll.Count() && slot < ItemEnemy.Count(); ++rank) {
        for (int index = 0; index < ItemAll.Count(); ++index) {
            const GamePlay_Self_Player_Context& entry = ItemAll[index];
            if (entry.Type == EPlayer::Me || entry.HasLeft || entry.Rank != rank)
                continue;
            if (&ItemEnemy[slot] != &entry) {
                ItemEnemy.RemoveAt(slot);
                ItemEnemy.Insert(slot, ItemAll.Share(index));
            }
            ++slot;
            break;
        }
    }
}

void GamePlay_Self::UpdateTime() {
    const int clock = PacketReceiver_Time::ServerTime;
    if (Time != clock && Time <= kTickingSeconds)
        AudioTheme::Inst->PlaySE("TimeDeDa");
    Time = clock;
    TimeInfo = std::to_string(clock);
}

} // namespace Vyperon
