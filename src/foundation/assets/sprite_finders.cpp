/*
 * Checks a picture's name against the lists set in the scene and hands the name back if it is
 * there. GetSprite of GamePlayImageTheme builds on FindSprite, which builds on GetList, and each
 * logs its own miss.
 */
#include "foundation/assets/sprite_finders.h"

#include "engine/core/log.h"

namespace Vyperon {

// Folder and picture must match in the same entry. If two entries share a folder name, the second
// is still searched when the first lacks the picture.
std::string ImageManger::GetSprite(std::string_view folderName, std::string_view picName) const {
    for (const Info& folder : ImageFolder)
        if (folder.ForderName == folderName && std::ranges::count(folder.Image, picName) > 0)
            return std::string(picName);
    Log::Warning("沒有[ {} 資料夾] 或是該 [ {} 圖片]", folderName, picName);
    return {};
}

std::string GamePlayImageTheme::GetSprite(Type_Sprite type, std::string_view pictureName) const {
    std::string sprite = FindSprite(type, pictureName);
    if (sprite.empty())
        Log::Error("您選擇的類型，目前沒有相關的圖片。");
    return sprite;
}

std::string GamePlayImageTheme::FindSprite(Type_Sprite type, std::string_view pictureName) const {
    if (std::ranges::count(GetList(type), pictureName) > 0)
        return std::string(pictureName);
    Log::Warning("[{}] 清單裡，沒有 [{}] 這張圖片。", EnumName(type), pictureName);
    return {};
}

// Returns a copy, so changing the result leaves the scene's list alone.
std::vector<std::string> GamePlayImageTheme::GetList(Type_Sprite type) const {
    if (type == Type_Sprite::SkinAvatar)
        return SkinAvatar;
    Log::Warning("沒有 {} 這個種類的 List清單。", EnumName(type));
    return {};
}

std::string GamePlayImageTheme::GetFolder_Path(Type_Sprite type) const {
    if (type == Type_Sprite::SkinAvatar)
        return SkinAvatarPath;
    Log::Warning("沒有 {} 這個種類的路徑。", EnumName(type));
    return {};
}

} // namespace Vyperon
