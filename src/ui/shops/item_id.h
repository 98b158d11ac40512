// A shop cell for one match item that builds its own widgets when it starts: the item's picture with a glow, its name,
// a price board with a diamond and the price, a pulsing halo behind it and a price-drop badge. Every part moves in a
// loop on game time. A scene places it by its object's widget and names the item.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/widgets.h"

namespace Vyperon {

class ItemID final : public Component {
public:
    std::string currentItemID;
    Vec2 widgetSize{218, 256};
    // Where the cell ends up in its parent, once it is built.
    Vec3 pos{0};
    int ItemPrice = 0;
    // Percent.
    int discount = 0;
    int baseLayer = 20;
    int fontLayer = 40;
    // The sheet that the parts' design places are measured on, from its top left corner.
    Vec2 designSize{1920, 1080};
    VY_FIELDS(currentItemID, widgetSize, pos, ItemPrice, discount, baseLayer, fontLayer, designSize)

    // The built parts.
    Handle<Widget> root;
    Handle<ImageWidget> mainIcon, priceBoard, diamond, background, backgroundEcho, priceDrop;
    Handle<TextWidget> itemName, price, percentage;

    void SetItemID(const std::string& id);
    // Shows the item's row: its picture, name and price after a death. The badge goes.
    void refresh();
    void SetPosition(float x, float y, float z) { pos = Vec3(x, y, z); }

    // The art that stands for a design sprite name.
    static std::string Sprite(std::string_view designName);

    void OnStart() override;

private:
    void Build();
    ImageWidget& Picture(SceneObject& parent, const char* name, const char* designSprite, int depth);
    TextWidget& Label(SceneObject& parent, const char* name, std::string_view text, int fontSize, int depth);
    void Place(Widget& widget, Vec2 designPosition);
    void AddLoops();

    // The parts below the cell and their depths, while it is built.
    std::vector<std::pair<SceneObject*, int>> depths_;
};

} // namespace Vyperon
