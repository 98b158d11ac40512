// Finders over sprites that a scene lists. A sprite is its name; a missing one is logged and answered with "".
#pragma once

#include "engine/core/enum.h"
#include "foundation/singleton.h"

namespace Vyperon {

class ImageManger final : public SceneSingleton<ImageManger> {
public:
    struct Info {
        std::string ForderName;
        std::vector<std::string> Image;
        VY_FIELDS(ForderName, Image)
    };

    std::vector<Info> ImageFolder;
    VY_FIELDS(ImageFolder)

    std::string GetSprite(std::string_view folderName, std::string_view picName) const;
};

class GamePlayImageTheme final : public Component {
public:
    VY_NESTED_ENUM(Type_Sprite, int, SkinAvatar);

    std::vector<std::string> SkinAvatar;
    std::string SkinAvatarPath;
    VY_FIELDS(SkinAvatar, SkinAvatarPath)

    std::string GetSprite(Type_Sprite type, std::string_view pictureName) const;
    std::string FindSprite(Type_Sprite type, std::string_view pictureName) const;
    std::vector<std::string> GetList(Type_Sprite type) const;
    std::string GetFolder_Path(Type_Sprite type) const;
};

} // namespace Vyperon
