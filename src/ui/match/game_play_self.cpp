/*
 * Keeps the in-match display of players, ranks, currency and time up to date. Each frame the
 * statistics are written into ItemAll, which holds one entry per player; ItemMe and ItemEnemy then
 * share entries from it instead of copying them. The head markers share the same entries, but live
 * on a layer of the status canvas, outside this window, and so are shown and hidden by hand. The
 * marker components pass data both ways: they take the head to follow from the entry and give it
 * the face that PlayFace uses.
 */
#include "ui/match/game_play_self.h"

#include "foundation/sound/audio_theme.h"
#include "match/markers/head_markers.h"
#include "match/snake/dudav_izave.h"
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

// In canvas units: the marker's place above the head, and the arrow's distance from the edge.
constexpr float kMarkerLift = 110, kArrowMargin = 150;

// Empty while there is no own snake, because every number could be a real slot.
std::optional<std::uint8_t> OwnSlot() {
    if (const DudavIzave* own = DudavIzaveSnakeManager::gSnake.Get())
        return own->playerID;
    return std::nullopt;
}

} // namespace

// Runs for each listed snake in every frame, so anything costly or lasting must start only on a
// change.
void GamePlay_Self_Player_Context::Init(int rank, const GamePlayStatistics::leaderBoard& entry) {
    ID = entry.id;
    Rank = rank;
    RankInfo = CommonTheme::GetRankInfo(rank);
    Avatar = FaceOf(entry.skinName);
    Name = entry.nickname;
    HasLeft = false;
    // Compared with the target and not with the number shown, which lags behind while it counts.
    // Otherwise the tween would start anew in each frame. The old one is killed first, so that two
    // never write the same number.
    if (entry.diamond != Target_CurrencyNums) {
        Tweens::Kill(tween_.Get(), true);
        tween_ = &Tweens::To(
            &ContextLife(), [this] { return *CurrencyNums; }, [this](int value) { SetCurrency(value); }, entry.diamond,
            kCountSeconds);
        Target_CurrencyNums = entry.diamond;
    }
    CentralPoolNums = "+" + CommonTheme::DigitalConversion(DudavIzaveScoreManager::ServerBounce);
    // Fetched anew each time, as the marker follows whatever head the entry holds.
    HeadTransform = DudavIzaveSnakeManager::GetDudavIzaveHeadByID(entry.id);
    const DudavIzave* snake = DudavIzaveSnakeManager::GetDudavIzaveByID(entry.id);
    IsDead = !snake || snake->IsDie();
    IsTopThree = rank >= 1 && rank <= 3;
    IsStandard = CommonTheme::IsStandard();
    const auto flow = UIWorld::GamePlayManager();
    IsSomeonePlundered = flow && flow->IsSomeonePlundered;
}

void GamePlay_Self_Player_Context::SetCurrency(int amount) {
    CurrencyNums = amount;
    CurrencyNumsString = CommonTheme::DigitalConversion(amount);
}

void GamePlay_Self_Player_Head::OnFrame() {
    // Searched again in each frame until the layout has a face to offer, inactive ones included.
    if (!Face)
        Face = Object().GetInChildren<DudavIzaveHeadUI_Face>(Inactive::Include);
    if (!Entry || !LockObj)
        return;
    // Until this has run, the entry has no face and PlayFace passes it over.
    if (Face && Entry->Face.Get() != Face.Get())
        Entry->Face = Face;
    if (LockObj->Target.Get() != Entry->HeadTransform.Get())
        LockObj->Target = Entry->HeadTransform;
}

