// A picture for a material: a sprite of the content, or pixels made at run time.
#pragma once

#include "engine/core/handle.h"
#include "engine/math/color.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Vyperon {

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

    // Read when the texture is first drawn. Every texture repeats.
    bool pointFilter = false;

private:
    int width_, height_;
    std::vector<Pixel> pixels_;
};

// JSON: a sprite's name, or a list of colours for a palette.
void ReadJson(const JsonReader& reader, std::shared_ptr<Texture>& texture);

} // namespace Vyperon
