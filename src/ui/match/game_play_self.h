// The live ranking: the clock, the own place with its diamonds and the pot, and the best-placed rival. It polls the
// leaderboard once a frame.
#pragma once

#include "engine/tween/tween.h"
#include "match/world/game_play_statistics.h"
#include "ui/framework/common_theme.h"
#include "ui/framework/game_play_scene.h"

namespace Vyperon {

class DudavIzaveHeadUI_Face;
class LockGameObject;

struct GamePlay_Self_Player_Context : DataContext {
    using EPlayer = CommonTheme::EPlayer;

    Property<EPlayer> Type{this, "Type", EPlayer::Me};
    Property<int> ID{this, "ID"};
    Property<int> Rank{this, "Rank"};
    Property<std::string> RankInfo{this, "RankInfo"};
    Property<std::string> Avatar{this, "Avatar"};
    Property<std::string> Name{this, "Name"};
    Property<int> CurrencyNums{this, "CurrencyNums"};
    Property<std::string> CurrencyNumsString{this, "CurrencyNumsString", "0"};
    Property<std::string> CentralPoolNums{this, "CentralPoolNums"};
    Property<bool> IsTopThree{this, "IsTopThree"};
    Property<bool> IsStandard{this, "IsStandard"};
    Property<bool> IsSomeonePlundered{this, "IsSomeonePlundered"};
    // The snake has left the room; its entry keeps its last values.
    Property<bool> HasLeft{this, "HasLeft"};
    Property<bool> IsDead{this, "IsDead"};

    Handle<SceneObject> HeadTransform;
    Handle<DudavIzaveHeadUI_Face> Face;

    static constexpr float kCountSeconds = 0.5f;

    void Init(int rank, const GamePlayStatistics::leaderBoard& entry);

private:
    void SetCurrency(int amount);

    int Target_CurrencyNums = 0;
    Handle<Tween> tween_;
};

struct GamePlay_Self_Context : DataContext {
    Property<UIWorld::EJoinRoomType> RoomType{this, "RoomType"};
    // The room's currency, which the snakes carry.
    Property<std::string> CurrencyIcon{this, "CurrencyIcon"};
    Property<int> Time{this, "Time"};
    Property<std::string> TimeInfo{this, "TimeInfo", "-"};
    Nested<GamePlay_Self_Player_Context> ItemMe{this, "ItemMe"};
    Collection<GamePlay_Self_Player_Context> ItemEnemy{this, "ItemEnemy"};
    Collection<GamePlay_Self_Player_Context> ItemAll{this, "ItemAll"};
};

// A marker over a snake's head, with its name and the face that pops up on it.
class GamePlay_Self_Player_Head final : public Component {
public:
    Handle<LockGameObject> LockObj;
    Handle<DudavIzaveHeadUI_Face> Face;
    std::shared_ptr<GamePlay_Self_Player_Context> Entry;

    void OnFrame() override;
};

// Points from the edge of the screen at what lies outside it.
class GamePlay_Self_Player_Fly final : public Component {
public:
    Handle<LockGameObject> LockObj;
    // Shown while the target is outside.
    Handle<SceneObject> Obj;
    std::function<SceneObject*()> Target;

    void OnLateFrame() override;
};

// What an arrow at the edge shows.
struct GamePlay_Self_Arrow_Context : DataContext {
    Property<std::string> Icon{this, "Icon"};
};

class GamePlay_Self final : public GamePlayWindow<GamePlay_Self_Context> {
public:
    static constexpr int kTickingSeconds = 5;

    // Left on in a layout test: the window keeps its sample values.
    bool IsTest = false;
    VY_FIELDS(IsTest)

    GamePlay_Self() : WindowView(UITheme_EWindow::GamePlay_Self) {}

    // Pops a face up on the head marker of that slot.
    void PlayFace(std::uint8_t id, int index, float seconds);

    void Close() override;
    void OnFrame() override;

private:
    // Over the heads, below the controls.
    static SceneObject* MarkerLayer();
    void AddHeadMarker(const std::shared_ptr<GamePlay_Self_Player_Context>& entry);
    void AddEdgeArrow(const std::string& icon, std::function<SceneObject*()> target);
    void ShowMarkers(bool isShown);

    void AddAction() override;
    void OpenInit() override;
    void UpdateItemAll();
    void UpdateItemMe();
    void UpdateItemEnemy();
    void UpdateTime();
    GamePlay_Self_Player_Context* EntryOf(std::uint8_t id) const;

    int mRankIndex_Me = -1;
    std::vector<Handle<SceneObject>> markers_;
    // The middle of the arena, where the pot is.
    Handle<SceneObject> BigDim;
};

} // namespace Vyperon
