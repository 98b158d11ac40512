/*
 * Sets the sprite of the ImageWidget on the same object: from the asset look-up, as pages turned
 * by a repeating call, or by device language.
 */
#include "foundation/assets/image_users.h"

#include "engine/device/device.h"
#include "engine/ui/widgets.h"
#include "foundation/bundles/asset_bundle_theme.h"

namespace Vyperon {
namespace {

ImageWidget& ImageOf(const Component& component) {
    return *Handle<ImageWidget>(component.Object().Get<ImageWidget>());
}

} // namespace

void AssetBundleThemeImageTypeUser::ChangeImage() const {
    ImageOf(*this).SetSprite(AssetBundleTheme::GetSprite(SpriteName));
}

const std::string& ImageSwitchBehavior::BasicImage() {
    if (!basicImage_)
        basicImage_ = ImageOf(*this).Sprite();
    return *basicImage_;
}

void ImageSwitchBehavior::SetImageIndex(int index) {
    const int count = static_cast<int>(ListImage.size());
    if (count == 0)
        return;
    // Called for its side effect: it stores the original sprite before a page overwrites it, so
    // that Stop can restore it.
    BasicImage();
    // The remainder keeps the sign in C++, hence the second step: of 3 pages, -1 gives -1, then 2.
    index_ = (index % count + count) % count;
    ImageOf(*this).SetSprite(ListImage[index_]);
}

void ImageSwitchBehavior::Play() {
    // Otherwise a second Play would add another repeating call beside the first.
    Pause();
    SetImageIndex(index_);
    CallRepeating("Turn", pageSeconds_, pageSeconds_, [this] { SetImageIndex(index_ + 1); });
}

void ImageSwitchBehavior::Stop() {
    Pause();
    index_ = 0;
    ImageOf(*this).SetSprite(BasicImage());
}

void WidgetMultiLang::OnStart() {
    const std::string language = Device::Current().SystemLanguage();
    langCode = language == "zh" ? "Chi" : language == "es" ? "Esp" : language == "pt" ? "Por" : "Eng";

    ImageWidget& image = ImageOf(*this);
    if (const std::string variant = image.Sprite() + "_" + langCode; Assets::Find("art", variant))
        image.SetSprite(variant);
}

} // namespace Vyperon
