/*
 * Gives the helper components the names under which a registry knows them, one line for each type.
 * The includes bring in the full class definitions that the template calls need, while the header
 * gets by with a forward declaration of the registry. Nothing is kept here: the caller owns the
 * registry and passes it in. A new helper component needs both its header above and its line in
 * the function below.
 */
#include "ui/framework/helpers/components.h"

#include "engine/scene/component_registry.h"
#include "ui/framework/helpers/animation_helpers.h"
#include "ui/framework/helpers/canvas_conversion.h"
#include "ui/framework/helpers/canvas_tween.h"
#include "ui/framework/helpers/info_window.h"
#include "ui/framework/helpers/layout_controls.h"
#include "ui/framework/helpers/mask_effects.h"
#include "ui/framework/helpers/polygon_image.h"
#include "ui/framework/helpers/skeletal_helpers.h"
#include "ui/framework/helpers/sprite_providers.h"
#include "ui/framework/helpers/web_view_controller.h"
#include "ui/framework/helpers/widget_pages.h"

namespace Vyperon {

// Each string repeats the class name exactly. The compiler checks the type but not the string, so
// a slip in the string still builds and registers the component under another name.
void RegisterUiHelperComponents(ComponentRegistry& registry) {
    registry.Add<AnimatorControlTheme>("AnimatorControlTheme");
    registry.Add<Arc>("Arc");
    registry.Add<ButtonPerformance>("ButtonPerformance");
    registry.Add<ButtonTouchControl>("ButtonTouchControl");
    // CanvasCatcher holds the capture that CanvasToWidgetBuilder reads through uData, so a layout
    // that rebuilds a capture uses both. Their shared base, CanvasToWidgetBase, has no line of its
    // own.
    registry.Add<CanvasCatcher>("CanvasCatcher");
    registry.Add<CanvasConverter>("CanvasConverter");
    registry.Add<CanvasToWidgetBuilder>("CanvasToWidgetBuilder");
    registry.Add<CanvasToWidgetColorUpdate>("CanvasToWidgetColorUpdate");
    // The list is in alphabetical order with the underscore after the capitals, which puts this
    // name behind CanvasToWidgetColorUpdate and UI_Fx_Behavior behind UIWorldByWidget.
    registry.Add<Canvas_TweenBehavior>("Canvas_TweenBehavior");
    registry.Add<Canvas_UITheme>("Canvas_UITheme");
    registry.Add<CloseObj>("CloseObj");
    registry.Add<DropdownControl>("DropdownControl");
    registry.Add<EmojiPreview>("EmojiPreview");
    // Spelled as the class is; correcting the string alone would part it from the type's name.
    registry.Add<FrameSizeCkeck>("FrameSizeCkeck");
    registry.Add<FrameSizeControl>("FrameSizeControl");
    registry.Add<GridControl>("GridControl");
    registry.Add<ImageMangerUser>("ImageMangerUser");
    registry.Add<ImageNameSetter>("ImageNameSetter");
    registry.Add<ImageTypeUser>("ImageTypeUser");
    registry.Add<ImageUser>("ImageUser");
    registry.Add<J_Canvas_Tween>("J_Canvas_Tween");
    registry.Add<PolygonImage>("PolygonImage");
    registry.Add<PolygonImageUser>("PolygonImageUser");
    registry.Add<SingleWidgetAlphaToLightness>("SingleWidgetAlphaToLightness");
    registry.Add<SizeControl>("SizeControl");
    registry.Add<SkeletalAnimationController>("SkeletalAnimationController");
    registry.Add<SkeletalBehavior>("SkeletalBehavior");
    registry.Add<SkeletalCharacterUser>("SkeletalCharacterUser");
    registry.Add<SkeletalCorrection>("SkeletalCorrection");
    registry.Add<SkeletalDialogUser>("SkeletalDialogUser");
    registry.Add<SkeletalGraphicController>("SkeletalGraphicController");
    registry.Add<SkeletalManager>("SkeletalManager");
    registry.Add<SkeletalManagerByCanvas>("SkeletalManagerByCanvas");
    registry.Add<SkeletalUser>("SkeletalUser");
    registry.Add<SkeletalUserByCanvas>("SkeletalUserByCanvas");
    registry.Add<TextureMask>("TextureMask");
    registry.Add<TextureMask_Circle>("TextureMask_Circle");
    registry.Add<TextureMask_RoundedRectangle>("TextureMask_RoundedRectangle");
    registry.Add<UIBrilliant>("UIBrilliant");
    registry.Add<UIInfoWindow>("UIInfoWindow");
    // Registered beside its base class because its data differs: it has two term IDs of its own
    // where UIInfoWindowUser has a plain Context.
    registry.Add<UIInfoWindowTermUser>("UIInfoWindowTermUser");
    registry.Add<UIInfoWindowUser>("UIInfoWindowUser");
    registry.Add<UIManager>("UIManager");
    registry.Add<UIWorldByWidget>("UIWorldByWidget");
    registry.Add<UI_Fx_Behavior>("UI_Fx_Behavior");
    registry.Add<WebView>("WebView");
    registry.Add<WebViewController>("WebViewController");
    registry.Add<WidgetAlphaToLightness>("WidgetAlphaToLightness");
    registry.Add<WidgetFollowCharacter>("WidgetFollowCharacter");
    registry.Add<WidgetParaUI>("WidgetParaUI");
    registry.Add<WidgetParaUIHost>("WidgetParaUIHost");
    registry.Add<WidgetScrollTexture>("WidgetScrollTexture");
}

} // namespace Vyperon
