// Plays a match without a server. It keeps a world of unseen spheres, and sends the scene's receivers the same
// payloads that a server would. A script on its object decides who is born where and steers the other snakes.
#pragma once

#include "foundation/singleton.h"
#include "match/snake/snake.h"
#include "network/gameserver/packet_receiver.h"
#include "network/packets/records.h"

namespace Vyperon {

class TweenPositionY;

class MainCaculate final : public SceneSingleton<MainCaculate> {
public:
    static constexpr std::uint8_t kPlayerSlot = 0;
    // A character's life ticker, in physics steps, when it starts to move and when it can first be hurt.
    static constexpr int kMovesFromTick = 100, kTangibleFromTick = 150;

    // The fields that it inherits go out as they are.
    struct character : VyperPacket::GamerPacket {
        explicit character(const Vec3& position) : path(position, Vec3(0), Snake::kCreepSpeed, 1, 3, 0.25f) {}
        SceneObject& Head() const { return *bodys.front(); }
        bool Has(VyperPacket::EGamerState flag) const { return HasFlag(State, flag); }
        bool IsDead() const { return Has(VyperPacket::EGamerState::Die); }
        void Set(VyperPacket::EGamerState flag, bool isSet) { State = isSet ? State | flag : State & ~flag; }

        std::vector<Handle<SceneObject>> bodys; // head first
        Handle<SceneObject> energyCollect;
        Handle<TweenPositionY> tweenPosY;
        Snake path;
        Vec3 bornPos;
        float acc = 1.25f; // speed factor
        float eneryVol = 8;
        int selfLifeTicker = 0, selfBehavorTicker = 0;
        bool isPauseSelfTicker = false;
        bool isTangible = true;
        bool IsTestRebirth = false;
        int RSState = 0; // the bits of the traps that it is in
    };

    static inline Event<> Event_playInputAngle, Event_playUseSkill_SpeedUp;

    // By slot; a removed character leaves its slot empty.
    std::vector<std::unique_ptr<character>> myCharacterList;
    bool IsGod2 = false;

    // Throws for a slot without a character, as do the operations that take a slot.
    character& Character(int slot) const;
    VyperPacket::EnterArenaPacket ArenaPacket() const;

    // Takes the next slot. Without a rotation it faces the centre.
    void CreateSnake(const Vec3& position, int slot, const Vec3& rotation = {});
    void TestRebirth(int slot);
    void UseSkill_Die(int slot, std::uint8_t killer = VyperPacket::kNoKiller);
    void characterDel(int slot);

    // The player's heading: degrees clockwise from +z.
    void InputAngle(float heading);
    void LockAngle(bool isLocked);
    // Turns a character towards another's fourth sphere.
    void HeadTo(int fromSlot, int toSlot);
    void HeadTo(int fromSlot, const Vec3& point);
    void MoveTo(int slot, const Vec3& point);
    void SetBoundaryTo(float radius) { worldBoundary = radius; }
    // Moves the energy by 0.1 towards the target. Both ignore a value that would kill.
    void SetEnergyVol(int slot, float target);
    void SetEnergyVolImmdeiate(int slot, float energy);
    void SetCharacterAcc(int slot, float factor) { Character(slot).acc = factor; }
    void SetRebootSkin(std::uint8_t skinId) { rebootKey = skinId; }
    void SetDebugColider(bool isShown);

    // The player's actions.
    void UseSkill(VyperPacket::Skill::Category category);
    void UseSkill_SpeedUp();
    void UseSkill_SpeedDown();
    void UseSkill_Jump();
    void UseSkill_God();
    void UseSkill_God2();
    void UseSkill_Dive() { Character(kPlayerSlot).State = VyperPacket::EGamerState::None; }
    // Lays a trap ahead of the owner.
    void UseSkill_RaceSkill(int owner);

    // For the spheres.
    void PickUp(int slot, std::uint32_t foodId);
    void ReturnTrap(SceneObject& sphere);

    void OnCreated() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    struct energy {
        Handle<SceneObject> gj;
        VyperPacket::ItemType type;
    };
    using Pool = std::vector<Handle<SceneObject>>;

    bool HasPlayer() const { return !myCharacterList.empty() && myCharacterList.front(); }
    void Advance(character& snake);
    void FitBody(character& snake);
    void AddSphere(character& snake);
    void SetTangible(character& snake, bool isTangible);
    void LayPath(character& snake, const Vec3& position);
    void FaceAndFreeSteering(character& snake, const Vec3& point);
    void DropRemains(const character& snake);
    void PutStartingFood();
    VyperPacket::DropItemData PutFood(VyperPacket::ItemType type, const Vec3& position);

    SceneObject& MakeSphere(int layer, const char* tag);
    SceneObject& TakeSphere(Pool& pool, int layer, const char* tag);
    void ShowSphere(SceneObject& sphere) const;

    VyperPacket::GamerList Gamers() const;
    void SendState();
    void SendFood(VyperPacket::DropItemPacket change);
    void Send(const Payload& packet);

    PacketHandler feed_{EOperationCode::GameLogic, nullptr};
    std::map<std::uint32_t, energy> myEnergyList;
    std::uint32_t index = 0; // the next food id
    Handle<SceneObject> spheres_;
    Pool characterBodyPool, energyPool, trapPool;
    int ticker = 0;
    float playerAngle = 0;
    bool isLockAngle = false;
    std::uint8_t rebootKey = 1;
    bool rendererActive = false;
    // Beyond the first a snake starves, and beyond the second it dies.
    float worldBoundary = 25;
    static constexpr float worldStaticBoundary = 25;
};

} // namespace Vyperon
