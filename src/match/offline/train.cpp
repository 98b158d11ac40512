/*
 * Runs the lesson as pauses in a live simulation. Each frame measures the player's distance from
 * the centre and either types out the open dialog, starts the next course step or warns about the
 * direction. stop() freezes time and names the awaited response; Respond() hands over to resume()
 * once that response arrives and the text is fully shown. Deaths and beaten opponents open dialogs
 * through events, and checkPoints remembers which ones have been shown.
 */
#include "match/offline/train.h"

#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/widget.h"
#include "foundation/text/term_store.h"
#include "match/offline/main_caculate.h"
#include "match/world/match_notices.h"
#include "match/world/snake_manager.h"
#include "match/world/world_manager.h"
#include "render/camera_effect.h"
#include "userserver/session/save_theme.h"

namespace Vyperon {
namespace {

constexpr int kPlayer = MainCaculate::kPlayerSlot;
constexpr int kOverlayOrder = 30;
constexpr float texPerSecond = 10;
constexpr int kDiamondsToFinish = 20;
// Below this share of the screen's height the own head would hide behind the words at the bottom.
constexpr float kLowestHeadShare = 0.4f;
const Vec3 kBirthPoint(0, 0, -23);

MainCaculate& mc() {
    return *MainCaculate::Inst;
}

std::string TextNumber(int number) {
    return LocalizationLgg::GetText(fmt::format("GamePlay_train_{:03}", number));
}

} // namespace

void train::OnStart() {
    MainCaculate::Event_playInputAngle.Add(this, [this] { Respond(Response::Steer); });
    MainCaculate::Event_playUseSkill_SpeedUp.Add(this, [this] { Respond(Response::SpeedUp); });
    DudavIzave::Event_remoteDie.Add(this, [this] { OnComputerBeaten(kKill); });
    DudavIzave::Event_remoteDestroy.Add(this, [this] { OnComputerBeaten(kLoot); });
    DudavIzave::Event_playerDestroy.Add(this, &train::OnPlayerDestroyed);
    mc().CreateSnake(kBirthPoint, kPlayer);
    createAI();
    ShowOverlay();

    // The callback holds a Handle and tests it, so an answer that comes after this component is
    // gone does nothing.
    MatchNotices::SkipOffered.Raise([self = Handle<train>(this)] {
        if (self)
            self->TrainToLobby();
    });
}

void train::createAI() {
    for (int slot = 1; slot <= Ai; ++slot) {
        const float radius = bornRadius * static_cast<float>(slot);
        mc().CreateSnake({radius, 0, 0}, slot, {0, 180, 0});
        mc().Character(slot).Set(VyperPacket::EGamerState::Invisible, true);
        // The head covers 0.15 times acc in a character step of 5 ticks, hence 0.03 per tick. At
        // radius 6 and acc 1 this is atan(0.005), about 0.29 degrees per step.
        deg.push_back(std::atan(mc().Character(slot).acc * 0.03f / radius) * kRadToDeg);
    }
}

void train::ShowOverlay() {
    overlay_->CoverBtn = [this] { CoverBtn(); };
    SceneObject& canvas = SceneObject::Create("Training", &Object());
    canvas.Add<Canvas>([](Canvas& widget) { widget.SortingOrder = kOverlayOrder; });
    SceneObject::Create("TrainingOverlay", &canvas).Add<Layout>([this](Layout& layout) {
        layout.Source = "TrainingOverlay";
        layout.Context = overlay_;
    });
}

void train::OnFrame() {
    selfDis = glm::length(mc().Character(kPlayer).Head().Position());
    // The nearest distance moves only in strides of more than 2. It starts at 25 and the player is
    // born at 23, so progress first counts below 23.
    if (selfDis - minDis < -2) {
        minDis = selfDis;
        isMoveCorrectDirection = true;
    }
    // One thing is explained at a time.
    if (missionRequest() != Response::None)
        return TypeText();
    if (IsPlayerOnCourse())
        FollowCourse();
    // Asked again because FollowCourse may just have opened a dialog, which a warning would
    // overwrite.
    if (IsPlayerOnCourse() && missionRequest() == Response::None)
        WatchDirection();
}

bool train::IsPlayerOnCourse() const {
    const MainCaculate::character& player = mc().Character(kPlayer);
    return !player.IsDead() && player.selfLifeTicker >= MainCaculate::kTangibleFromTick;
}

void train::FollowCourse() {
    struct Step {
        Dialog dialog;
        float distance;
        Response awaited;
    };
    static constexpr Step kCourse[] = {{kSteer, 20, Response::Steer}, {kSpeedUp, 17, Response::SpeedUp},
                                       {kStorm, 10, Response::Tap},   {kEscape, 19.8f, Response::SpeedUp},
                                       {kSafe, 14, Response::Tap},    {kHunt, 11, Response::Steer}};
    // The first unshown entry is the next step, so the table's order is the lesson's order. A step
    // opens within 1 of its distance: the first one between 19 and 21.
    const auto step = std::ranges::find_if(kCourse, [this](const Step& each) { return !checkPoints[each.dialog]; });
    if (step == std::end(kCourse)) {
        // The course is done, but the finish waits until the player holds 20 diamonds, and then
        // opens once.
        if (checkPoints[kFinish] || mc().Character(kPlayer).DiamondValue < kDiamondsToFinish)
            return;
        stop(kFinish, Response::Tap);
        SaveTheme::HaveTrainBouns = "true";
        MatchNotices::SkipWithdrawn.Raise();
        return;
    }
    if (!IsNear(step->distance))
        return;
    stop(step->dialog, step->awaited);
    if (step->dialog == kStorm) {
        // Puts the player back at 23 from the centre, beyond the new boundary of 15, so that the
        // next step at 19.8 is met on the way in.
        mc().MoveTo(kPlayer, kBirthPoint);
        mc().SetBoundaryTo(15);
        aiMode = AiMode::Chasing;
    } else if (step->dialog == kEscape) {
        mc().SetEnergyVolImmdeiate(kPlayer, 12);
        mc().HeadTo(kPlayer, Vec3(0));
    }
}

// A warning disarms itself until OnFrame sees real progress again. With a nearest distance of 18,
// it comes beyond 20 and is armed again below 16.
void train::WatchDirection() {
    if (!isMoveCorrectDirection)
        return;
    if (selfDis - minDis > 2 && aiMode == AiMode::Circling) {
        stop(kWrongWay, Response::Tap);
        mc().HeadTo(kPlayer, Vec3(0));
        isMoveCorrectDirection = false;
    } else if (IsNear(25) && !checkPoints[kSpeedUp]) {
        stop(kEdge, Response::Tap);
        mc().MoveTo(kPlayer, kBirthPoint);
        isMoveCorrectDirection = false;
    }
}

void train::OnPhysicsStep() {
    for (int slot = 1; slot <= std::ssize(deg); ++slot) {
        const MainCaculate::character& snake = mc().Character(slot);
        if (aiMode == AiMode::Chasing) {
            mc().HeadTo(slot, kPlayer);
        } else if (snake.selfLifeTicker >= MainCaculate::kMovesFromTick && !snake.IsDead()) {
            snake.Head().Rotate({0, deg[slot - 1], 0});
            // Long enough to close its circle.
            mc().SetEnergyVol(slot, bornRadius * static_cast<float>(slot) * 2 / snake.BodyInterval * 3.5f);
        }
    }
}

void train::OnComputerBeaten(Dialog dialog) {
    // Looks at the first computer snake only, and only if the player beat it; each of the two
    // dialogs shows once.
    if (mc().Character(1).KillerID == kPlayer && IsPlayerOnCourse() && !checkPoints[dialog])
        stop(dialog, Response::Tap);
}

void train::OnPlayerDestroyed() {
    stop(kDeath, Response::Tap);
    // Dying after the escape dialog marks kSafe as shown, so the course goes on to the hunt.
    // Before it, kSafe stays open.
    checkPoints[kSafe] = checkPoints[kEscape];
    isMoveCorrectDirection = true;
    minDis = selfDis;
}

// Does nothing once the room is being left, so no dialog can freeze time during the fade.
void train::stop(Dialog dialog, Response awaited) {
    if (DudavIzaveWorldManager::isEndGame)
        return;
    Time::SetScale(0);
    checkPoints.set(dialog);
    typed_ = 0;
    typingSpeed_ = texPerSecond;
    overlay_->Typed = 0;
    overlay_->IsRevealed = false;
    overlay_->Text = TextNumber(dialog);
    overlay_->Hint = TextNumber(awaited == Response::Tap ? 20 : awaited == Response::Steer ? 21 : 22);
    overlay_->Awaited = awaited;
    const Camera* camera = Camera::Main();
    const DudavIzave* own = DudavIzaveSnakeManager::gSnake.Get();
    const SceneObject* head = own ? own->Head() : nullptr;
    overlay_->IsHeadLow = camera && head && camera->WorldToViewport(head->Position()).y < kLowestHeadShare;
    // Mission texts lie 100 above the dialog's own number: kStorm shows text 004 and mission 104.
    // Death leaves the current mission standing.
    if (dialog != kDeath)
        overlay_->Mission = TextNumber(dialog + 100);
}

void train::TypeText() {
    if (Input::PointerPressed() || Input::KeyPressed("Space"))
        typingSpeed_ = 5 * texPerSecond;
    // Real time, because the time scale is 0 while a dialog is open. At 10 characters a second a
    // text of 30 takes 3 seconds, or 0.6 after a press. Length is in code points, so multi-byte
    // letters count once.
    typed_ += typingSpeed_ * Time::RealDelta();
    const auto length = static_cast<int>(CountCodePoints(*overlay_->Text));
    overlay_->Typed = std::min(static_cast<int>(typed_), length);
    overlay_->IsRevealed = overlay_->Typed == length;
}

// An early or different response is dropped, so a tap during typing cannot close the dialog.
void train::Respond(Response userRespon) {
    if (userRespon == missionRequest() && isTextAllReveal())
        resume();
}

void train::resume() {
    Time::SetScale(1);
    overlay_->Awaited = Response::None;
    if (checkPoints[kFinish])
        return TrainToLobby();
    // A living player just plays on; the rest is for the pause that followed a death.
    if (!mc().Character(kPlayer).IsDead())
        return;
    mc().TestRebirth(kPlayer);
    // The next step of the course lies out in the storm, where a rebirth does not lead.
    if (checkPoints[kStorm] && !checkPoints[kEscape])
        mc().MoveTo(kPlayer, kBirthPoint);
    // Measured from the new place, or the nearest point of the last life would set off the
    // wrong-way warning.
    minDis = glm::length(mc().Character(kPlayer).Head().Position());
}

void train::TrainToLobby() {
    // Leaving can be asked for while a dialog holds time at 0, so time is started again first.
    Time::SetScale(1);
    overlay_->Awaited = Response::None;
    CameraEffect::FadeOut();
    DudavIzaveWorldManager::isEndGame = true;
    CallLater("MoveScene", 1, [] { MatchNotices::LobbyWanted.Raise(); });
}

} // namespace Vyperon
