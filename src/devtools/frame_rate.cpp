/*
 * Buttons reach these components through the command names added in the constructors. FPSTester
 * acts on its command at once, while J_FPSTOH's memory buttons just set flags that OnFrame carries
 * out and clears.
 */
#include "devtools/frame_rate.h"

#include "engine/assets/download_manager.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/render/asset_cache.h"
#include "engine/scene/time.h"
#include "foundation/bundles/asset_bundle_theme.h"
#include "ui/framework/ui_world.h"
#include "userserver/session/save_theme.h"

namespace Vyperon {

namespace {
constexpr float kSmoothing = 0.1f;
} // namespace

void FPSDisplay::OnStart() {
    QualityTheme::SetFPS(QualityTheme::EScene::GamePlay);
}

void FPSDisplay::OnFrame() {
    // Closes a tenth of the remaining gap each frame: from 0, steady frames of 0.02 s give 0.002,
    // then 0.0038.
    deltaTime += (Time::RealDelta() - deltaTime) * kSmoothing;
}

FPSTester::FPSTester() {
    AddCommand("SetFPS", this, &FPSTester::SetFPS);
}

void FPSTester::OnCreated() {
    Object().KeepAcrossScenes();
}

void FPSTester::OnFrame() {
    if (Text_FPS)
        Text_FPS->SetText("FPS: " + std::to_string(Time::TargetFrameRate()));
}

void FPSTester::SetFPS() {
    // Zero and negative numbers are ignored as well.
    if (const auto rate = ParseNumber<int>(InputField_FPS->Text()); rate && *rate > 0)
        Time::SetTargetFrameRate(*rate);
}

J_FPSTOH::J_FPSTOH() {
    AddCommand("SetOpenUI", this, &J_FPSTOH::SetOpenUI);
    AddCommand("UnloadUnusedAssets", this, &J_FPSTOH::AskUnloadUnusedAssets);
    AddCommand("GCCollect", this, &J_FPSTOH::AskGCCollect);
    AddCommand("ABUnload", this, &J_FPSTOH::AskABUnload);
}

J_FPSTOH::~J_FPSTOH() {
    // A newer instance may have taken Inst over, and it must not be cleared then.
    if (Inst == this)
        Inst = nullptr;
}

void J_FPSTOH::OnCreated() {
    Inst = this;
}

void J_FPSTOH::SetOpenUI() {
    TTimes = Time::Now() + kTapSeconds;
    // Equality, so the seventh and eighth taps do nothing. If the taps stop here the panel stays
    // open, and closing it takes nine new ones.
    if (++TouchN == kShowTap)
        FPSOBJ->SetActive(true);
    if (TouchN > kLastTap) {
        FPSOBJ->SetActive(false);
        TouchN = 0;
    }
}

void J_FPSTOH::OnFrame() {
    if (TouchN != 0 && Time::Now() >= TTimes)
        TouchN = 0;
    // The exchange clears the flag as it reads it, so one request runs once.
    if (std::exchange(UnloadUnusedAssets, false))
        Log::Info("Unloaded {} unused assets", AssetCache::UnloadUnused());
    if (std::exchange(GCCollect, false))
        Device::Current().ReclaimMemory();
    if (std::exchange(ABUnload, false)) {
        if (const auto theme = UIWorld::AssetBundleTheme())
            theme->UnloadAll();
        DownloadManager::Instance().ForgetFinished();
        AssetCache::UnloadUnused();
    }
}

} // namespace Vyperon
