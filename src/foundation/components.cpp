/*
 * Ties the foundation's component types to the text names under which scenes and templates refer
 * to them. One function does it all, filling the registry its caller passes in and keeping no
 * state of its own. The entries are grouped by area: bundles, images and other assets, sound,
 * text, then utilities.
 */
#include "foundation/components.h"

#include "engine/scene/component_registry.h"
#include "foundation/assets/assets_manager.h"
#include "foundation/assets/image_users.h"
#include "foundation/assets/sprite_finders.h"
#include "foundation/bundles/bundle_loaders.h"
#include "foundation/bundles/downloader.h"
#include "foundation/sound/audio_theme.h"
#include "foundation/sound/sound_users.h"
#include "foundation/text/language_prompt.h"
#include "foundation/util/instance_creation.h"
#include "foundation/util/main_thread_task_awaiter.h"
#include "foundation/util/mouse_touch_area.h"

namespace Vyperon {

void RegisterFoundationComponents(ComponentRegistry& registry) {
    // Type and name are given separately, so the compiler does not notice when they differ.
    // Renaming a class leaves its string as it was, and changing a string breaks the scenes and
    // templates that still use the old one. A new component that scenes should name needs its own
    // entry here and its header included above.
    registry.Add<AssetBundleLoader>("AssetBundleLoader");
    registry.Add<AssetBundleTheme>("AssetBundleTheme");
    registry.Add<AssetBundleThemeDownloader>("AssetBundleThemeDownloader");
    registry.Add<AssetBundleThemeEvents>("AssetBundleThemeEvents");
    registry.Add<AssetBundleThemePreDownloader>("AssetBundleThemePreDownloader");
    // The spelling "Manger" is part of the registered name, here and in the entries below, so it
    // has to stay in step with the data that uses it.
    registry.Add<SceneAssetManger>("SceneAssetManger");
    registry.Add<SceneAssetMangerUser>("SceneAssetMangerUser");

    registry.Add<AssetBundleThemeImageTypeUser>("AssetBundleThemeImageTypeUser");
    registry.Add<AssetBundleThemeImageUser>("AssetBundleThemeImageUser");
    registry.Add<AssetsManager>("AssetsManager");
    registry.Add<GamePlayImageTheme>("GamePlayImageTheme");
    registry.Add<ImageManger>("ImageManger");
    registry.Add<ImageSwitchBehavior>("ImageSwitchBehavior");
    registry.Add<SkinData>("SkinData");
    registry.Add<SnakeAssetManger>("SnakeAssetManger");

    registry.Add<AudioTheme>("AudioTheme");
    registry.Add<AudioTheme_Init>("AudioTheme_Init");
    registry.Add<AudioTheme_SceneInit>("AudioTheme_SceneInit");
    registry.Add<AudioThemeUser>("AudioThemeUser");
    registry.Add<SoundPool_SFX_Behavior>("SoundPool_SFX_Behavior");
    registry.Add<SoundPoolBehavior>("SoundPoolBehavior");
    registry.Add<SoundPoolUser>("SoundPoolUser");
    registry.Add<SoundPoolUserByCanvas>("SoundPoolUserByCanvas");

    registry.Add<LanguageSwitchingFailurePrompt>("LanguageSwitchingFailurePrompt");
    registry.Add<TermLocalizationSetter>("TermLocalizationSetter");
    registry.Add<WidgetMultiLang>("WidgetMultiLang");

    registry.Add<InstanceCreation>("InstanceCreation");
    registry.Add<MainThreadTaskAwaiter>("MainThreadTaskAwaiter");
    registry.Add<MouseTouchArea>("MouseTouchArea");
}

} // namespace Vyperon
