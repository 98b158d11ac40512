// Tells tests what the player can see and press, without changing anything.
#pragma once

#include "engine/core/fields.h"
#include "engine/scene/engine.h"

namespace Vyperon {

struct ShownItem {
    // The names of the item and of the named items around it, such as "Common_ShowMessage/box/confirm". A name is an
    // objectName, else a QML id; a widget's own item has its object's name. A text without a name is "text".
    std::string Path;
    std::string Text;
    // The middle, in window pixels from the upper left corner.
    int X = 0, Y = 0;
    int Width = 0, Height = 0;
    // A press in the middle would reach this item, one inside it or one that it is part of.
    bool Reachable = false;
    VY_FIELDS(Path, Text, X, Y, Width, Height, Reachable)

    // "confirm" and "Common_ShowMessage/confirm" both match the path above. "=Retry" matches by text.
    bool Matches(std::string_view query) const;
};

struct UiReport {
    long Frame = 0;
    std::string Scene;
    // In drawing order.
    std::vector<ShownItem> Items;
    VY_FIELDS(Frame, Scene, Items)

    static UiReport Take();
    // The first match that is reachable, else the first match, else null.
    const ShownItem* Find(std::string_view query) const;
    // One line for each item, for a failed test's message.
    std::string Describe() const;
};

// Keeps a file filled with the latest report, as JSON.
class UiReporter final : public EngineService {
public:
    void WriteTo(std::filesystem::path file) { file_ = std::move(file); }
    void OnFrameBegin() override;

private:
    std::filesystem::path file_;
    double nextSeconds_ = 0;
};

} // namespace Vyperon
