/*
 * Keeps an image in step with a name bound on its item: a change signal leads to UpdateValue,
 * which asks the subclass's LookUp for the sprite.
 */
#include "ui/framework/helpers/sprite_providers.h"

#include "foundation/assets/sprite_finders.h"
#include "foundation/bundles/asset_bundle_theme.h"
#include "ui/framework/helpers/layout_controls.h"

namespace Vyperon {

void ImageUser::OnCreated() {
    if (!(image_ = Object().Get<ImageWidget>()) || Data.empty())
        return SkipForLackOf(*this, image_ ? "its Data" : "an image");
    image_->OnSignal((Data + "Changed").c_str(), WhileAlive(this, &ImageUser::UpdateValue));
    // The signal reports later changes, so the present value is fetched here.
    UpdateValue();
}

void ImageUser::UpdateValue() {
    const auto name = image_->Get(Data.c_str()).As<std::string>();
    // spriteName starts unset, so even an empty first name is looked up. A name that finds nothing
    // is remembered too, and is not tried again until it changes.
    if (std::exchange(spriteName, name) == name)
        return;
    if (const auto sprite = LookUp(name))
        image_->SetSprite(*sprite);
}

std::optional<std::string> ImageUser::LookUp(const std::string& name) const {
    return AssetBundleTheme::GetSprite(name);
}

std::optional<std::string> ImageTypeUser::LookUp(const std::string& name) const {
    return name.empty() ? std::nullopt : ImageUser::LookUp(name);
}

std::optional<std::string> ImageMangerUser::LookUp(const std::string& name) const {
    return ImageManger::Inst->GetSprite(FolderName, name);
}

} // namespace Vyperon
