// Components that choose the sprite of the ImageWidget beside them.
#pragma once

#include "engine/scene/scene_object.h"

namespace Vyperon {

// Shows its sprite on demand. A missing one leaves the picture empty.
class AssetBundleThemeImageTypeUser : public Component {
public:
    std::string SpriteName;
    VY_FIELDS(SpriteName)

    void ChangeImage() const;
};

// Shows it when the scene starts.
class AssetBundleThemeImageUser final : public AssetBundleThemeImageTypeUser {
public:
    void OnStart() override { ChangeImage(); }
};

// A flip-book.
class ImageSwitchBehavior final : public Component {
public:
    std::vector<std::string> ListImage;
    VY_FIELDS(ListImage)

    // The picture's sprite before the first page was shown.
    const std::string& BasicImage();
    void SetSprite(std::vector<std::string> sprites) { ListImage = std::move(sprites); }
    // For each page; it applies from the next Play.
    void SetPlaySec(float seconds) { pageSeconds_ = seconds; }
    // The index wraps round.
    void SetImageIndex(int index);
    void Play();
    void Pause() { CancelCalls(); }
    void Stop();

private:
    std::optional<std::string> basicImage_;
    float pageSeconds_ = 0.1f;
    int index_ = 0;
};

// Swaps the sprite for its variant in the device's language, such as "Logo_Chi", when there is one.
class WidgetMultiLang final : public Component {
public:
    std::string langCode;

    void OnStart() override;
};

} // namespace Vyperon
