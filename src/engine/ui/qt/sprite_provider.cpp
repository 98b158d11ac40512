#include "engine/ui/qt/sprite_provider.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"

#include <QUrl>

namespace Vyperon {

QImage LoadSprite(std::string_view name) {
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

QImage SpriteProvider::requestImage(const QString& id, QSize* size, const QSize&) {
    QImage image = LoadSprite(QUrl::fromPercentEncoding(id.section('/', 0, 0).toUtf8()).toStdString());
    if (image.isNull()) {
        // The log has its line already; a null image would add Qt's.
        image = QImage(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
    } else if (const QString tint = id.section('/', 1); !tint.isEmpty()) {
        image = Tinted(image, QColor('#' + tint));
    }
    *size = image.size();
    return image;
}

} // namespace Vyperon
