#include "engine/ui/qt/sprite_provider.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"

#include <cstring>
#include <map>
#include <mutex>

#include <QQuickWindow>
#include <QUrl>

namespace Vyperon {

namespace {

// Qt may ask for pictures from its render thread.
struct DefinedSprites {
    std::mutex lock;
    std::map<std::string, QImage, std::less<>> byName;
};

DefinedSprites& Defined() {
    static DefinedSprites sprites;
    return sprites;
}

} // namespace

void DefineSprite(std::string name, QImage image) {
    DefinedSprites& sprites = Defined();
    const std::scoped_lock lock(sprites.lock);
    sprites.byName.insert_or_assign(std::move(name), std::move(image));
}

void ForgetSprite(const std::string& name) {
    DefinedSprites& sprites = Defined();
    const std::scoped_lock lock(sprites.lock);
    sprites.byName.erase(name);
}

QImage ToImage(const Texture& texture) {
    QImage image(texture.Width(), texture.Height(), QImage::Format_RGBA8888_Premultiplied);
    const auto& pixels = texture.Pixels();
    for (int y = 0; y < texture.Height(); ++y)
        std::memcpy(image.scanLine(texture.Height() - 1 - y), &pixels[static_cast<std::size_t>(y * texture.Width())],
                    static_cast<std::size_t>(texture.Width()) * sizeof(Texture::Pixel));
    return image;
}

QImage LoadSprite(std::string_view name) {
    {
        DefinedSprites& sprites = Defined();
        const std::scoped_lock lock(sprites.lock);
        if (const auto found = sprites.byName.find(name); found != sprites.byName.end())
            return found->second;
    }
    QImage image;
    if (!name.empty())
        Log::Guarded("Sprite", [&] {
            if (!image.loadFromData(QByteArray::fromStdString(Assets::Read("art", name)), "PNG"))
                throw AssetError(fmt::format("\"{}\" is not a picture", name));
        });
    return image;
}

QImage Tinted(const QImage& image, const QColor& tint) {
    QImage tinted = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb factor = tint.rgba();
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(tinted.bits()), tinted.sizeInBytes() / sizeof(QRgb)))
        pixel = qRgba(qRed(pixel) * qRed(factor) / 255, qGreen(pixel) * qGreen(factor) / 255,
                      qBlue(pixel) * qBlue(factor) / 255, qAlpha(pixel) * qAlpha(factor) / 255);
    return tinted;
}

namespace {

// Keeps each pixel's light and drops its cover: blended over what lies below as if premultiplied, the picture adds to
// it, which is how a glow looks. No pass of its own is needed, on either renderer. The least cover, not none, because
// the software renderer skips pixels that cover nothing.
constexpr QRgb kLeastCover = 0x01000000;

QImage Additive(const QImage& image) {
    QImage added = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(added.bits()), added.sizeInBytes() / sizeof(QRgb)))
        pixel = (pixel & RGB_MASK) | kLeastCover;
    return added;
}

// "NAME", "NAME/RRGGBB", or either with "/add" after the tint ("NAME//add" without one); where `cover` is given, no
// larger than it takes to cover it.
QImage LoadSpriteById(const QString& id, QSize cover) {
    QImage image = LoadSprite(QUrl::fromPercentEncoding(id.section('/', 0, 0).toUtf8()).toStdString());
    if (image.isNull()) {
        // The log has its line already; a null image would add Qt's.
        image = QImage(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
    } else if (const QString tint = id.section('/', 1, 1); !tint.isEmpty()) {
        image = Tinted(image, QColor('#' + tint));
    }
    if (!cover.isEmpty() && image.width() > cover.width() && image.height() > cover.height())
        image = image.scaled(cover, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    if (id.section('/', 2, 2) == "add")
        image = Additive(image);
    // What a texture is uploaded from. Converted here, in place, the picture needs no second copy on its way.
    image.convertTo(QImage::Format_RGBA8888_Premultiplied);
    return image;
}

class SpriteTexture final : public QQuickTextureFactory {
public:
    SpriteTexture(QString id, QSize cover)
        : id_(std::move(id)), cover_(cover), image_(LoadSpriteById(id_, cover_)), size_(image_.size()) {}

    QSGTexture* createTexture(QQuickWindow* window) const override {
        QImage image = std::exchange(image_, {});
        return window->createTextureFromImage(image.isNull() ? LoadSpriteById(id_, cover_) : image);
    }
    QSize textureSize() const override { return size_; }
    int textureByteCount() const override { return size_.width() * size_.height() * 4; }
    QImage image() const override { return image_.isNull() ? LoadSpriteById(id_, cover_) : image_; }

private:
    QString id_;
    QSize cover_;
    // Until the first texture is made.
    mutable QImage image_;
    QSize size_;
};

} // namespace

QQuickTextureFactory* SpriteProvider::requestTexture(const QString& id, QSize* size, const QSize& requestedSize) {
    auto* texture = new SpriteTexture(id, requestedSize);
    *size = texture->textureSize();
    return texture;
}

} // namespace Vyperon
