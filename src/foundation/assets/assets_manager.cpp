/*
 * Finds a match's assets in the manager's lists by a piece of their name, and builds labels and
 * glows for the UI. Single assets come from Search, or from SearchOrFirst where a substitute is
 * better than nothing; GetBodyModels filters its list instead. The lists are read through `inst`
 * without a check, so the manager has to be created first.
 */
#include "foundation/assets/assets_manager.h"

#include "engine/core/text.h"
#include "engine/math/random.h"
#include "engine/ui/widget_tweens.h"
#include "foundation/tables/tables.h"

namespace Vyperon {
namespace {

std::string_view NameOf(const std::string& sprite) {
    return sprite;
}

std::string_view NameOf(const Template& asset) {
    return asset.Name();
}

// An empty slot counts as nameless, so that a search does not dereference null.
std::string_view NameOf(const std::shared_ptr<Material>& material) {
    return material ? material->name : std::string_view();
}

std::string_view NameOf(const std::shared_ptr<AudioClip>& clip) {
    return clip ? clip->Name() : std::string_view();
}

// The first match in list order wins: with "S001_body_1" listed before "S001_body", the fragment
// "S001_body" gives the former. Without a match the result is an empty string, an empty template
// or a null pointer.
template <class Asset>
Asset Search(const std::vector<Asset>& list, std::string_view fragment) {
    for (const Asset& asset : list)
        if (Contains(NameOf(asset), fragment))
            return asset;
    return {};
}

template <class Asset>
Asset SearchOrFirst(const std::vector<Asset>& list, std::string_view fragment) {
    const Asset found = Search(list, fragment);
    // front() on an empty vector is undefined, so an empty list returns the empty `found`.
    return found || list.empty() ? found : list.front();
}

SceneObject& AddOverlay(ImageWidget& sprite, const std::string& suffix) {
    SceneObject& object = SceneObject::Create(sprite.Object().Name() + suffix, &sprite.Object());
    auto& copy = object.Add<ImageWidget>();
    copy.SetSprite(sprite.Sprite());
    copy.SetSize(sprite.Size());
    return object;
}

template <class Kind, class Value>
Kind& AddLoop(SceneObject& object, Value from, Value to, float delaySeconds) {
    Kind& tween = object.Add<Kind>();
    tween.style = TweenComponent::Style::Loop;
    tween.ignoreTimeScale = false;
    tween.from = from;
    tween.to = to;
    tween.delay = delaySeconds;
    tween.SetCurrentValueToStart();
    return tween;
}

} // namespace

SnakeTable::Row AssetsManager::FindItem(const std::string& skinID) {
    return UserServer::Table.Snake.GetByID(skinID);
}

// Members not named here keep their defaults, so the parts stay empty and the material null. Alpha
// 1 replaces that of the table's colour.
ModelBundle AssetsManager::GetModel(const SnakeTable::Row& row) {
    return {.themeColor = row.Color().WithAlpha(1),
            .rsTrap = GetRSTrap(0),
            .rsJet = GetRSJet(0),
            .rsSuffer = GetRSSuffer(0)};
}

AssetsManager::Templates AssetsManager::getList(int kind) {
    return kind == 0 ? inst->prefab_RSFoggyEffect : kind == 1 ? inst->prefab_RSLightingEffect : Templates();
}

Template AssetsManager::GetRSJet(int kind) {
    return Search(getList(kind), "_Jet");
}

Template AssetsManager::GetRSTrap(int kind) {
    return Search(getList(kind), "_Trap");
}

Template AssetsManager::GetRSSuffer(int kind) {
    return Search(getList(kind), "_Suffer");
}

Template AssetsManager::GetHeadModel(std::string_view name) {
    return SearchOrFirst(inst->modelHeadList, name);
}

Template AssetsManager::GetNeckModel(std::string_view name) {
    return SearchOrFirst(inst->modelNeckList, name);
}

Template AssetsManager::GetTailModel(std::string_view name) {
    return SearchOrFirst(inst->modelTailList, name);
}

// "S012_Gold" is looked for whole, then as "S012", then gives way to the first material. A name
// under four characters is not cut, just searched twice.
std::shared_ptr<Material> AssetsManager::GetMaterial(std::string_view name) {
    constexpr std::size_t kSkinIdLength = 4;
    const auto material = Search(inst->materialList, name);
    return material ? material : SearchOrFirst(inst->materialList, name.substr(0, kSkinIdLength));
}

AssetsManager::Templates AssetsManager::GetBodyModels(std::string_view name) {
    Templates bodies = inst->modelBodyList;
    // Erases from a copy; the manager's own list stays whole.
    std::erase_if(bodies, [name](const Template& body) { return !Contains(body.Name(), name); });
    return bodies;
}

Template AssetsManager::GetBornEffect(std::string_view name) {
    return Search(inst->prefab_bornEffect, name);
}

Template AssetsManager::GetItemEff(std::string_view name) {
    return Search(inst->itemEffectList, name);
}

std::shared_ptr<Texture> AssetsManager::GetTexture(std::string_view name) {
    const auto texture = Texture::Find(Search(inst->textureSources, name));
    // White also stands in when a listed name matches but Texture::Find has nothing for it.
    return texture ? texture : Texture::White();
}

Template AssetsManager::GetUIEff(std::string_view name) {
    return Search(inst->prefab_uiEff, name);
}

Template AssetsManager::GetUData(std::string_view name) {
    return Search(inst->uDatas, name);
}

std::shared_ptr<AudioClip> AssetsManager::GetSound(std::string_view name) {
    return Search(inst->SoundEffects, name);
}

TextWidget& AssetsManager::AddPrefabLabel(SceneObject& parent, std::string_view text) {
    auto& copy = Instantiate(inst->label, &parent).GetOrAdd<TextWidget>();
    copy.SetText(text);
    return copy;
}

void AssetsManager::SpriteGlowEff(ImageWidget& sprite) {
    constexpr int kEchoCount = 5;
    constexpr float kEchoGapSeconds = 0.2f;
    for (int i = 0; i < kEchoCount; ++i) {
        SceneObject& echo = AddOverlay(sprite, "Illusion");
        // A child draws above its parent unless its depth is negative.
        echo.Get<Widget>()->Set("z", -1);
        // The echoes get delays of 0, 0.2, 0.4, 0.6 and 0.8 seconds. Scale and alpha of one echo
        // share theirs, so that they start together.
        const float delaySeconds = static_cast<float>(i) * kEchoGapSeconds;
        AddLoop<TweenScale>(echo, Vec3(1), Vec3(1.5f), delaySeconds);
        AddLoop<TweenAlpha>(echo, 0.5f, 0.0f, delaySeconds);
    }
    // The random delay keeps several glowing pictures from flickering in step.
    auto& flicker = AddLoop<TweenAlpha>(AddOverlay(sprite, "Glow"), 0.0f, 1.0f, Random::Range(0.0f, 5.0f));
    flicker.duration = 3;
    // Over 3 seconds the key at 0.5 puts full alpha at 1.5 seconds. Both ends are 0, so the loop
    // closes without a jump.
    flicker.animationCurve = {{{0, 0}, {0.1f, 0.5f}, {0.3f, 0.2f}, {0.5f, 1}, {0.7f, 0}, {1, 0}}};
}

} // namespace Vyperon
