/*
 * Makes textures from sprites, colours, text and other textures, and keeps them all in one form:
 * 8-bit pixels multiplied by their alpha, with rows from the bottom up. Images from Qt pass
 * through FromImage, and lists of colours through ToPixels, before the constructor checks that the
 * pixels fill the size. Pack arranges several textures in one atlas by trying growing sizes, and
 * scales them down if the largest allowed size is too small. ReadJson picks between a palette and
 * a named sprite.
 */
#include "engine/render/texture.h"

#include "engine/math/math.h"
#include "engine/render/asset_cache.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace Vyperon {
namespace {

constexpr int kTextPixels = 96;
constexpr int kOutlinePixels = 9;

// Qt stores the top row first, so the image is flipped. At four bytes a pixel its rows have no
// padding, which lets one copy take them all.
std::shared_ptr<Texture> FromImage(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGBA8888_Premultiplied).mirrored();
    std::vector<Texture::Pixel> pixels(static_cast<std::size_t>(image.width()) * image.height());
    std::memcpy(pixels.data(), image.constBits(), pixels.size() * sizeof(Texture::Pixel));
    return std::make_shared<Texture>(image.width(), image.height(), std::move(pixels));
}

// Adding 0.5 rounds to the nearest byte: red at alpha 0.5 becomes {128, 0, 0, 128}. The product is
// clamped after the multiplication, so colours brighter than 1 still fit a byte.
std::vector<Texture::Pixel> ToPixels(std::span<const Color> colors) {
    const auto toByte = [](float value) { return static_cast<std::uint8_t>(Math::Clamp01(value) * 255 + 0.5f); };
    std::vector<Texture::Pixel> pixels;
    for (const Color& c : colors)
        pixels.push_back({toByte(c.r * c.a), toByte(c.g * c.a), toByte(c.b * c.a), toByte(c.a)});
    return pixels;
}

QColor ToQt(const Color& color) {
    return QColor::fromRgbF(color.r, color.g, color.b, color.a);
}

} // namespace

std::shared_ptr<Texture> Texture::Find(std::string_view spriteName) {
    return LoadOnce<Texture>(spriteName, [&]() -> std::shared_ptr<Texture> {
        const std::optional<std::string> path = Assets::Find("art", spriteName);
        const QImage image = path ? QImage::fromData(QByteArray::fromStdString(Assets::Read(*path)), "PNG") : QImage();
        // A missing file and one that does not decode both end here. The test must come before
        // FromImage, because a texture of size 0 throws.
        if (image.isNull())
            return nullptr;
        auto texture = FromImage(image);
        texture->name = spriteName;
        return texture;
    });
}

// All callers share this one texture, so a change to its pixels or flags would show wherever it is
// used.
const std::shared_ptr<Texture>& Texture::White() {
    static const auto texture = std::make_shared<Texture>(1, 1, std::span(&kWhite, 1));
    return texture;
}

const std::shared_ptr<Texture>& Texture::Black() {
    static const auto texture = std::make_shared<Texture>(1, 1, std::span(&kBlack, 1));
    return texture;
}

std::shared_ptr<Texture> Texture::FromText(std::string_view text, const Color& fill, const Color& outline) {
    QFont font({"Quicksand", "WenQuanYi Micro Hei", "Noto Color Emoji"}, -1, QFont::Bold);
    font.setPixelSize(kTextPixels);
    // The length is passed along because a string_view need not end in a zero byte.
    const QString line = QString::fromUtf8(text.data(), std::ssize(text));
    const QFontMetricsF metrics(font);
    QPainterPath letters;
    letters.addText(2 * kOutlinePixels, metrics.ascent() + kOutlinePixels, font, line);

    QImage image(static_cast<int>(metrics.horizontalAdvance(line)) + 4 * kOutlinePixels,
                 static_cast<int>(metrics.height()) + 2 * kOutlinePixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the contour, so half of its 18 pixels falls outside the letters. The
    // inner half is covered by the fill, which therefore has to be drawn second.
    painter.strokePath(letters, QPen(ToQt(outline), 2 * kOutlinePixels, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setPen(QPen(ToQt(fill), 3));
    painter.setBrush(ToQt(fill));
    painter.drawPath(letters);
    painter.end();
    return FromImage(image);
}

Texture::Texture(int width, int height, std::span<const Color> colors) : Texture(width, height, ToPixels(colors)) {}

Texture::Texture(int width, int height, std::vector<Pixel> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    // The signs are tested first, so a negative size never reaches the multiplication as a huge
    // unsigned number.
    if (width < 1 || height < 1 || pixels_.size() != static_cast<std::size_t>(width) * height)
        throw std::invalid_argument("a texture's pixels do not fill its size");
}

// Undoes the multiplication by alpha: {64, 0, 0, 128} gives a red of 0.5. Coordinates outside are
// moved to the nearest edge, and alpha 0 returns early to avoid a division by zero.
Color Texture::GetPixel(int x, int y) const {
    const Pixel& pixel = pixels_[std::clamp(y, 0, height_ - 1) * width_ + std::clamp(x, 0, width_ - 1)];
    const float alpha = pixel[3];
    return alpha == 0 ? kClear : Color{pixel[0] / alpha, pixel[1] / alpha, pixel[2] / alpha, alpha / 255};
}

// Checks everything before writing, so a throw leaves the texture unchanged. An empty block is
// accepted and still raises the revision.
void Texture::SetPixels(int x, int y, int width, int height, std::span<const Pixel> pixels) {
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > width_ || y + height > height_ ||
        pixels.size() != static_cast<std::size_t>(width) * height)
        throw std::out_of_range("a block of pixels does not lie inside the texture");
    for (int row = 0; row < height; ++row)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row) * width, width,
                    pixels_.begin() + static_cast<std::ptrdiff_t>(y + row) * width_ + x);
    ++revision_;
}

