// The match's models, effects, materials and sounds, listed in its scene and found by a fragment of their name.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "foundation/assets/skin_data.h"
#include "foundation/tables/hero_tables.h"

namespace Vyperon {

class ImageWidget;
class TextWidget;

class AssetsManager final : public Component {
public:
    using modelBundle = ModelBundle;
    using Templates = std::vector<Template>;

    // The one created last. The static operations need it.
    static inline Handle<AssetsManager> inst;

    Template label;
    std::shared_ptr<Shader> glowShader;
    std::vector<std::shared_ptr<Shader>> effShaders, grabpassShaders;
    // Names of sprites.
    std::vector<std::string> textureSources;
    std::vector<std::shared_ptr<Texture>> distortionTextures, effectTexture;
    std::shared_ptr<Material> OpaquCharacterMaterial, InvincibleMaterial, GodMaterial;
    std::shared_ptr<Shader> clipCharacterShader;
    Templates modelHeadList, modelBodyList, modelNeckList, modelTailList;
    std::vector<std::shared_ptr<Material>> materialList;
    Templates itemEffectList;
    std::shared_ptr<Material> shadowMaterial, shadowMaterial_Enemy, speedUpMaterial;
    Templates giantEnergyList, regularEnergyList, diamondEnergyList, floatingDiamondEnergyList;
    Templates prefab_bornEffect, prefab_jumpEffect, prefab_speedUpEffect, prefab_hitEffect, prefab_hitBounceEffect;
    Templates prefab_subBodyEffect, prefab_outSideBoundaryEffect;
    Templates prefab_RSFoggyEffect, prefab_RSLightingEffect, prefab_uiEff;
    // Stored canvas captures.
    Templates uDatas;
    // The sprites of each atlas, by name.
    std::vector<std::string> respawnSkinAltas, gamePlayAltas;
    std::vector<std::shared_ptr<AudioClip>> BGMs, SoundEffects;
    Templates prefab_centerBowl, prefab_obstacle, prefab_item;
    VY_FIELDS(label, glowShader, effShaders, grabpassShaders, textureSources, distortionTextures, effectTexture,
              OpaquCharacterMaterial, InvincibleMaterial, GodMaterial, clipCharacterShader, modelHeadList,
              modelBodyList, modelNeckList, modelTailList, materialList, itemEffectList, shadowMaterial,
              shadowMaterial_Enemy, speedUpMaterial, giantEnergyList, regularEnergyList, diamondEnergyList,
              floatingDiamondEnergyList, prefab_bornEffect, prefab_jumpEffect, prefab_speedUpEffect, prefab_hitEffect,
              prefab_hitBounceEffect, prefab_subBodyEffect, prefab_outSideBoundaryEffect, prefab_RSFoggyEffect,
              prefab_RSLightingEffect, prefab_uiEff, uDatas, respawnSkinAltas, gamePlayAltas, BGMs, SoundEffects,
              prefab_centerBowl, prefab_obstacle, prefab_item)

    static SnakeTable::Row FindItem(const std::string& skinID);
    // Only the theme colour and the area effects; SkinData has the parts.
    static modelBundle GetModel(const SnakeTable::Row& row);

    // The area effects of kind 0 (fog) or 1 (lightning); none for any other.
    static Templates getList(int kind);
    static Template GetRSJet(int kind);
    static Template GetRSTrap(int kind);
    static Template GetRSSuffer(int kind);

    // Without a match these fall back on the first of their list, if it has one.
    static Template GetHeadModel(std::string_view name);
    static Template GetNeckModel(std::string_view name);
    static Template GetTailModel(std::string_view name);
    // Tries the name's first four characters before it falls back.
    static std::shared_ptr<Material> GetMaterial(std::string_view name);

    // Without a match these give an empty value, and GetTexture plain white.
    static Templates GetBodyModels(std::string_view name);
    static Template GetBornEffect(std::string_view name);
    static Template GetItemEff(std::string_view name);
    static std::shared_ptr<Texture> GetTexture(std::string_view name);
    static Template GetUIEff(std::string_view name);
    static Template GetUData(std::string_view name);
    static std::shared_ptr<AudioClip> GetSound(std::string_view name);

    // A copy of `label` below the parent.
    static TextWidget& AddPrefabLabel(SceneObject& parent, std::string_view text);
    // Gives a picture five echoes that swell and fade, and a flicker.
    static void SpriteGlowEff(ImageWidget& sprite);

    void OnCreated() override { inst = this; }
};

} // namespace Vyperon
