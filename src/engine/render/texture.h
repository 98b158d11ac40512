// A picture for a material: a sprite of the content, or pixels made at run time.
#pragma once

#include "engine/core/handle.h"
#include "engine/math/color.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Vyperon {

// A part of a texture, in pixels or in fractions of its size.
struct TextureRegion {
    float x = 0, y = 0, width = 1, height = 1;
    bool operator==(const TextureRegion&) const = default;
};

class Texture : public Tracked {
public:
    // Red, green and blue, already multiplied by the alpha that follows them.
    using Pixel = std::array<std::uint8_t, 4>;

    // The shared texture of a sprite; null when there is none of that name.
    static std::shared_ptr<Texture> Find(std::string_view spriteName);
    static const std::shared_ptr<Texture>& White();
    static const std::shared_ptr<Texture>& Black();
    // One line of text in the game's display face, outlined.
    static std::shared_ptr<Texture> FromText(std::string_view text, const Color& fill, const Color& outline);

    // Rows run from the bottom up.
    Texture(int width, int height, std::span<const Color> colors);
    Texture(int width, int height, std::vector<Pixel> pixels);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Color GetPixel(int x, int y) const;
    const std::vector<Pixel>& Pixels() const { return pixels_; }
    // A block of `width` by `height` pixels whose lower left corner is at (x, y). Throws unless it lies inside.
    void SetPixels(int x, int y, int width, int height, std::span<const Pixel> pixels);
    // Changes with the pixels.
    std::uint32_t Revision() const { return revision_; }

    // Lays the textures side by side in one, at most `maxSize` on a side (scaled down together when they do not fit),
    // and gives each one's region in fractions of the result. Empty without textures.
    static std::shared_ptr<Texture> Pack(std::span<const std::shared_ptr<Texture>> textures, int padding, int maxSize,
                                         std::vector<TextureRegion>& regions);

    // The software renderer makes no smaller copies for distant surfaces and has no compressed formats, so these two
    // keep the texture as it is; they mark where a texture is ready for a GPU that has them.
    void Apply(bool /*makeMipmaps*/) {}
    void Compress(bool /*highQuality*/) {}

    std::string name;
    // Both are read when the texture is first drawn. A texture repeats unless its edges are clamped.
    bool pointFilter = false;
    bool clampEdges = false;

private:
    int width_, height_;
    std::vector<Pixel> pixels_;
    std::uint32_t revision_ = 0;
};

// JSON: a sprite's name, or a list of colours for a palette.
void ReadJson(const JsonReader& reader, std::shared_ptr<Texture>& texture);

} // namespace Vyperon
