// A scene object's rectangle on screen. Code sees design units (the stage is at least 1920 x 1080), y up, with
// anchors and a pivot; the object's local position, z rotation and scale place the widget, and a later sibling draws
// above an earlier one. An object has at most one widget, and shows only below a Canvas.
//
// A widget either makes its own item or stands for one that a layout marked; see docs/ui.md.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/input.h"
#include "engine/ui/ui_value.h"

namespace Vyperon {

class DataContext;
class WidgetItem;

class Widget : public Component {
public:
    // The QML type of its own item, by file name. Empty gives a bare rectangle.
    std::string Source;
    // Shares of the parent's rectangle, and of its own.
    Vec2 AnchorMin{0.5f}, AnchorMax{0.5f}, Pivot{0.5f};
    // Added to the span between the anchors. Unset, it is the size that the item asks for.
    std::optional<Vec2> SizeDelta;
    // Set by the layout that marked the item.
    int Mark = 0;
    VY_FIELDS(Source, AnchorMin, AnchorMax, Pivot, SizeDelta, Mark)

    Widget();
    ~Widget() override;

    Vec2 Size();
    void SetSize(Vec2 size);
    // The pivot's distance from the anchors. In scene data, the object's position is read as this.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);
    // From screen pixels to units around the pivot.
    Vec2 ScreenToLocal(Vec2 screenPoint);
    // Where the pivot is, in units from the middle of the canvas, with y up.
    Vec2 CanvasPosition();
    // Where pointer handlers can be hit.
    virtual bool Contains(Vec2 localPoint);

    // Enters the QML state of that name, anew if it is the current one.
    void SetTrigger(std::string_view name);
    std::string CurrentTrigger() { return Get("state").As<std::string>(); }

    // The item's own properties, functions and signals. An unknown name throws std::invalid_argument.
    UiValue Get(const char* property);
    void Set(const char* property, const UiValue& value);
    UiValue Call(const char* function, const std::vector<UiValue>& arguments = {});
    void OnSignal(const char* signal, Action action);

    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;

    // For the engine.
    WidgetItem& Item();

protected:
    virtual std::unique_ptr<WidgetItem> MakeItem();
    void Stretch() { AnchorMin = Vec2(0), AnchorMax = Vec2(1), SizeDelta = Vec2(0); }

private:
    std::unique_ptr<WidgetItem> item_;
};

// Covers the screen, with its origin in the middle. Canvases of a higher order draw above lower ones.
class Canvas final : public Widget {
public:
    int SortingOrder = 0;
    VY_FIELDS(SortingOrder)

    // The size of every canvas, and conversions between screen pixels and units around its middle.
    static Vec2 StageSize();
    static Vec2 FromScreen(Vec2 screenPoint);
    static Vec2 ToScreen(Vec2 canvasPoint);
};

// Shows the QML file named by Source, bound to a data context: the one given, else a component of the same object that
// is a DataContext. It fills its parent unless the file's root has a size. Marked items become child objects.
class Layout final : public Widget {
public:
    // Set before the layout is created.
    std::shared_ptr<DataContext> Context;

    void OnCreated() override;

    // Adds a layout that is not compiled into the program. For tests and benchmarks.
    static void Define(std::string name, std::string qml);

protected:
    std::unique_ptr<WidgetItem> MakeItem() override;
};

// Fades the widget of its object with all below it, and decides whether they take touches.
class CanvasGroup final : public Component {
public:
    template <class Self, class Visit>
    static void ListFields(Visit&& visit) {
        visit("Alpha", &Self::alpha_);
        visit("BlocksHits", &Self::blocksHits_);
    }

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool BlocksHits() const { return blocksHits_; }
    void SetBlocksHits(bool blocksHits);

    void OnCreated() override { Apply(); }

private:
    void Apply();

    float alpha_ = 1;
    bool blocksHits_ = true;
};

} // namespace Vyperon
