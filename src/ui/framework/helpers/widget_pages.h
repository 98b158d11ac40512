// Page switching and small effects for screens built of widgets.
#pragma once

#include "engine/tween/tween_component.h"
#include "engine/ui/data_context.h"
#include "engine/ui/widgets.h"

namespace Vyperon {

// Switches between pages: the chosen page fades in and its marked elements slide in from the nearer edge of the screen
// or grow into place, while every other page plays the same backwards. An element slides vertically when its name
// holds "positionVertical_tween", horizontally for "positionHorizontal_tween", and grows for "scale_tween". Every page
// fades in once when the screen starts; the elements wait at their start for the first GoToPage.
class UIManager final : public Component, public DataContext {
public:
    struct PageView {
        std::vector<Handle<Widget>> tweenPageList;
        VY_FIELDS(tweenPageList)

        // One for each element; none for an element without a marker.
        std::vector<Handle<TweenComponent>> uitList;
    };

    std::vector<Handle<Widget>> pageList;
    // One for each page.
    std::vector<PageView> pageViewList;
    VY_FIELDS(pageList, pageViewList)

    std::vector<Handle<TweenComponent>> twcList;

    UIManager() { AddCommand("GoToPage", this, &UIManager::GoToPage); }

    // An index of no page plays every page backwards.
    void GoToPage(int _index);

    void OnStart() override { initPage(); }

private:
    void initPage();
    static TweenComponent* MakeElementTween(Widget& element);
};

// Darkens the texture beside it as it fades, so that fading reads as dimming.
class WidgetAlphaToLightness final : public Component {
public:
    // Taken at start.
    Color chColor = kWhite;

    void OnStart() override;
    void OnFrame() override;
};

// Greys every texture at and below its object by the alpha of its own widget, keeping their own alphas.
class SingleWidgetAlphaToLightness final : public Component {
public:
    std::vector<Handle<TextureWidget>> texList;
    Handle<Widget> wdg;

    void OnStart() override;
    void OnFrame() override;
};

// Keeps its widget over an object of the world, and removes the widget's object once that object is gone.
class WidgetFollowCharacter final : public Component {
public:
    Handle<SceneObject> character;
    bool keepFollow = true;
    // Added to the place over the object.
    Vec3 offset{0};
    VY_FIELDS(character, keepFollow, offset)

    Vec2 screenPoint{0}, screenSize{0};
    float screenRatio = 1;

    void OnStart() override;
    void OnFrame() override;

private:
    void Place();
};

// One layer of a parallax that shifts with the device's tilt; a deeper layer moves farther. A texture layer is widened
// so that its edges stay out of sight while it shifts.
class WidgetParaUI final : public Component {
public:
    float depthDistance = 1;
    float pow = 1;
    VY_FIELDS(depthDistance, pow)

    // Its home, and where it is headed.
    float chX = 0, chY = 0, chZ = 0;
    float toX = 0, toY = 0, toZ = 0;
    float tmpW = 0;

    void OnStart() override;
};

// Moves the parallax layers at and below its object every frame.
class WidgetParaUIHost final : public Component {
public:
    // Units of movement for each unit of acceleration and of depth.
    static inline float paraDis = 15;
    static inline float accX = 0, accY = 0, accZ = 0;
    static inline float emuX = 0, emuY = 0, emuZ = 0;

    std::vector<Handle<WidgetParaUI>> nList;

    void OnStart() override;
    void OnFrame() override;
};

// Scrolls the texture beside it by a share of the texture in each physics step.
class WidgetScrollTexture final : public Component {
public:
    Vec2 scrollSpeed{0};
    VY_FIELDS(scrollSpeed)

    Handle<TextureWidget> uit;

    void OnStart() override { uit = Object().Get<TextureWidget>(); }
    void OnPhysicsStep() override;
};

} // namespace Vyperon
