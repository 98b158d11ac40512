/*
 * Packs textures into atlases, one packer for each texture property, and moves the texture
 * coordinates of the baked units to match. BAT_UVBaker::Bake lets the packer with the most
 * distinct textures choose the layout, then has the others follow it, so that one set of
 * coordinates can serve them. The configurations must be initialised first, because Bake takes its
 * shader ids from them. Source pixels are read through a cache shared by the whole program, which
 * keeps them until it is cleared.
 */
#include "render/baking/atlas.h"

#include "engine/core/log.h"
#include "render/baking/bakers.h"

#include <fmt/format.h>

namespace Vyperon {
namespace {

constexpr int kCoordinateSets = 3;

// The weak keys keep no texture alive. owner_less orders them by ownership, which stays the same
// after a texture is gone, so the map remains in order and a new texture at an old address is not
// mistaken for the former one.
std::map<std::weak_ptr<Texture>, std::vector<Texture::Pixel>, std::owner_less<>>& PixelsCache() {
    static std::map<std::weak_ptr<Texture>, std::vector<Texture::Pixel>, std::owner_less<>> cache;
    return cache;
}

// Only alpha changes: (200, 120, 255, 255) becomes (200, 120, 255, 200).
void NormalColor(std::vector<Texture::Pixel>& pixels) {
    for (Texture::Pixel& pixel : pixels)
        pixel[3] = pixel[0];
}

std::shared_ptr<Texture> NewAtlas(int width, int height) {
    // Pixels start at zero, and parts of the atlas that no region covers stay that way. The width
    // is widened before the multiplication so that the product is not computed in int.
    auto atlas = std::make_shared<Texture>(
        width, height, std::vector<Texture::Pixel>(static_cast<std::size_t>(width) * height, Texture::Pixel{}));
    if (BAT_BakerBase* baker = BAT_BakerBase::Current())
        baker->MarkAsset(atlas);
    return atlas;
}

void OptimizePackedTexture(Texture& texture) {
    texture.clampEdges = true;
    texture.Apply(true);
    texture.Compress(true);
}

} // namespace

// The ids stand at the same positions as their properties, and Bake relies on that. Run it again
// after changing the properties.
void BAT_UVConfig::Init() {
    m_uvTxtureShaderIDs.clear();
    for (const BAT_TextureProperty& property : m_uvTxtures)
        m_uvTxtureShaderIDs.emplace_back(property.m_textureName);
}

// Returns the smallest power of two that is not below size, and at least 32: 0 gives 32, 1000
// gives 1024 and 1024 stays. It stores nothing.
int BAT_UVConfig::setMaxTureSize(int size) {
    int side = 32;
    while (side < size)
        side *= 2;
    return side;
}

void BAT_ShaderConfig::Init() {
    m_uvConfigs.resize(kCoordinateSets);
    Refresh();
}

void BAT_ShaderConfig::Refresh() {
    for (BAT_UVConfig& configuration : m_uvConfigs)
        configuration.Init();
}

void BAT_ShaderConfig::SetShader(std::shared_ptr<Shader> shader) {
    // Setting the same shader object again skips the refresh.
    if (shader == m_shader)
        return;
    m_shader = std::move(shader);
    Refresh();
}

// Call it once per unit, in the order of the units, because RecalculateUVs looks up the id by the
// unit's position. Adding A, none, B, A gives the ids 0, -1, 1, 0 and the textures A, B.
void BAT_TexturePacker::AddTexture(const std::shared_ptr<Texture>& texture) {
    if (!texture) {
        m_textureIDs.push_back(-1);
        return;
    }
    auto known = std::ranges::find(m_textures, texture);
    if (known == m_textures.end())
        known = m_textures.insert(m_textures.end(), texture);
    m_textureIDs.push_back(static_cast<int>(known - m_textures.begin()));
}

void BAT_TexturePacker::LogTextures() const {
    std::string line = "--------------packing Texture------------\n";
    for (const auto& texture : m_textures)
        line += texture->name + "\n";
    Log::Info("{}", line);
}

void BAT_TexturePacker::Finish(std::shared_ptr<Texture> atlas) {
    OptimizePackedTexture(*atlas);
    // Every texture here is eight-bit RGBA, before packing and after.
    Log::Info("RGBA8->RGBA8");
    m_packedTexture = std::move(atlas);
}

// Chooses a layout of its own. A single texture is used as it is, without a copy, and with no
// textures the previous m_packedTexture stays.
void BAT_TexturePacker::PackTextures(int maxTextureSize) {
    LogTextures();
    m_packedTexelRegions.clear();
    if (m_textures.size() > 1) {
        std::shared_ptr<Texture> atlas = Texture::Pack(m_textures, 0, maxTextureSize, m_packedTexelRegions);
        if (BAT_BakerBase* baker = BAT_BakerBase::Current())
            baker->MarkAsset(atlas);
        if (m_isNormal) {
            // Done on the finished atlas, but before Finish compresses it.
            std::vector<Texture::Pixel> pixels = atlas->Pixels();
            NormalColor(pixels);
            atlas->SetPixels(0, 0, atlas->Width(), atlas->Height(), pixels);
        }
        Finish(std::move(atlas));
    } else if (m_textures.size() == 1) {
        m_packedTexture = m_textures.front();
        m_packedTexelRegions = {TextureRegion{}};
    }
    m_packedPixelRegions.clear();
    if (m_packedTexture) {
        const auto width = static_cast<float>(m_packedTexture->Width());
        const auto height = static_cast<float>(m_packedTexture->Height());
        // Turns fractions of the atlas into pixels: x = 0.5 in an atlas 1024 wide becomes 512. The
        // other packers draw into these rectangles.
        for (const TextureRegion& r : m_packedTexelRegions)
            m_packedPixelRegions.push_back({r.x * width, r.y * height, r.width * width, r.height * height});
    }
}

// Draws into a layout made by another packer: texture k is resized to fill region k. Textures
// beyond the last region are not drawn.
void BAT_TexturePacker::PackTextures(int width, int height, const std::vector<TextureRegion>& texelRegions,
                                     const std::vector<TextureRegion>& pixelRegions) {
    LogTextures();
    if (m_textures.size() > 1) {
        std::shared_ptr<Texture> atlas = NewAtlas(width, height);
        for (std::size_t k = 0; k < m_textures.size() && k < pixelRegions.size(); ++k) {
            const TextureRegion& region = pixelRegions[k];
            const int x = static_cast<int>(region.x), y = static_cast<int>(region.y);
            // Clipped to the atlas: a region at x = 1000 that is 64 wide in an atlas of 1024 gets
            // 24 pixels. The image is resized to that width, not cropped.
            const int w = std::min(static_cast<int>(region.width), width - x);
            const int h = std::min(static_cast<int>(region.height), height - y);
            if (w <= 0 || h <= 0)
                continue;
            std::vector<Texture::Pixel> pixels;
            BAT_GfxUtil::ImageResize(*BAT_GfxUtil::GetPixels(m_textures[k]), m_textures[k]->Width(),
                                     m_textures[k]->Height(), pixels, w, h);
            if (m_isNormal)
                NormalColor(pixels);
            atlas->SetPixels(x, y, w, h, pixels);
        }
        m_packedTexelRegions = texelRegions;
        m_packedPixelRegions = pixelRegions;
        Finish(std::move(atlas));
    } else if (m_textures.size() == 1) {
        m_packedTexture = m_textures.front();
        m_packedTexelRegions = {TextureRegion{}};
        m_packedPixelRegions = {TextureRegion{0, 0, static_cast<float>(m_packedTexture->Width()),
                                              static_cast<float>(m_packedTexture->Height())}};
    }
}

// Maps each source coordinate into the region of the unit's texture: with r.x = 0.5 and r.width =
// 0.25, a u of 0.4 becomes 0.6. Units that share a texture and a submesh entry reuse one result.
void BAT_TexturePacker::RecalculateUVs(const std::vector<BAT_BakeUnit_Deep*>& units,
                                       const std::vector<std::vector<glm::vec2>>& sources) const {
    std::map<std::int64_t, std::vector<glm::vec2>> remapped;
    for (std::size_t i = 0; i < units.size(); ++i) {
        BAT_BakeUnit_Deep& unit = *units[i];
        const int textureId = i < m_textureIDs.size() ? m_textureIDs[i] : -1;
        // A negative entry becomes a huge number here, so the range check below skips it.
        const auto entry = static_cast<std::size_t>(unit.m_subMeshEntry);
        // A unit without a texture of this property keeps its own coordinates.
        if (textureId < 0 || entry >= sources.size())
            continue;
        if (static_cast<std::size_t>(textureId) >= m_packedTexelRegions.size()) {
            Log::Error("--");
            continue;
        }
        const std::int64_t key = textureId + 1024 * static_cast<std::int64_t>(unit.m_subMeshEntry);
        auto [cached, isNew] = remapped.try_emplace(key);
        if (isNew) {
            const TextureRegion& r = m_packedTexelRegions[static_cast<std::size_t>(textureId)];
            for (const glm::vec2& uv : sources[entry])
                cached->second.emplace_back(r.x + r.width * uv.x, r.y + r.height * uv.y);
        }
        unit.m_uvs = cached->second;
    }
}

// Grows the list on demand. The pointer may dangle after a later call with a higher id, since
// growing can move the packers. The id is also the position of the property in the configuration.
BAT_TexturePacker* BAT_UVBaker::GetTexturePakcer(int id) {
    if (id < 0)
        return nullptr;
    if (static_cast<std::size_t>(id) >= m_texturePakcers.size())
        m_texturePakcers.resize(static_cast<std::size_t>(id) + 1);
    return &m_texturePakcers[static_cast<std::size_t>(id)];
}

void BAT_UVBaker::Bake(const BAT_UVConfig& configuration, const std::vector<BAT_BakeUnit_Deep*>& units,
                       Material& material) {
    BAT_TexturePacker* main = nullptr;
    for (std::size_t i = 0; i < m_texturePakcers.size(); ++i) {
        BAT_TexturePacker& packer = m_texturePakcers[i];
        packer.m_isNormal = i < configuration.m_uvTxtures.size() && configuration.m_uvTxtures[i].m_isNormal;
        // On a tie the earlier packer stays the main one.
        if (!main || packer.m_textures.size() > main->m_textures.size())
            main = &packer;
    }
    if (!main || main->m_textures.empty())
        return;
    // The property is found from the packer's position in the vector, so pass a reference to the
    // element itself, not a copy.
    const auto propertyOf = [&](const BAT_TexturePacker& packer) {
        return configuration.m_uvTxtureShaderIDs[static_cast<std::size_t>(&packer - m_texturePakcers.data())];
    };
    // This has to come first: the loop below needs the size of the atlas and the regions it
    // produces.
    main->PackTextures(configuration.m_maxTextureSize);
    main->RecalculateUVs(units, m_uvsRecalculated);
    material.SetTexture(propertyOf(*main), main->m_packedTexture);
    for (BAT_TexturePacker& packer : m_texturePakcers) {
        if (&packer == main)
            continue;
        packer.PackTextures(main->m_packedTexture->Width(), main->m_packedTexture->Height(), main->m_packedTexelRegions,
                            main->m_packedPixelRegions);
        material.SetTexture(propertyOf(packer), packer.m_packedTexture);
    }
}

// Reads a texture once; later changes to it are not seen until the cache is cleared. The pointer
// stays valid until then, because a map does not move its entries.
const std::vector<Texture::Pixel>* BAT_GfxUtil::GetPixels(const std::shared_ptr<Texture>& texture) {
    if (!texture)
        return nullptr;
    auto [cached, isNew] = PixelsCache().try_emplace(texture);
    if (isNew)
        cached->second = texture->Pixels();
    return &cached->second;
}

void BAT_GfxUtil::ClearPixelsCache() {
    PixelsCache().clear();
}

void BAT_GfxUtil::ImageShrink(const std::vector<Color>& src, int w, int h, std::vector<Color>& dst, int newW,
                              int newH) {
    if (newH <= 0 || newW <= 0)
        return;
    // Steps are in 16.16 fixed point. Going from 5 columns to 2 gives a step of 2.5, so the first
    // pixel averages columns 0 and 1 and the second columns 2 to 4. Blocks left empty by a larger
    // target become 0.
    const long xr = (static_cast<long>(w) << 16) / newW, yr = (static_cast<long>(h) << 16) / newH;
    dst.resize(static_cast<std::size_t>(newW) * newH);
    for (long i = 0; i < newH; ++i)
        for (long j = 0; j < newW; ++j) {
            std::uint32_t running = 0, merged = 0;
            for (long row = (i * yr) >> 16; row < ((i + 1) * yr) >> 16; ++row)
                for (long column = (j * xr) >> 16; column < ((j + 1) * xr) >> 16; ++column) {
                    const std::uint32_t pixel = ColorToInt(src[row * w + column]);
                    running = merged == 0 || running == 0 ? pixel : PixelWeightedAverage(running, merged, pixel, 1);
                    ++merged;
                }
            dst[i * newW + j] = IntToColor(running);
        }
}

// Red goes into the top byte and alpha into the lowest. Fractions are cut off, so 0.5 gives 127.
// Channels need to lie within 0 to 1, because the mask wraps larger values instead of limiting
// them.
std::uint32_t BAT_GfxUtil::ColorToInt(const Color& color) {
    const auto byte = [](float channel) { return static_cast<std::uint32_t>(channel * 255) & 0xFF; };
    return byte(color.r) << 24 | byte(color.g) << 16 | byte(color.b) << 8 | byte(color.a);
}

Color BAT_GfxUtil::IntToColor(std::uint32_t value) {
    const auto channel = [&](int shift) { return static_cast<float>((value >> shift) & 0xFF) * Div255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::uint32_t BAT_GfxUtil::PixelWeightedAverage(std::uint32_t p1, std::uint32_t w1, std::uint32_t p2,
                                                std::uint32_t w2) {
    // In 64 bits, so that large weights cannot overflow the sum or the scaled weight.
    const std::uint64_t total = std::uint64_t{w1} + w2;
    // The share of p1 in 256ths. Weights 2 and 1 give 170, so channels 90 and 30 mix to 30 + 60 *
    // 170 / 256 = 69. With both weights zero the share is 0 and the result is p2.
    const std::int64_t d = total == 0 ? 0 : static_cast<std::int64_t>((std::uint64_t{w1} * 256) / total);
    // Channel by channel: a product of two channels packed in one word passes 2^31 and carries into its neighbour.
    std::uint32_t mixed = 0;
    for (const int shift : {24, 16, 8, 0}) {
        const std::int64_t a = (p1 >> shift) & 0xFF, b = (p2 >> shift) & 0xFF;
        // Signed arithmetic lets a be smaller than b. The result lies between the two, so the mask
        // cuts nothing off.
        mixed |= (static_cast<std::uint32_t>(b + ((a - b) * d) / 256) & 0xFF) << shift;
    }
    return mixed;
}

} // namespace Vyperon
