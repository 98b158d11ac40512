// Conversions between the engine's values and Qt's.
#pragma once

#include "engine/ui/ui_value.h"

#include <QColor>
#include <QVariant>

namespace Vyperon {

inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
QColor ToQt(const Color& color);
QVariant ToVariant(const UiValue& value);
UiValue FromVariant(const QVariant& variant);

} // namespace Vyperon
