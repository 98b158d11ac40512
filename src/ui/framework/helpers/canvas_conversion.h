// Turns a layout of canvas widgets into a tree of new widgets at run time: either from a capture stored with an object,
// or from a live tree in one go.
#pragma once

#include "engine/ui/widgets.h"

namespace Vyperon {

// Flattens the widgets of CanvasRoot and its active descendants, depth first in child order, into arrays with one
// entry for each: a parent always comes before its children. The capture is kept as data of its object.
class CanvasCatcher final : public Component {
public:
    Handle<SceneObject> CanvasRoot;

    std::vector<std::string> elementObjectName;
    // -1 for the root, and for an element whose parent was not captured.
    std::vector<int> parentsIndex;
    std::vector<bool> isMaskableGraphic, isImage, isAdditive;
    std::vector<int> imageWidth, imageHeight;
    std::vector<std::string> spriteName;
    std::vector<Color> imageColor;
    std::vector<bool> isText;
    std::vector<std::string> textText;
    std::vector<Color> textColor;
    std::vector<int> fontSize;
    std::vector<bool> isTextOutline, isTextShadow;
    std::vector<Vec3> effectDistance;
    std::vector<Color> effectColor;
    std::vector<bool> isTextGradient;
    std::vector<Color> gradientTop, gradientBottom;
    std::vector<Vec3> localPosition, localEulerAngles, localScale;
    std::vector<Vec2> anchorMax, anchorMin, offsetMax, offsetMin, pivot, sizeDelta;
    std::vector<std::string> particleSystemName;
    VY_FIELDS(CanvasRoot, elementObjectName, parentsIndex, isMaskableGraphic, isImage, isAdditive, imageWidth,
              imageHeight, spriteName, imageColor, isText, textText, textColor, fontSize, isTextOutline, isTextShadow,
              effectDistance, effectColor, isTextGradient, gradientTop, gradientBottom, localPosition, localEulerAngles,
              localScale, anchorMax, anchorMin, offsetMax, offsetMin, pivot, sizeDelta, particleSystemName)

    // The captured widgets, while they live.
    std::vector<Handle<Widget>> CanvasElement;

    int Count() const { return static_cast<int>(elementObjectName.size()); }
    // Captures again; OnStart does it once.
    void Catch();

    void OnStart() override { Catch(); }
};

// What the builder and the converter share: the atlases, and the placing of a made widget where its element was.
class CanvasToWidgetBase : public Component {
public:
    // The widget made for each element, by its index.
    std::vector<Handle<Widget>> uiwidgets;

    // The respawn-skin atlas for a name with an upper-case S, else the game-play atlas for one with a U, else none.
    static const std::vector<std::string>* getAltas(std::string_view name);

protected:
    static constexpr int kLargeArea = 512 * 512;

    // A picture of the sprite from its atlas; a sprite that the atlas lacks, or a name of no atlas, shows nothing.
    static ImageWidget& AddSprite(SceneObject& parent, std::string_view name, std::string_view sprite);
    // The registry's texture of that name, or the atlas sprite when it has none.
    static Graphic& AddLargeImage(SceneObject& parent, std::string_view name, std::string_view sprite);
    static TextWidget& AddLabel(SceneObject& parent, const CanvasCatcher& capture, int index);
    static void Place(Widget& widget, const CanvasCatcher& capture, int index);
    // The canvas widget of the first object, or the first canvas of the scene.
    Canvas* FindCanvas() const;
};

// Rebuilds a capture under attachRoot (the canvas when empty), hidden until a scene shows it. Pictures and labels
// follow the colour that animations give their CanvasToWidgetColorUpdate.
class CanvasToWidgetBuilder final : public CanvasToWidgetBase {
public:
    Handle<CanvasCatcher> uData;
    Handle<SceneObject> attachRoot;
    VY_FIELDS(uData, attachRoot)

    Handle<Widget> instCanvasToWidget;
    // The design size of the canvas.
    Vec2 uiScreen{0};

    // Calls back first, then builds.
    void Build(const Action& callback);
    // What the start builds with: nothing.
    static void fin() {}

    void OnStart() override { Build(fin); }

private:
    Widget& Make(SceneObject& parent, int index);
};

// Carries the colour that animations write into `color` over to the widget beside it.
class CanvasToWidgetColorUpdate final : public Component {
public:
    // Where animations of the canvas layout write.
    Color color = kWhite;
    VY_FIELDS(color)

    Handle<Graphic> uig;
    Color preColor = kWhite;

    void OnStart() override;
    void OnFrame() override;
};

// Converts the live canvas tree of CanvasRoot in one go, straight under the canvas, and leaves the old tree as it is.
class CanvasConverter final : public CanvasToWidgetBase {
public:
    Handle<SceneObject> CanvasRoot;
    VY_FIELDS(CanvasRoot)

    void OnStart() override;
};

} // namespace Vyperon
