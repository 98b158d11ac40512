/*
 * Carries values between the engine's UiValue and Qt's QVariant. Going out, one overload handles
 * each stored type; coming back, the choice rests on the variant's type id, and a type without a
 * case gives an empty value. Numbers return as double, so an int that goes through both ways ends
 * up as a double.
 */
#include "engine/ui/qt/variants.h"

#include "engine/math/math.h"

#include <QJSValue>

namespace Vyperon {

QColor ToQt(const Color& color) {
    using Math::Clamp01;
    // Clamping keeps bright colours in range: a red of 1.5 becomes 1.
    return QColor::fromRgbF(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a));
}

QVariant ToVariant(const UiValue& value) {
    struct Convert {
        QVariant operator()(std::monostate) const { return {}; }
        QVariant operator()(bool flag) const { return flag; }
        QVariant operator()(double number) const { return number; }
        QVariant operator()(const std::string& text) const { return ToQt(text); }
        QVariant operator()(const Color& color) const { return ToQt(color); }
        QVariant operator()(const std::vector<std::string>& texts) const {
            QStringList list;
            for (const std::string& text : texts)
                list.append(ToQt(text));
            return list;
        }
    };
    return std::visit(Convert(), value.Stored());
}

UiValue FromVariant(const QVariant& variant) {
    // A value from a script arrives wrapped, and would match no case below. It is unwrapped and
    // sent through this function once more.
    if (variant.metaType() == QMetaType::fromType<QJSValue>())
        return FromVariant(variant.value<QJSValue>().toVariant());
    switch (variant.typeId()) {
    case QMetaType::Bool:
        return variant.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return variant.toDouble();
    case QMetaType::QString:
        return variant.toString().toStdString();
    case QMetaType::QColor: {
        const auto color = variant.value<QColor>();
        return Color{color.redF(), color.greenF(), color.blueF(), color.alphaF()};
    }
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        std::vector<std::string> texts;
        // The elements of a mixed list are turned into text, so the number 3 becomes "3".
        for (const QString& text : variant.toStringList())
            texts.push_back(text.toStdString());
        return texts;
    }
    default:
        return {};
    }
}

} // namespace Vyperon
