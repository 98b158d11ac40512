// Works real layouts as a player would, inside the test's process and on the engine's clock. Items are named as
// ShownItem::Matches describes: "Common_ShowMessage/confirm", or "=Retry" for a text.
#pragma once

#include "engine/ui/ui_probe.h"

namespace Vyperon::Ui {

// Steps the engine for long enough that windows have popped in or faded out.
void Settle();
// What is on screen now.
UiReport Look();
bool IsShown(std::string_view query);
bool IsReachable(std::string_view query);

// These throw, listing what the screen shows, when the item is not there or, for Click, lies covered.
ShownItem Require(std::string_view query);
std::string TextOf(std::string_view query);
// The middle of the item as a screen point.
Vec2 PlaceOf(std::string_view query);
// Presses and releases, and steps one frame.
void Click(std::string_view query);
void ClickAt(Vec2 screenPoint);

// The mouse. None of these steps the engine.
void Press(Vec2 screenPoint);
void MoveTo(Vec2 screenPoint);
void Release(Vec2 screenPoint);
// A finger on a touch screen.
void PressFinger(int id, Vec2 screenPoint);
void MoveFinger(int id, Vec2 screenPoint);
void LiftFinger(int id);

void Type(std::string_view text);
void SetKey(std::string_view key, bool held);

} // namespace Vyperon::Ui