namespace {

struct Placed {
    int x = 0, y = 0, width = 0, height = 0;
};

// Fills rows from the bottom, the tallest first; false when they do not fit in the size.
bool Shelve(std::vector<Placed>& placed, const std::vector<std::size_t>& order, int padding, int width, int height) {
    // With width 64 and padding 2, a 40 by 30 box goes to (0, 0). A 30 by 20 box would then end at
    // 72, so it opens a new row at y = 32, and a 20 by 10 box follows it at x = 32.
    int x = 0, y = 0, rowHeight = 0;
    for (const std::size_t i : order) {
        Placed& box = placed[i];
        if (box.width > width)
            return false;
        if (x + box.width > width) {
            x = 0;
            y += rowHeight + padding;
            rowHeight = 0;
        }
        if (y + box.height > height)
            return false;
        box.x = x, box.y = y;
        x += box.width + padding;
        // With the tallest boxes first, a row's first box already sets its height.
        rowHeight = std::max(rowHeight, box.height);
    }
    return true;
}

// Takes the nearest pixel at or below each position, without blending: when 100 columns shrink to
// 25, column 3 reads column 12.
std::vector<Texture::Pixel> Resized(const Texture& texture, int width, int height) {
    std::vector<Texture::Pixel> pixels(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            pixels[static_cast<std::size_t>(row) * width + column] =
                texture.Pixels()[static_cast<std::size_t>(row * texture.Height() / height) * texture.Width() +
                                 column * texture.Width() / width];
    return pixels;
}

} // namespace

std::shared_ptr<Texture> Texture::Pack(std::span<const std::shared_ptr<Texture>> textures, int padding, int maxSize,
                                       std::vector<TextureRegion>& regions) {
    regions.clear();
    if (textures.empty())
        return nullptr;
    maxSize = std::max(maxSize, 1);
    padding = std::max(padding, 0);
    // Only the indices are sorted, so the regions can still be given in the order of the input.
    std::vector<std::size_t> order(textures.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return textures[i]->Height(); });

    std::vector<Placed> placed(textures.size());
    int width = 1, height = 1;
    for (float scale = 1;; scale *= 0.5f) {
        // Sizes come from the originals at each scale, so rounding does not add up. No side falls
        // below one pixel.
        for (std::size_t i = 0; i < textures.size(); ++i)
            placed[i] = {0, 0, std::max(1, static_cast<int>(static_cast<float>(textures[i]->Width()) * scale)),
                         std::max(1, static_cast<int>(static_cast<float>(textures[i]->Height()) * scale))};
        // Grows the smaller side in powers of two until everything fits.
        bool fits = false;
        // The sizes tried run 1x1, 2x1, 2x2, 4x2 and so on.
        for (width = 1, height = 1; !fits && (width < maxSize || height < maxSize);) {
            if (!(fits = Shelve(placed, order, padding, width, height)))
                (width <= height && width < maxSize ? width : height) *= 2;
        }
        width = std::min(width, maxSize), height = std::min(height, maxSize);
        // The loop ends without trying the size at which both sides reach the limit, so that one
        // is tried here before everything is halved.
        if (fits || Shelve(placed, order, padding, width, height) || scale < 1e-4f)
            break;
    }

    // Starts fully transparent, so the padding between the textures stays clear.
    std::vector<Pixel> clear(static_cast<std::size_t>(width) * height, Pixel{0, 0, 0, 0});
    auto atlas = std::make_shared<Texture>(width, height, std::move(clear));
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const Placed& box = placed[i];
        const Texture& source = *textures[i];
        atlas->SetPixels(box.x, box.y, box.width, box.height,
                         box.width == source.Width() && box.height == source.Height()
                             ? source.Pixels()
                             : Resized(source, box.width, box.height));
        // A box at x = 32 in an atlas 128 wide gets the region x 0.25.
        regions.push_back({static_cast<float>(box.x) / static_cast<float>(width),
                           static_cast<float>(box.y) / static_cast<float>(height),
                           static_cast<float>(box.width) / static_cast<float>(width),
                           static_cast<float>(box.height) / static_cast<float>(height)});
    }
    return atlas;
}

void ReadJson(const JsonReader& reader, std::shared_ptr<Texture>& texture) {
    if (reader.IsNull()) {
        texture = nullptr;
    } else if (reader.IsArray() && reader.Size() > 0) {
        const auto palette = reader.As<std::vector<Color>>();
        texture = std::make_shared<Texture>(static_cast<int>(palette.size()), 1, palette);
        // Without point filtering, neighbouring colours of the palette would blend into each
        // other.
        texture->pointFilter = true;
    } else if (!(texture = Texture::Find(reader.Text()))) {
        reader.Fail("no sprite named \"" + reader.Text() + "\"");
    }
}

} // namespace Vyperon
