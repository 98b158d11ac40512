// Panels that developers put on test scenes to watch and set the frame rate, and a hidden way to open one.
#pragma once

#include "engine/ui/data_context.h"
#include "engine/ui/widgets.h"

namespace Vyperon {

// Sets the match's frame rate of the stored quality, and keeps a smoothed frame time.
class FPSDisplay final : public Component {
public:
    bool showLog = false;
    VY_FIELDS(showLog)

    // Seconds.
    float deltaTime = 0;

    void OnStart() override;
    void OnFrame() override;
};

// Shows the engine's target frame rate and sets it from a field. It stays across scene loads.
class FPSTester final : public Component, public DataContext {
public:
    Handle<TextWidget> Text_FPS;
    Handle<InputWidget> InputField_FPS;
    VY_FIELDS(Text_FPS, InputField_FPS)

    FPSTester();

    // A text that is no whole number changes nothing.
    void SetFPS();

    void OnCreated() override;
    void OnFrame() override;
};

// Taps on a hidden button: the sixth quick one shows the panel, the ninth hides it again. A pause of a second or more
// starts the count anew. It also carries out, on the next frame, each memory request that a developer has made.
class J_FPSTOH final : public Component, public DataContext {
public:
    static constexpr int kShowTap = 6, kLastTap = 8;
    static constexpr float kTapSeconds = 1;

    // The one created last, while it lasts.
    static inline J_FPSTOH* Inst = nullptr;

    Handle<SceneObject> FPSOBJ;
    // One-shot requests: forget the loaded assets that nothing uses; hand freed memory back to the system; close every
    // open bundle together with the assets loaded from it.
    bool UnloadUnusedAssets = false, GCCollect = false, ABUnload = false;
    VY_FIELDS(FPSOBJ, UnloadUnusedAssets, GCCollect, ABUnload)

    int TouchN = 0;
    // The time by which the next tap must come.
    double TTimes = 0;

    J_FPSTOH();
    ~J_FPSTOH() override;

    // One tap of the hidden button.
    void SetOpenUI();

    void OnCreated() override;
    void OnFrame() override;

private:
    // For the panel's buttons.
    void AskUnloadUnusedAssets() { UnloadUnusedAssets = true; }
    void AskGCCollect() { GCCollect = true; }
    void AskABUnload() { ABUnload = true; }
};

// Counts how often its object is switched on and off.
class CheckOpenAmount final : public Component {
public:
    int Amount_Enabled = 0, Amount_Disabled = 0;

    void OnEnabled() override { ++Amount_Enabled; }
    void OnDisabled() override { ++Amount_Disabled; }
};

} // namespace Vyperon
