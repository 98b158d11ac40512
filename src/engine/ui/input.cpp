/*
 * Holds the input state of one frame in file-level variables. The window's functions write it as
 * events arrive and the query functions read it. EndFrame has to run after the frame's readers,
 * since it drops what lasts for one frame and keeps held keys and fingers.
 */
#include "engine/ui/input.h"

#include <set>
#include <string>

namespace Vyperon::Input {

namespace {

using Keys = std::set<std::string, std::less<>>;

// In order of arrival. The front one acts as the pointer, so when it goes the next finger takes
// over.
std::vector<Touch> touches;
Vec2 pointerPosition;
Vec3 acceleration{0};
float scrollSteps = 0;
bool isPointerKnown = false;
Keys pressedKeys, heldKeys, releasedKeys;

Touch* FindTouch(int id) {
    const auto found = std::ranges::find(touches, id, &Touch::Id);
    return found == touches.end() ? nullptr : &*found;
}

} // namespace

const std::vector<Touch>& Touches() {
    return touches;
}

Vec3 Acceleration() {
    return acceleration;
}

void SetAcceleration(Vec3 value) {
    acceleration = value;
}

Vec2 PointerPosition() {
    return pointerPosition;
}

bool PointerPressed() {
    return !touches.empty() && touches.front().Began;
}

// For a tap within one frame this is false, while pressed and released are both true.
bool PointerHeld() {
    return !touches.empty() && !touches.front().Ended;
}

bool PointerReleased() {
    return !touches.empty() && touches.front().Ended;
}

bool KeyPressed(std::string_view key) {
    return pressedKeys.contains(key);
}

bool AnyKeyPressed() {
    return !pressedKeys.empty();
}

bool KeyHeld(std::string_view key) {
    return heldKeys.contains(key);
}

bool KeyReleased(std::string_view key) {
    return releasedKeys.contains(key);
}

void PressTouch(int id, Vec2 position) {
    Touch* touch = FindTouch(id);
    // An id still in the list restarts its entry, which keeps ids unique and clears Ended, so that
    // MoveTouch accepts the position.
    if (!touch)
        touch = &touches.emplace_back();
    *touch = {.Id = id, .Began = true};
    MoveTouch(id, position);
}

void MoveTouch(int id, Vec2 position) {
    if (Touch* touch = FindTouch(id); touch && !touch->Ended) {
        touch->Position = position;
        pointerPosition = touches.front().Position;
        isPointerKnown = true;
    }
}

void ReleaseTouch(int id) {
    // The touch stays listed until EndFrame, so this frame can still see the release.
    if (Touch* touch = FindTouch(id))
        touch->Ended = true;
}

bool IsPointerKnown() {
    return isPointerKnown;
}

float ScrollWheel() {
    return scrollSteps;
}

void HoverPointer(Vec2 position) {
    if (touches.empty()) {
        pointerPosition = position;
        isPointerKnown = true;
    }
}

void Scroll(float steps) {
    scrollSteps += steps;
}

void SetKey(std::string_view key, bool held) {
    // Only a change of state counts: a second press of a held key adds nothing to pressedKeys.
    if (held && heldKeys.emplace(key).second)
        pressedKeys.emplace(key);
    else if (!held && heldKeys.erase(std::string(key)))
        releasedKeys.emplace(key);
}

void ReleaseKeys() {
    // A name already in releasedKeys stays behind in heldKeys, hence the clear.
    releasedKeys.merge(heldKeys);
    heldKeys.clear();
}

void EndFrame() {
    std::erase_if(touches, [](const Touch& touch) { return touch.Ended; });
    for (Touch& touch : touches)
        touch.Began = false;
    pressedKeys.clear();
    releasedKeys.clear();
    scrollSteps = 0;
}

} // namespace Vyperon::Input
