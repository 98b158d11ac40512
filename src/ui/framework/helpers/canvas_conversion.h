// Turns a layout of canvas widgets into a tree of new widgets at run time: either from a capture stored with an object,
// or from a live tree in one go.
#pragma once

#include "engine/render/animation.h"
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
    std::vector<bool> isMaskableGraphic, isImage;
    // A picture drawn additively; our texts have no material.
    std::vector<bool> isAdditive;
    std::vector<int> imageWidth, imageHeight;
    std::vector<std::string> spriteName;
    std::vector<Color> imageColor;
    std::vector<bool> isText;
    std::vector<std::string> textText;
    std::vector<Color> textColor;
    // The size that fitting its width leaves the label.
    std::vector<int> fontSize;
    // A text with an outline and a shadow counts as outlined only.
    std::vector<bool> isTextOutline, isTextShadow;
    // As the canvas measures it: y up.
    std::vector<Vec3> effectDistance;
    std::vector<Color> effectColor;
    std::vector<bool> isTextGradient;
    std::vector<Color> gradientTop, gradientBottom;
    // What the element's animation plays; none without one.
    std::vector<std::optional<AnimationController>> animators;
    std::vector<Vec3> localPosition, localEulerAngles, localScale;
    std::vector<Vec2> anchorMax, anchorMin, offsetMax, offsetMin, pivot, sizeDelta;
    std::vector<std::string> particleSystemName;
    VY_FIELDS(CanvasRoot, elementObjectName, parentsIndex, isMaskableGraphic, isImage, isAdditive, imageWidth,
              imageHeight, spriteName, imageColor, isText, textText, textColor, fontSize, isTextOutline, isTextShadow,
              effectDistance, effectColor, isTextGradient, gradientTop, gradientBottom, animators, localPosition,
              localEulerAngles, localScale, anchorMax, anchorMin, offsetMax, offsetMin, pivot, sizeDelta,
              particleSystemName)

    // The captured widgets, while they live.
    std::vector<Handle<Widget>> CanvasElement;

    int Count() const { return static_cast<int>(elementObjectName.size()); }
    // Captures again; OnStart does it once.
    void Catch();

    void OnStart() override { Catch(); }
};

// What the builder and the converter share: the atlases, and the placing of a made widget where its element was.
//
// A widget's depth is its place among its siblings: each made widget goes below the first sibling of a greater depth,
// so that siblings stack by depth, and a label raised by a depth above its later siblings draws over them.
class CanvasToWidgetBase : public Component {
public:
    // The widget made for each element, by its index, and the depth that it was given.
    std::vector<Handle<Widget>> uiwidgets;
    std::vector<int> depths;

    // The respawn-skin atlas for a name with an upper-case S, else the game-play atlas for one with a U, else none.
    static const std::vector<std::string>* getAltas(std::string_view name);

protected:
    static constexpr int kLargeArea = 512 * 512;

    // A picture of the sprite from its atlas; a sprite that the atlas lacks, or a name of no atlas, shows nothing.
    static ImageWidget& AddSprite(SceneObject& parent, std::string_view name, std::string_view sprite);
    // The registry's texture of that name, or the atlas sprite when it has none.
    static Graphic& AddLargeImage(SceneObject& parent, std::string_view name, std::string_view sprite);
    // The label with the capture's text, size and colour, its outline and its gradient.
    static TextWidget& AddLabel(SceneObject& parent, const CanvasCatcher& capture, int index);
    static void Place(Widget& widget, const CanvasCatcher& capture, int index);
    // Makes room for the capture's elements.
    void Prepare(const CanvasCatcher& capture);
    SceneObject& ParentOf(const CanvasCatcher& capture, int index, SceneObject& root) const;
    void SetDepth(int index, int depth);
    // Each element with an animation gets one on its widget that plays the same.
    void AddAnimators(const CanvasCatcher& capture);
    // The canvas widget of the first object, or the first canvas of the scene.
    Canvas* FindCanvas() const;
};

// Rebuilds a capture under attachRoot (the canvas when empty), hidden until a scene shows it. Pictures and labels
// follow the colour that animations give their CanvasToWidgetColorUpdate.
class CanvasToWidgetBuilder final : public CanvasToWidgetBase {
public:
    Handle<CanvasCatcher> uData;
    Handle<SceneObject> attachRoot;
    // Element i gets depth baseLayer + i, and a label fontLayer more.
    int baseLayer = 50;
    int fontLayer = 60;
    VY_FIELDS(uData, attachRoot, baseLayer, fontLayer)

    // The label sizes above which lines stand a pixel further apart.
    static constexpr int kSpacedFontSize = 60;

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
    void SetLook(Widget& widget, int index);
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

    static constexpr int kDepth = 50;
    // Converted lines stand closer together.
    static constexpr int kLineSpacing = -30;

    void OnStart() override;
};

} // namespace Vyperon
