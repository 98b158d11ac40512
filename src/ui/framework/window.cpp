/*
 * Sets up, opens and closes windows according to traits looked up by id, so a window's class needs
 * no code for its order or effect. Creation normally runs the first set-up at once; Open then
 * fills, activates and animates in the order the traits name, and Close plays the effect
 * backwards. The manager's login switch decides whether a gated window subscribes to events and
 * fills itself.
 */
#include "ui/framework/window.h"

#include "ui/framework/window_manager.h"

namespace Vyperon {

namespace {

// What a window skips while its manager's Is_WaittingLogin is off.
enum class Gate { Always, Switch, WiringOnly };
// Again lets Open run in full on an open window, which refills it and repeats its effect.
enum class Reopen { Again, Ignored };
enum class Effect { Trigger, Fade, Nothing };
// The usual order is: mark open, fill, activate, animate.
enum class Order { Usual, MarkLast, ActivateFirst, AnimateFirst };

struct Traits {
    Gate gate = Gate::Switch;
    Reopen reopen = Reopen::Again;
    Effect effect = Effect::Trigger;
    Order order = Order::Usual;
    bool setsUpAtFirstOpen = false;
};

// Fields that a case doesn't name keep the defaults of Traits: Lobby_Self ignores a second
// opening, yet is still gated by the switch.
Traits TraitsOf(UITheme_EWindow window) {
    using enum UITheme_EWindow;
    switch (window) {
    case Loading_Self:
        return {.gate = Gate::Always, .reopen = Reopen::Ignored};
    case Lobby_Self:
        return {.reopen = Reopen::Ignored, .effect = Effect::Nothing};
    case Lobby_Report:
    case Lobby_Bouns:
    case Lobby_PriceRoom:
    case Lobby_Option:
    case Lobby_ChangeServer:
    case LobbyCommon_Self:
    case Lobby_PersonalInformation:
    case Lobby_Backpack:
    case Lobby_Leaderboard:
    case Lobby_Shop_Diamond:
    case Lobby_Community:
    case Lobby_WebNotice:
    case Common_GameDescription:
    case GamePlay_DeathScreen:
    case HeroShop_Equipment:
    case HeroShop_HeroInfo:
        return {.reopen = Reopen::Ignored};
    case Lobby_Shop_Hero:
        return {.reopen = Reopen::Ignored, .order = Order::AnimateFirst};
    case Common_ShowMessage:
        return {.reopen = Reopen::Ignored, .effect = Effect::Fade};
    case Lobby_ActivityBouns:
        // Fills at each opening even with the switch off; just the event wiring is gated.
        return {.gate = Gate::WiringOnly, .order = Order::MarkLast};
    case Lobby_CatHouse:
    case Lobby_CatHouseEvent:
    case Common_Loading:
    case Common_Reward:
    case Common_ChangeScene:
    case Common_Fx:
    case GamePlay_TimeUp:
    case GamePlay_WinningAndDefeat:
    case Server_Message:
        return {.gate = Gate::Always, .order = Order::MarkLast};
    case Load_Self:
    case Lobby_EditName:
        return {.gate = Gate::Always, .order = Order::MarkLast, .setsUpAtFirstOpen = true};
    case Lobby_System:
    case Common_Teach:
    case RentalShop_Self:
        return {.gate = Gate::Always};
    case Lobby_LumoraRoom_Room:
    case GamePlay_Arrow:
        return {.effect = Effect::Nothing};
    case HeroShop_Self:
        return {.order = Order::ActivateFirst};
    default:
        return {};
    }
}

} // namespace

void UITheme_Basic::OnCreated() {
    manager_ = Object().GetInParents<WindowManager>();
    layout_ = &Object().Add<Layout>([this](Layout& layout) { layout.Source = EnumName(id_); });
    const Traits traits = TraitsOf(id_);
    // Starts a fading window at alpha 0 with hits off, the state that Close leaves behind.
    if (traits.effect == Effect::Fade)
        Show(false);
    if (!traits.setsUpAtFirstOpen)
        RunFirstInit();
}

void UITheme_Basic::OnDestroyed() {
    if (isWired_)
        DeleteAction();
}

bool UITheme_Basic::PassesGate() const {
    // Without a manager, a gated window is treated as if the switch were off.
    return TraitsOf(id_).gate == Gate::Always || (manager_ && manager_->Is_WaittingLogin);
}

void UITheme_Basic::RunFirstInit() {
    // The flag is set before the work, so an Open made from within the set-up doesn't start it
    // again.
    if (std::exchange(IsUsedFirstInit, true))
        return;
    // Remembers the answer, so that DeleteAction pairs with an AddAction that really ran, even if
    // the switch changes in between.
    isWired_ = PassesGate();
    if (isWired_)
        AddAction();
    FirstInit();
}

void UITheme_Basic::Open() {
    const Traits traits = TraitsOf(id_);
    if (IsOpen && traits.reopen == Reopen::Ignored)
        return;
    RunFirstInit();
    // With MarkLast, a window being filled for the first time still reads as closed to
    // IsWindowOpen.
    if (traits.order != Order::MarkLast)
        IsOpen = true;
    if (traits.order == Order::ActivateFirst || traits.order == Order::AnimateFirst)
        Object().SetActive(true);
    // The trigger fires ahead of OpenInit here, so the animation is already requested when the
    // filling begins.
    if (traits.order == Order::AnimateFirst)
        Show(true);

    if (traits.gate == Gate::WiringOnly || PassesGate())
        OpenInit();
    // Filling a window may leave the scene, or close the window again.
    if (!IsAlive() || (!IsOpen && traits.order != Order::MarkLast))
        return;

    Object().SetActive(true);
    if (traits.order != Order::AnimateFirst)
        Show(true);
    // For MarkLast this is where the window first counts as open; for the other orders it changes
    // nothing.
    IsOpen = true;
}

void UITheme_Basic::Close() {
    IsOpen = false;
    if (IsAlive())
        Show(false);
}

// Spares a window whose traits allow reopening from being filled and animated twice.
void UITheme_Basic::EnsureOpen() {
    if (!IsOpen)
        Open();
}

void UITheme_Basic::Show(bool shown) {
    const Effect effect = TraitsOf(id_).effect;
    if (effect == Effect::Trigger) {
        UseWindowAnim(shown ? "Open" : "Close");
    } else if (effect == Effect::Fade) {
        CanvasGroup& group = Object().GetOrAdd<CanvasGroup>();
        group.SetAlpha(shown ? 1 : 0);
        // A transparent group would still catch touches meant for what lies beneath, so hits go
        // with the alpha.
        group.SetBlocksHits(shown);
    }
}

SceneObject& UITheme_Basic::MarkedObject(std::string_view name) const {
    if (SceneObject* object = Object().FindDescendant(name))
        return *object;
    throw std::invalid_argument(fmt::format("the layout of {} marks no item \"{}\"", EnumName(id_), name));
}

} // namespace Vyperon
