// The view of one snake in a match. It steers nothing: it shows what the server reports, as a chain of segments that
// are scene objects of their own. All views of a match sit on the snake manager's object.
#pragma once

#include "engine/math/color.h"
#include "foundation/assets/skin_data.h"
#include "match/snake/snake.h"
#include "network/packets/records.h"

namespace Vyperon {

class Animation;
class ArenaMap;
class Collider;
class GSShadow;
class MeshRenderer;
class TweenPositionX;
class TweenPositionY;
class TweenPositionZ;
class TweenRendererColor;
class TweenRotation;
enum class Character_Camp : int;

class DudavIzave final : public Component {
public:
    enum class controlledType { Player, Remote };
    // Bits of playerSnakeStatus. `destroy` joins `die` once the death has played out.
    enum snakeStatus : int {
        normal = 0,
        die = 1,
        Jump = 2,
        Invincible = 4,
        SpeedUp = 8,
        destroy = 16,
        God = 32,
        Test = 64
    };
    enum class rsStatus {
        neuter = 0,
        nFoggy = 1,
        nEarthquark = 2,
        nNatureShell = 4,
        bLightingPulse = 8,
        nLightingPulse = 16,
        bHolyBall = 32,
        bSneak = 64
    };

    struct SnakeObject {
        Handle<SceneObject> snake;
        Handle<MeshRenderer> renderInst;
        Handle<TweenRendererColor> colorTween;
        // Every renderer that wears the skin, as a head has several.
        std::vector<Handle<MeshRenderer>> skinned;
    };

    static constexpr float scaleSize = 0.3f;
    static constexpr int kLeastLength = 4;
    // A longer report is cut to this, since each segment costs an object.
    static constexpr int kMostLength = 400;

    // Raised for the own snake only.
    static inline Event<> Event_playerBattle, Event_playerReboot, Event_playerDie, Event_playerDestroy,
        Event_playerJump, Event_playerSpeedUp, Event_playerInvincible, Event_playerGod, Event_playerNormal,
        Event_playerGetEnergy, Event_playerGetDiamond, Event_playerGetStake;
    // Raised for every other snake.
    static inline Event<> Event_remoteDie, Event_remoteDestroy;
    // Raised for this snake, ahead of the events above.
    Event<> Event_playerReboo_this, Event_playerDie_this;
    // The own snake's physics steps since the program started.
    static inline int ticker = 0;

    // Set by the snake manager before the view starts, or by a test scene that holds the view.
    std::uint8_t playerID = 0;
    std::string playerNickname;
    std::string playerModelName;
    VY_FIELDS(playerID, playerNickname, playerModelName)
    int playerSnakeStatus = destroy;
    int playerDiamond = 0;
    Vec3 bornPos, bornAng;
    std::string bornStyle = "firstBorn";

    Character_Camp Have_Camp{};
    std::vector<Character_Camp> Friendly_Camp, Neutral_Camp, Hostility_Camp;
    // 1 for the snake whose skill objects report their hits on this client.
    int SendStatus = -1;

    // A skill slot: the first two are the hero's active skills, the others its passives.
    struct SkillData {
        static constexpr int kNone = 9999;
        int SkillIndex = kNone;
        float CDTime = 0;
        int UseQuantity = 0;
        bool ReviveResetCD = false;
        // Seconds since the last use, or since the match started.
        float CDTimeN = 0;
    };
    std::vector<SkillData> SkillDatas;

    // Head, neck, bodies and tail; empty while the snake is destroyed.
    std::vector<SnakeObject> bodyList;
    // Extra tint materials of the shown segments; slots may be empty. The atmosphere and the rebirth flash paint them.
    std::vector<std::shared_ptr<Material>> matList;
    // The last report.
    Vec3 remotePos, remoteAng;
    float remoteInterval = 0;
    float remoteSize = 1;
    int remoteItem = 0;
    float CooldownReduction = 0;

    std::uint8_t playerEnemyID = 0; // the last killer
    Handle<DudavIzave> playerEnemy;
    int playerBeatTimes = 0, playerComboBeatTimes = 0;
    bool isClientShow = false; // the birth drop is playing
    bool isVisible = false;    // the head was on screen at the last step

    controlledType currentCharacterFrom() const;
    bool IsOwn() const { return currentCharacterFrom() == controlledType::Player; }
    bool IsEnemy() const;
    bool IsDie() const { return HasStatus(die | destroy); }
    // Whether any of the bits is set.
    bool HasStatus(int bits) const { return (playerSnakeStatus & bits) != 0; }
    // Null while the snake has no segments.
    SceneObject* Head() const { return bodyList.empty() ? nullptr : bodyList.front().snake.Get(); }
    Vec3 currentPosition() const { return isClientShow && Head() ? Head()->LocalPosition() : remotePos; }
    int currentLength() const { return IsDie() ? 0 : static_cast<int>(bodyList.size()); }
    const std::shared_ptr<Material>& NowMaterial() const { return _NowMaterial; }
    const std::shared_ptr<Material>& OpaqueMaterial() const { return opaqueMaterial; }

    void Remote_Snake(const VyperPacket::GamerPacket& Gamer);
    // Shakes the snake for a moment.
    void PassMove();
    void SetEnemyAndSendDiamond(DudavIzave& killer);
    void Remote_HeadDie();
    void Remote_RebootSnake(const Vec3& position, const std::string& modelName);
    void ReSetBornEffect();

