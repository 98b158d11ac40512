/*
 * Lets plain function calls draw retained controls. Each call takes the next ImmediateControl of a
 * shared context, writes its place and state there for the layout, and collects the input that the
 * layout's commands left in it. A single ImmediateGuiLayer, made on first use, owns that context.
 * At the end of a frame it drops the controls that were not drawn and starts counting from zero
 * again.
 */
#include "engine/ui/immediate_gui.h"

#include "engine/ui/data_context.h"
#include "engine/ui/widget.h"

#include <algorithm>

namespace Vyperon {
namespace {

// One control of the frame, as its layout sees it. What the player does waits here until the code draws it again.
struct ImmediateControl final : DataContext {
    Property<std::string> Kind{this, "Kind"};
    Property<std::string> Text{this, "Text"};
    Property<double> X{this, "X"}, Y{this, "Y"}, Width{this, "Width"}, Height{this, "Height"};
    // A slider's value and its ends: left or top first.
    Property<double> Value{this, "Value"}, First{this, "First"}, Last{this, "Last"};
    Property<bool> On{this, "On"};
    Property<double> FontSize{this, "FontSize"};

    ImmediateControl() {
        AddCommand("Press", this, &ImmediateControl::Press);
        AddCommand("Move", this, &ImmediateControl::Move);
    }

    // Runs between draws, so it can only leave a note. Several presses before the next draw count
    // as one, and of several moves the last one wins.
    void Press() { pressed = true; }
    void Move(double value) { moved = value; }
    void Forget() {
        pressed = false;
        moved.reset();
    }

    bool pressed = false;
    std::optional<double> moved;
};

struct ImmediateGuiContext final : DataContext {
    Collection<ImmediateControl> Controls{this, "Controls"};
};

// Shows the controls of the scene, and drops those that a frame has not drawn.
class ImmediateGuiLayer final : public Component {
public:
    // Above the scene's own canvases, below the common layers.
    static constexpr int kSortingOrder = 89;
    // After everything else that a frame draws.
    static constexpr int kOrder = 1000;

    // Builds the canvas and the layer when the handle is empty, which is the case at first use and
    // again after OnDestroyed has cleared it.
    static ImmediateGuiLayer& Current() {
        if (!current_) {
            SceneObject& root = SceneObject::Create("ImmediateGui");
            root.Add<Canvas>([](Canvas& canvas) { canvas.SortingOrder = kSortingOrder; });
            current_ = &SceneObject::Create("Controls", &root).Add<ImmediateGuiLayer>();
        }
        return *current_;
    }

    ImmediateControl& Next(std::string_view kind, const GuiRect& place, std::string_view text,
                           const GuiStyle& style = {}) {
        // Reuses the control at this position in the drawing order and adds one only past the end.
        // With two controls left from the last frame, the third call finds drawn_ at 2 and adds.
        ImmediateControl& control =
            drawn_ < context_->Controls.Count() ? context_->Controls[drawn_] : context_->Controls.Add();
        ++drawn_;
        // Another kind or text means that a different control now has this position, so input
        // waiting for the old one must not reach it.
        if (*control.Kind != kind || *control.Text != text) {
            control.Forget();
            control.Kind = std::string(kind);
            control.Text = std::string(text);
        }
        control.X = place.x;
        control.Y = place.y;
        control.Width = place.width;
        control.Height = place.height;
        control.FontSize = style.fontSize;
        return control;
    }

    void OnCreated() override {
        Object().Add<Layout>([this](Layout& layout) {
            layout.Source = "ImmediateControls";
            // The layout shares the context with this layer, so what Next writes is what the
            // layout shows.
            layout.Context = context_;
            layout.AnchorMin = Vec2(0);
            layout.AnchorMax = Vec2(1);
            layout.SizeDelta = Vec2(0);
        });
    }

    void OnLateFrame() override {
        // If the last frame drew three controls and this one two, the third is removed here. A
        // frame that draws none empties the list.
        context_->Controls.Resize(drawn_);
        drawn_ = 0;
    }

    void OnDestroyed() override {
        // The handle may already refer to a newer layer, which must stay current.
        if (current_.Get() == this)
            current_ = {};
    }

private:
    static inline Handle<ImmediateGuiLayer> current_;
    std::shared_ptr<ImmediateGuiContext> context_ = std::make_shared<ImmediateGuiContext>();
    int drawn_ = 0;
};

// A waiting move replaces the caller's value once; after that the caller's value counts again, so
// the caller has to keep the result.
float Slider(std::string_view kind, const GuiRect& place, float value, float first, float last) {
    ImmediateControl& control = ImmediateGuiLayer::Current().Next(kind, place, {});
    if (control.moved)
        value = static_cast<float>(*std::exchange(control.moved, std::nullopt));
    // The ends may run downwards, and std::clamp needs its lower bound first. With first 10, last
    // 0 and a move to 12, the range is 0 to 10 and the result 10. First and Last still keep the
    // caller's order for the layout.
    value = std::clamp(value, std::min(first, last), std::max(first, last));
    control.First = first;
    control.Last = last;
    control.Value = value;
    return value;
}

} // namespace

bool ImmediateGui::Button(const GuiRect& place, std::string_view text, const GuiStyle& style) {
    // Reading the press also clears it, so one press gives true in one draw.
    return std::exchange(ImmediateGuiLayer::Current().Next("Button", place, text, style).pressed, false);
}

void ImmediateGui::Label(const GuiRect& place, std::string_view text, const GuiStyle& style) {
    ImmediateGuiLayer::Current().Next("Label", place, text, style);
}

float ImmediateGui::HorizontalSlider(const GuiRect& place, float value, float leftValue, float rightValue) {
    return Slider("HorizontalSlider", place, value, leftValue, rightValue);
}

float ImmediateGui::VerticalSlider(const GuiRect& place, float value, float topValue, float bottomValue) {
    return Slider("VerticalSlider", place, value, topValue, bottomValue);
}

bool ImmediateGui::Toggle(const GuiRect& place, bool value, std::string_view text, const GuiStyle& style) {
    ImmediateControl& control = ImmediateGuiLayer::Current().Next("Toggle", place, text, style);
    if (std::exchange(control.pressed, false))
        value = !value;
    // Written after the flip, so the layout shows the new state in the same frame that the caller
    // learns of it.
    control.On = value;
    return value;
}

} // namespace Vyperon
