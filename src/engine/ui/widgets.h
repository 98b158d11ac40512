// The kinds of widget. Each is a typed face on the QML control of the same purpose, which holds the state. A marked
// control becomes the right kind by itself.
#pragma once

#include "engine/ui/event_list.h"
#include "engine/ui/widget.h"

namespace Vyperon {

class Texture;

// A widget with a colour.
class Graphic : public Widget {
public:
    // For scene data.
    std::optional<Color> InitialColor;
    template <class Self, class Visit>
    static void ListFields(Visit&& visit) {
        Widget::ListFields<Widget>(visit);
        visit("Color", &Self::InitialColor);
    }

    Color GetColor() { return Get("color").As<Color>(); }
    void SetColor(const Color& color) { Set("color", color); }
    // A picture's material: drawn plainly, or added to what lies below as light is (a glow). A text has neither and
    // throws.
    bool IsAdditive() { return Get("additive").As<bool>(); }
    void SetAdditive(bool additive) { Set("additive", additive); }

    void OnCreated() override;

protected:
    // For the scene data of pictures.
    std::optional<bool> initialAdditive_;
};

class ImageWidget final : public Graphic {
public:
    template <class Self, class Visit>
    static void ListFields(Visit&& visit) {
        Graphic::ListFields<Graphic>(visit);
        visit("Sprite", &Self::initialSprite_);
        visit("Additive", &Self::initialAdditive_);
    }

    ImageWidget() { Source = "Picture"; }
    ~ImageWidget() override;

    std::string Sprite() { return Get("sprite").As<std::string>(); }
    // An empty name shows nothing.
    void SetSprite(std::string_view name) { Set("sprite", name); }
    // Shows pixels made at run time. The widget keeps a copy: later changes to the texture need another call.
    void SetTexture(const Texture& texture);
    // Sizes the widget to its sprite's own picture at once, before the picture is drawn.
    void SetNativeSize();

    void OnCreated() override;

private:
    void ForgetTexture();

    std::optional<std::string> initialSprite_;
    std::string textureSprite_;
};

// A part of a sprite stretched over the whole widget. The texture rect is x, y, width and height as shares of the
// sprite, from its lower left corner; a rect wider than 1 repeats nothing, it only shrinks the picture.
class TextureWidget final : public Graphic {
public:
    template <class Self, class Visit>
    static void ListFields(Visit&& visit) {
        Graphic::ListFields<Graphic>(visit);
        visit("Sprite", &Self::initialSprite_);
        visit("UvRect", &Self::initialUvRect_);
        visit("Additive", &Self::initialAdditive_);
    }

    TextureWidget() { Source = "TextureView"; }

    std::string Sprite() { return Get("sprite").As<std::string>(); }
    void SetSprite(std::string_view name) { Set("sprite", name); }
    Vec4 UvRect();
    void SetUvRect(const Vec4& rect);

    void OnCreated() override;

private:
    std::optional<std::string> initialSprite_;
    std::optional<Vec4> initialUvRect_;
};

// How a label sets its letters off from what lies behind: by the theme's round rim with a drop, by a shadow, or by an
// outline of eight copies, one in each direction.
enum class TextEffect { Rim, Shadow, Outline8 };

// A label: lines of text, one for each line break.
class TextWidget final : public Graphic {
public:
    template <class Self, class Visit>
    static void ListFields(Visit&& visit) {
        Graphic::ListFields<Graphic>(visit);
        visit("Text", &Self::initialText_);
        visit("Term", &Self::term_);
        visit("FontSize", &Self::initialFontSize_);
    }

    TextWidget() { Source = "Heading"; }

    std::string Text() { return Get("text").As<std::string>(); }
    void SetText(std::string_view text) { Set("text", text); }
    int FontSize() { return Get("size").As<int>(); }
    void SetFontSize(int size) { Set("size", size); }
    // Pixels added between two lines; negative brings them closer.
    int LineSpacing() { return Get("lineSpacing").As<int>(); }
    void SetLineSpacing(int pixels) { Set("lineSpacing", pixels); }

    // The distance is in pixels, x right and y down; a shadow falls that far away, and an outline reaches that far out.
    void SetEffect(TextEffect effect, Vec2 distance, const Color& color);
    TextEffect Effect() { return static_cast<TextEffect>(Get("effect").As<int>()); }
    Vec2 EffectDistance() { return {Get("effectX").As<float>(), Get("effectY").As<float>()}; }
    Color EffectColor() { return Get("effectColor").As<Color>(); }

    // The letters shade from the top colour to the bottom one, times the label's colour.
    void SetGradient(bool on, const Color& top = kWhite, const Color& bottom = kWhite);
    bool HasGradient() { return Get("gradient").As<bool>(); }
    std::pair<Color, Color> Gradient() { return {Get("gradientTop").As<Color>(), Get("gradientBottom").As<Color>()}; }

    void OnCreated() override;

private:
    std::optional<std::string> initialText_;
    // The text's term, looked up in the language of the moment when the label is made.
    std::optional<std::string> term_;
    std::optional<int> initialFontSize_;
};

// What the canvas sets a label off with: the effect's distance from the letters in design units, x right and y up,
// and its colour.
class LetterEffect : public Component {
public:
    Vec2 effectDistance{1, -1};
    Color effectColor{0, 0, 0, 0.5f};
    VY_FIELDS(effectDistance, effectColor)