    void OnJump();
    void OnSpeedUp();
    void OffSpeedUp();
    void OnInvincible() { ShowState(InvincibleMaterial); }
    void OnGod() { ShowState(GodMaterial); }
    void OffInvincibleAndGod();
    void OnTransparent();
    void OffTransparent() { SetSeeThroughColor(bakeSnakeChildColor); }
    void SnakeEatEneregy();
    // Asks whoever runs the match for a jump or a change of speed. The result comes back with the states.
    void SendSkill(VyperPacket::Skill::Category category);

    // Loads the slots once, from the first skin that the view wears.
    void Initial_SkillData();
    void Add_Skill(int index);
    float CoolDownCDTime(int slot) const;
    // Whether the slot holds a skill with uses left whose cool-down is over.
    bool Examine(int slot) const;
    void ExamineAndSendSkill(int slot);
    // Spends a use, restarts the cool-down and asks the server. The skill shows when the server echoes it.
    void SendSkill(int slot);
    // The server's echo: the row's skill object starts at the head.
    void UseSkill(int row);
    void ResetAllSkillCD();
    void CoolDownAllSkillCD();
    // The status starts on the next frame, or starts anew when it runs already.
    void AddSkillStatus(int row, SceneObject* owner);
    void CharacterSkillStatus_Remove(SceneObject& status);
    void ForceDelAllSkillStatus();
    std::size_t SkillStatusCount() const { return SkillStatus.size(); }

    void ShowBounceHit();
    void CompleteRevenge() { playerEnemyID = VyperPacket::kNoKiller; }
    void AddBeat() { ++playerBeatTimes, ++playerComboBeatTimes; }
    void ReciveDiamondFromLoser() { RaiseIfOwn(Event_playerGetStake); }
    void internal_SetSnakeStatusToNormal(int status);
    // Shows the racial skill: a jet that lobs to the position and the trap that it leaves there.
    void Remote_PutSkill(const Vec3& position, float duration, float spellTime, float scale, int type);

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDestroyed() override { removeInstObj(); }

private:
    static constexpr int initLength = 5;  // bodies of a new snake
    static constexpr float radius = 2.5f; // the birth drop's swing
    static constexpr float dur = 2;       // and its seconds

    void RaiseIfOwn(const Event<>& event) const;
    void initGS();
    bool getAssets();
    void MakeMaterials();
    void MakeDropPoint();
    void createSnake();
    void assignTheme();
    void setClientShowEnd() { isClientShow = false; }
    void removeInstObj();

    SnakeObject MakeSegment(const Template& part);
    SnakeObject MakeHead();
    void Append(SnakeObject segment, const Vec3& position, const Quat& rotation);
    void addBody();
    void subBody();
    void flushToPool();
    void scaleBodySize();
    void SetNowMaterial(const std::shared_ptr<Material>& material);
    void ReleasePools();

    void csLerp();
    void Shake();
    void FollowBody(std::vector<Vec3>& points);
    void putEffectOnSnakeHead(SceneObject* effect, bool forward);

    void sendDiamondToWinner(DudavIzave& killer);
    void characterDestroy();
    void ReturnBornEffect();
    void ShowState(const std::shared_ptr<Material>& material);
    void SetSeeThroughColor(const Color& color);

    Handle<ArenaMap> gMap;
    ModelBundle skin_;
    std::string cacheSkin;
    std::shared_ptr<Material> opaqueMaterial, clipMaterial, InvincibleMaterial, GodMaterial, _NowMaterial;
    std::shared_ptr<Material> pseudoLightMaterial_;
    Color bakeSnakeChildColor;

    std::optional<SnakeObject> headPool, NeckPool, TailPool;
    std::vector<SnakeObject> BodyPool, waitForSendToBodyPool;

    Handle<Animation> animation_snakeHead;
    Handle<Collider> headShape_;
    Handle<GSShadow> visibleShoadow;
    Handle<MeshRenderer> pseudoPointLight;

    Handle<SceneObject> cacheJumpEffect, cacheLandEffect, cacheSpeedUpEffect, cacheHitEffect, cacheHitBounceEffect,
        cacheSubBodyEffect, cacheOutSideBoundaryEffect, cacheBornEffect;
    Handle<SceneObject> cacheRSJetEffect, cacheRSTrapEffect, cacheRSSufferEffect;

    // The unseen point that the birth drop moves, which also carries the jump's timer.
    Handle<SceneObject> dummy;
    Handle<TweenPositionX> twPosX;
    Handle<TweenPositionY> twPosY;
    Handle<TweenPositionZ> twPosZ;
    Handle<TweenRotation> twrSnakeSpecialRotation;

    struct NewSkillStatusS {
        int row;
        Handle<SceneObject> owner;
        int damage;
    };
    struct SkillStatusS {
        int row;
        Handle<SceneObject> object;
    };
    void UpdateSkillCD();
    void UpdateSkillDatasCD();
    void ProcessSkillStatus();

    std::string LastSkinName;
    bool IsInitialSkill = false;
    double UP_SkillTimeN = 0;
    std::vector<NewSkillStatusS> NewSkillStatus;
    std::vector<SkillStatusS> SkillStatus;

    std::optional<Snake> ggs;
    bool preAnyBodyRenderIsVisible = false;
    float preRemoteSize = 0;
    int passKey = 0; // steps of shaking left
};

} // namespace Vyperon
