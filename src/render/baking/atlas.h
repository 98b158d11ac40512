// The texture side of the deep baker: which texture properties each coordinate set samples, the packing of a group's
// textures into one atlas per property, the remapping of coordinates into the atlas, and the pixel helpers it uses.
#pragma once

#include "engine/core/fields.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

#include <array>
#include <map>
#include <vector>

#include <glm/glm.hpp>

namespace Vyperon {

struct BAT_BakeUnit_Deep;

struct BAT_TextureProperty {
    std::string m_textureName;
    bool m_isNormal = false;
    VY_FIELDS(m_textureName, m_isNormal)
};

struct BAT_UVConfig {
    // The largest side of an atlas.
    int m_maxTextureSize = 1024;
    std::vector<BAT_TextureProperty> m_uvTxtures;
    VY_FIELDS(m_maxTextureSize, m_uvTxtures)

    std::vector<PropertyId> m_uvTxtureShaderIDs;

    void Init();
    int UVTextureNum() const { return static_cast<int>(m_uvTxtureShaderIDs.size()); }
    // 32 at least, else the next power of two.
    static int setMaxTureSize(int size);
};

// Which textures each of the three coordinate sets of a shader's meshes samples.
struct BAT_ShaderConfig {
    std::shared_ptr<Shader> m_shader;
    std::vector<std::shared_ptr<Material>> m_mateirals;
    std::vector<BAT_UVConfig> m_uvConfigs;
    VY_FIELDS(m_shader, m_uvConfigs)

    // Fills the three coordinate sets' configurations and resolves their properties.
    void Init();
    void Refresh();
    void SetShader(std::shared_ptr<Shader> shader);
};

// The textures of one property across a group's materials, and their atlas.
struct BAT_TexturePacker {
    std::vector<std::shared_ptr<Texture>> m_textures;
    // One entry per offered material: its texture's index in m_textures, or -1 without one.
    std::vector<int> m_textureIDs;
    std::shared_ptr<Texture> m_packedTexture;
    std::vector<TextureRegion> m_packedTexelRegions, m_packedPixelRegions;
    bool m_isNormal = false;

    void AddTexture(const std::shared_ptr<Texture>& texture);
    // Packs the textures into a new atlas of at most that side.
    void PackTextures(int maxTextureSize);
    // Lays the textures into the regions of another property's atlas, texture k into region k.
    void PackTextures(int width, int height, const std::vector<TextureRegion>& texelRegions,
                      const std::vector<TextureRegion>& pixelRegions);
    // Gives every unit its coordinates in its texture's region; `sources` holds one array per sub-mesh entry.
    void RecalculateUVs(const std::vector<BAT_BakeUnit_Deep*>& units,
                        const std::vector<std::vector<glm::vec2>>& sources) const;

private:
    void LogTextures() const;
    void Finish(std::shared_ptr<Texture> atlas);
};

// One coordinate set of a deep group.
struct BAT_UVBaker {
    std::vector<BAT_TexturePacker> m_texturePakcers;
    // The source coordinates of each distinct mesh and sub-mesh, in collection order.
    std::vector<std::vector<glm::vec2>> m_uvsRecalculated;

    BAT_TexturePacker* GetTexturePakcer(int id);
    void Bake(const BAT_UVConfig& configuration, const std::vector<BAT_BakeUnit_Deep*>& units, Material& material);
};

// Pixels in packed colours: red in the top byte, then green, blue and alpha.
struct BAT_GfxUtil {
    static constexpr float Div255 = 0.003921569f;

    // Read once per texture; null for none.
    static const std::vector<Texture::Pixel>* GetPixels(const std::shared_ptr<Texture>& texture);
    static void ClearPixelsCache();

    // Nearest neighbour, rows one after another.
    template <class Pixel>
    static void ImageResize(const std::vector<Pixel>& src, int w, int h, std::vector<Pixel>& dst, int newW, int newH) {
        if (newW <= 0 || newH <= 0)
            return;
        const long xr = (static_cast<long>(w) << 16) / newW, yr = (static_cast<long>(h) << 16) / newH;
        dst.resize(static_cast<std::size_t>(newW) * newH);
        for (long i = 0; i < newH; ++i)
            for (long j = 0; j < newW; ++j)
                dst[i * newW + j] = src[((i * yr) >> 16) * w + ((j * xr) >> 16)];
    }
    // The mean of each block.
    static void ImageShrink(const std::vector<Color>& src, int w, int h, std::vector<Color>& dst, int newW, int newH);

    static std::uint32_t ColorToInt(const Color& color);
    static Color IntToColor(std::uint32_t value);
    static std::uint32_t PixelWeightedAverage(std::uint32_t p1, std::uint32_t w1, std::uint32_t p2, std::uint32_t w2);
};

} // namespace Vyperon