// Shows the pointer only while the target is out of view, and turns it outwards.
void GamePlay_Self_Player_Fly::OnLateFrame() {
    SceneObject* target = Target ? Target() : nullptr;
    if (LockObj && LockObj->Target.Get() != target)
        LockObj->Target = target;
    if (!Obj)
        Obj = Object().FindDescendant("Pointer");
    if (!Obj)
        return;
    const Camera* camera = Camera::Main();
    // Without a camera or a target the point counts as the middle of the view, which hides the
    // pointer.
    const Vec3 seen = camera && target ? camera->WorldToViewport(target->Position()) : Vec3(0.5f, 0.5f, 1);
    // The depth test is needed because a point behind the camera can also project into the range 0
    // to 1.
    const bool isInSight = seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
    const bool isOut = LockObj && LockObj->Out && !isInSight;
    Obj->SetActive(isOut);
    if (isOut) {
        const Vec3 place = Object().LocalPosition();
        // The angle runs from the parent's origin to the marker: a place of (0, 300) gives 90
        // degrees, and (-400, 0) gives 180.
        Obj->SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(place.y, place.x))});
    }
}

SceneObject* GamePlay_Self::MarkerLayer() {
    const auto canvas = CharacterStatusCanvas::Instance;
    return canvas ? canvas->Layers.back().Get() : nullptr;
}

// Called once for each new entry. The marker holds a share of the entry, so the entry lives at
// least as long as the layout that shows it.
void GamePlay_Self::AddHeadMarker(const std::shared_ptr<GamePlay_Self_Player_Context>& entry) {
    SceneObject* layer = MarkerLayer();
    if (!layer)
        return;
    SceneObject& marker = SceneObject::Create("HeadMarker", layer);
    marker.Add<Layout>([&](Layout& layout) {
        layout.Source = "HeadMarker";
        layout.Context = entry;
    });
    // After the layout, which it fades. Hidden until it has found its head.
    marker.Add<CanvasGroup>([](CanvasGroup& group) {
        group.SetBlocksHits(false);
        group.SetAlpha(0);
    });
    auto& lock = marker.Add<LockGameObject>([](LockGameObject& lock) { lock.offset = Vec2(0, kMarkerLift); });
    marker.Add<GamePlay_Self_Player_Head>([&](GamePlay_Self_Player_Head& head) {
        head.LockObj = &lock;
        head.Entry = entry;
    });
    markers_.emplace_back(&marker);
}

void GamePlay_Self::AddEdgeArrow(const std::string& icon, std::function<SceneObject*()> target) {
    SceneObject* layer = MarkerLayer();
    if (!layer)
        return;
    SceneObject& marker = SceneObject::Create("EdgeArrow", layer);
    marker.Add<Layout>([&](Layout& layout) {
        auto context = std::make_shared<GamePlay_Self_Arrow_Context>();
        context->Icon = icon;
        layout.Source = "EdgeArrow";
        layout.Context = std::move(context);
    });
    marker.Add<CanvasGroup>([](CanvasGroup& group) {
        group.SetBlocksHits(false);
        group.SetAlpha(0);
    });
    auto& lock = marker.Add<LockGameObject>([](LockGameObject& lock) {
        lock._LookMod = LockGameObject::LookMod::Box;
        lock.LookF = kArrowMargin;
    });
    marker.Add<GamePlay_Self_Player_Fly>([&](GamePlay_Self_Player_Fly& fly) {
        fly.LockObj = &lock;
        fly.Target = std::move(target);
    });
    markers_.emplace_back(&marker);
}

void GamePlay_Self::ShowMarkers(bool isShown) {
    // The layer, not this window, is the markers' parent, so a handle may be empty by now.
    for (const Handle<SceneObject>& marker : markers_)
        if (marker)
            marker->SetActive(isShown);
}

void GamePlay_Self::AddAction() {
    MatchNotices::FaceShown.Add(this, &GamePlay_Self::PlayFace);
}

