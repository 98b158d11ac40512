// Pictures by name, from the assets. QML asks for "image://sprite/NAME", or "image://sprite/NAME/RRGGBB" for a tint.
#pragma once

#include <QQuickImageProvider>

namespace Vyperon {

// Null for an empty name, and with an error in the log for a missing or broken picture.
QImage LoadSprite(std::string_view name);
QImage Tinted(const QImage& image, const QColor& tint);

class SpriteProvider final : public QQuickImageProvider {
public:
    SpriteProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace Vyperon
