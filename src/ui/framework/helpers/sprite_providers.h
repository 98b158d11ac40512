// Components that turn a bound name into the picture of the image widget beside them. `Data` names a property of that
// widget's item, which the layout binds:
//
//     Picture { property string icon: context.Icon; Scene.components: [{ type: "ImageTypeUser", Data: "icon" }] }
#pragma once

#include "engine/ui/widgets.h"

namespace Vyperon {

// Takes the picture from the bundles.
class ImageUser : public Component {
public:
    std::string Data;
    VY_FIELDS(Data)

    void OnCreated() override;

protected:
    // Nothing leaves the picture as it is.
    virtual std::optional<std::string> LookUp(const std::string& name) const;

private:
    void UpdateValue();

    Handle<ImageWidget> image_;
    std::optional<std::string> spriteName;
};

// The same, but keeps its picture when the name is empty.
class ImageTypeUser final : public ImageUser {
    std::optional<std::string> LookUp(const std::string& name) const override;
};

// Takes the picture from one of the scene's sprite folders.
class ImageMangerUser final : public ImageUser {
public:
    std::string FolderName;
    VY_FIELDS_WITH_BASE(ImageUser, FolderName)

private:
    std::optional<std::string> LookUp(const std::string& name) const override;
};

} // namespace Vyperon