void GamePlay_Self::OpenInit() {
    // Raises the window above its siblings; Close puts it back.
    Model().SetLastSibling(Window());
    // The two edge arrows are made once and shown again at later openings. One follows the BigDim
    // object, the other the enemy in the first slot.
    if (markers_.empty()) {
        BigDim = &SceneObject::Create("GamePlay_Self_Big - Dim");
        AddEdgeArrow("U006", [dim = BigDim] { return dim.Get(); });
        // Holds a handle and not a bare pointer, since the marker is not a child of the window and
        // may outlive it.
        AddEdgeArrow("Rank_Star", [self = Handle<GamePlay_Self>(this)]() -> SceneObject* {
            return self && self->ItemEnemy.Count() > 0 ? self->ItemEnemy[0].HeadTransform.Get() : nullptr;
        });
    }
    ShowMarkers(true);
    ItemMe = std::make_shared<GamePlay_Self_Player_Context>();
    ItemEnemy.Resize(1);
    RoomType = UIWorld::JoinRoomType;
    CurrencyIcon = CommonTheme::IsLumora() ? "UA06206" : ImageConst::DiamondIcon;
    Time = 0;
    TimeInfo = "-";
}

void GamePlay_Self::Close() {
    if (!IsOpen)
        return;
    WindowView::Close();
    ShowMarkers(false);
    Model().RecoveryDefaultSibling(Window());
}

// A face for a slot without an entry, or without a marker face yet, is dropped.
void GamePlay_Self::PlayFace(std::uint8_t id, int index, float seconds) {
    if (const GamePlay_Self_Player_Context* entry = EntryOf(id); entry && entry->Face)
        entry->Face->Play(index, seconds);
}

void GamePlay_Self::OnFrame() {
    if (IsTest || DudavIzaveWorldManager::isEndGame || !GamePlayStatistics::_)
        return;
    // This goes first: the next two choose by the Type, Rank and HasLeft it has just written.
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
            // An empty own slot equals no id, so the entry becomes an Enemy. The type is set only
            // at creation.
            entry->Type = row->id == own ? EPlayer::Me : EPlayer::Enemy;
            AddHeadMarker(ItemAll.Share(ItemAll.Count() - 1));
        }
        entry->Init(GamePlayStatistics::GetRankByID(row->id), *row);
    }
    // Players no longer on the board keep their entry and are only marked; Init clears the mark if
    // they return.
    for (GamePlay_Self_Player_Context& entry : ItemAll)
        if (!GamePlayStatistics::GetleaderBoardByID(static_cast<std::uint8_t>(*entry.ID)))
            entry.HasLeft = true;
}

void GamePlay_Self::UpdateItemMe() {
    const std::optional<std::uint8_t> own = OwnSlot();
    const int rank = own ? GamePlayStatistics::GetRankByID(*own) : 0;
    // Rank 0 means not listed and gives the index -1.
    mRankIndex_Me = rank - 1;
    if (rank <= 0)
        return;
    // Searched from the end, so that the newest entry wins if the own slot has changed and left
    // several marked Me.
    for (int index = ItemAll.Count() - 1; index >= 0; --index)
        if (ItemAll[index].Type == EPlayer::Me) {
            if (ItemMe.Get() != &ItemAll[index])
                ItemMe = ItemAll.Share(index);
            return;
        }
}

// Fills the slots with the best-placed others. With one slot and own rank 1, rank 1 matches nobody
// and rank 2 takes the slot; with own rank 3, rank 1 does. Those who left are skipped, as their
// old rank may now belong to someone else.
void GamePlay_Self::UpdateItemEnemy() {
    int slot = 0;
    for (int rank = 1; rank <= ItemAll.Count() && slot < ItemEnemy.Count(); ++rank) {
        for (int index = 0; index < ItemAll.Count(); ++index) {
            const GamePlay_Self_Player_Context& entry = ItemAll[index];
            if (entry.Type == EPlayer::Me || entry.HasLeft || entry.Rank != rank)
                continue;
            // Replaced only when another player moves in, so the bound row is not rebuilt in each
            // frame. Removing and inserting keeps the number of slots.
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
    // Time still holds the previous value here, so the sound plays once per change of the clock
    // and not once per frame. It must be stored after this test.
    if (Time != clock && Time <= kTickingSeconds)
        AudioTheme::Inst->PlaySE("TimeDeDa");
    Time = clock;
    TimeInfo = std::to_string(clock);
}

} // namespace Vyperon
