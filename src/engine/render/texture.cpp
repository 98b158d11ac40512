#include "engine/render/texture.h"

#include "engine/math/math.h"
#include "engine/render/asset_cache.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstring>

namespace Vyperon {
namespace {

constexpr int kTextPixels = 96;
constexpr int kOutlinePixels = 9;

std::shared_ptr<Texture> FromImage(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGBA8888_Premultiplied).mirrored();
    std::vector<Texture::Pixel> pixels(static_cast<std::size_t>(image.width()) * image.height());
    std::memcpy(pixels.data(), image.constBits(), pixels.size() * sizeof(Texture::Pixel));
    return std::make_shared<Texture>(image.width(), image.height(), std::move(pixels));
}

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
        return image.isNull() ? nullptr : FromImage(image);
    });
}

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
    const QString line = QString::fromUtf8(text.data(), std::ssize(text));
    const QFontMetricsF metrics(font);
    QPainterPath letters;
    letters.addText(2 * kOutlinePixels, metrics.ascent() + kOutlinePixels, font, line);

    QImage image(static_cast<int>(metrics.horizontalAdvance(line)) + 4 * kOutlinePixels,
                 static_cast<int>(metrics.height()) + 2 * kOutlinePixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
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
    if (width < 1 || height < 1 || pixels_.size() != static_cast<std::size_t>(width) * height)
        throw std::invalid_argument("a texture's pixels do not fill its size");
}

Color Texture::GetPixel(int x, int y) const {
    const Pixel& pixel = pixels_[std::clamp(y, 0, height_ - 1) * width_ + std::clamp(x, 0, width_ - 1)];
    const float alpha = pixel[3];
    return alpha == 0 ? kClear : Color{pixel[0] / alpha, pixel[1] / alpha, pixel[2] / alpha, alpha / 255};
}

void ReadJson(const JsonReader& reader, std::shared_ptr<Texture>& texture) {
    if (reader.IsNull()) {
        texture = nullptr;
    } else if (reader.IsArray() && reader.Size() > 0) {
        const auto palette = reader.As<std::vector<Color>>();
        texture = std::make_shared<Texture>(static_cast<int>(palette.size()), 1, palette);
        texture->pointFilter = true;
    } else if (!(texture = Texture::Find(reader.Text()))) {
        reader.Fail("no sprite named \"" + reader.Text() + "\"");
    }
}

} // namespace Vyperon
