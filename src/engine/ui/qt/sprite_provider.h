// Pictures by name, from the assets. QML asks for "image://sprite/NAME", or "image://sprite/NAME/RRGGBB" for a tint.
#pragma once

#include <QQuickImageProvider>

namespace Vyperon {

class Texture;

// Null for an empty name, and with an error in the log for a missing or broken picture.
QImage LoadSprite(std::string_view name);
QImage Tinted(const QImage& image, const QColor& tint);
QImage ToImage(const Texture& texture);

// A picture made at run time, found by its name before the assets are asked.
void DefineSprite(std::string name, QImage image);
void ForgetSprite(const std::string& name);

// It hands out textures that keep no copy of their picture once drawn: the graphics memory holds it then, and a
// second window, or the first after it let go of its graphics, reads it again from the assets.
class SpriteProvider final : public QQuickImageProvider {
public:
    SpriteProvider() : QQuickImageProvider(Texture) {}

    QQuickTextureFactory* requestTexture(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace Vyperon