    void OnStart() override;

protected:
    virtual TextEffect Kind() const = 0;
};

// A drop shadow for the label beside it.
class Shadow final : public LetterEffect {
protected:
    TextEffect Kind() const override { return TextEffect::Shadow; }
};

// An outline of eight copies around the label beside it, each effectDistance out. A label has one effect: beside a
// shadow, the outline is what shows.
class Outline final : public LetterEffect {
protected:
    TextEffect Kind() const override { return TextEffect::Outline8; }
};

// Shades the letters of the label beside it from the top colour to the bottom one, times the label's colour.
class TextGradient final : public Component {
public:
    Color topColor = kWhite, bottomColor = kWhite;
    VY_FIELDS(topColor, bottomColor)

    void OnStart() override;
};

// Pointer handlers beside it get its down and up.
class ButtonWidget final : public Widget {
public:
    // What scene data has a click do, after OnClick.
    EventList onClick;
    VY_FIELDS_WITH_BASE(Widget, onClick)

    ButtonWidget() { Source = "Tappable"; }

    bool IsInteractable() { return Get("interactable").As<bool>(); }
    void SetInteractable(bool interactable) { Set("interactable", interactable); }

    Event<> OnClick;

    void OnCreated() override;
    void OnStart() override {}
};

// A slider or a progress bar.
class SliderWidget final : public Widget {
public:
    SliderWidget() { Source = "ProgressBar"; }

    float Value() { return Get("value").As<float>(); }
    void SetValue(float value) { Set("value", value); }

    // Raised for the player's changes and the code's.
    Event<float> OnValueChanged;
    // What scene data has a change do, after OnValueChanged.
    EventList onValueChanged;
    VY_FIELDS_WITH_BASE(Widget, onValueChanged)

    void OnCreated() override;
};

class InputWidget final : public Widget {
public:
    template <class Self, class Visit>
    static void ListFields(Visit&& visit) {
        Widget::ListFields<Widget>(visit);
        visit("Text", &Self::initialText_);
    }

    InputWidget() { Source = "TextField"; }

    // As typed, or as last set.
    std::string Text() { return Get("typedText").As<std::string>(); }
    void SetText(std::string_view text) { Set("text", text); }

    void OnCreated() override;

private:
    std::optional<std::string> initialText_;
};

class DropdownWidget final : public Widget {
public:
    DropdownWidget() { Source = "Dropdown"; }

    void SetOptions(const std::vector<std::string>& options) { Set("options", options); }
    int Value() { return Get("currentIndex").As<int>(); }
    void SetValue(int index) { Set("currentIndex", index); }

    Event<int> OnValueChanged;

    void OnCreated() override;
};

class ScrollWidget final : public Widget {
public:
    ScrollWidget() { Source = "ScrollList"; }

    // How far the content has been moved left and up from its start.
    Vec2 Offset();
    void SetOffset(Vec2 offset);
    bool IsMoving() { return Get("moving").As<bool>(); }
    void SetInteractive(bool interactive) { Set("interactive", interactive); }
    // The rows of a list or grid.
    int Count() { return Get("count").As<int>(); }
};

// A jointed character: a QML file whose root is a Skeleton.
class SkeletalGraphic final : public Widget {
public:
    // Both take effect at creation and at Initialize. Unset, the file's own values hold.
    std::optional<std::string> StartingAnimation;
    std::optional<bool> StartingLoop;
    VY_FIELDS_WITH_BASE(Widget, StartingAnimation, StartingLoop)

    // Drops the queue and every subscriber of OnComplete, and plays the starting animation from its start.
    void Initialize();
    // An empty name shows the rest pose. An unknown one throws.
    void SetAnimation(std::string_view name, bool loop) { Call("play", {name, loop}); }
    // Follows when all before it have completed.
    void AddAnimation(std::string_view name, bool loop) { Call("queue", {name, loop}); }
    std::string CurrentAnimation() { return Get("current").As<std::string>(); }
    std::vector<std::string> AnimationNames() { return Get("clipNames").As<std::vector<std::string>>(); }
    void SetTimeScale(float scale) { Set("timeScale", scale); }

    // Raised at the end of an animation, and of each round of a loop.
    Event<> OnComplete;

    void OnCreated() override;
};

// A film: a QML file whose root is a Movie.
class VideoPlayer final : public Widget {
public:
    VideoPlayer() { Stretch(); }

    Event<> OnEnd;

    void OnCreated() override;
};

// Flat triangles that a derived class lays out, painted over the widget's rectangle.
class MeshGraphic : public Widget {
public:
    struct Vertex {
        // Around the pivot.
        Vec2 Position;
        Color Tint;
        Vec2 Uv;
    };

    // Three vertices for each triangle. The base gives the plain rectangle.
    virtual std::vector<Vertex> FillMesh();
    // The sprite on the triangles; none gives white.
    virtual std::string mainTexture() const { return {}; }
    void SetVerticesDirty();

    Color Tint = kWhite;
    bool IsHitTarget = true;
    VY_FIELDS_WITH_BASE(Widget, Tint, IsHitTarget)

    void OnCreated() override;

private:
    Action repaint_;
};

} // namespace Vyperon
