#include "engine/ui/qt/text_items.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

namespace Vyperon {

namespace {

// All as shares of the letter size.
constexpr qreal kThickening = 0.05;
constexpr qreal kOutlineWidth = 0.22;
constexpr qreal kDrop = 0.06;
constexpr qreal kSideMargin = 0.14;
constexpr qreal kLineHeight = 1.45;
constexpr qreal kBaselineBelowMiddle = 0.33;

} // namespace

OutlinedText::OutlinedText() {
    setAntialiasing(true);
    connect(this, &OutlinedText::textChanged, this, &OutlinedText::Measure);
    connect(this, &OutlinedText::metricsChanged, this, &OutlinedText::Measure);
    connect(this, &OutlinedText::lookChanged, this, [this] { update(); });
}

void OutlinedText::componentComplete() {
    QQuickPaintedItem::componentComplete();
    Measure();
}

void OutlinedText::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged)
        update();
}

QSGNode* OutlinedText::updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) {
    if (isVisible())
        return QQuickPaintedItem::updatePaintNode(node, data);
    delete node;
    return nullptr;
}

QFont OutlinedText::Font(int size) const {
    QFont font(family_);
    font.setPixelSize(std::max(size, 1));
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setLetterSpacing(QFont::AbsoluteSpacing, size * kThickening / 2);
    return font;
}

QStringList OutlinedText::Lines() const {
    QStringList lines = text_.split('\n');
    for (QString& line : lines)
        line = line.simplified();
    return lines;
}

QMarginsF OutlinedText::EffectReach() const {
    const qreal x = std::abs(effectX_), y = std::abs(effectY_);
    switch (effect_) {
    case Shadow:
        return {std::max<qreal>(0, -effectX_), std::max<qreal>(0, -effectY_), std::max<qreal>(0, effectX_),
                std::max<qreal>(0, effectY_)};
    case Outline8:
        return {x, y, x, y};
    default:
        return {};
    }
}

void OutlinedText::Measure() {
    if (!isComponentComplete())
        return;
    const QFontMetricsF metrics(Font(size_));
    const QStringList lines = Lines();
    qreal advance = 0;
    for (const QString& line : lines)
        advance = std::max(advance, metrics.horizontalAdvance(line));
    const QMarginsF reach = EffectReach();
    const qreal height = lines.size() * kLineHeight * size_ + (lines.size() - 1) * lineSpacing_;
    setImplicitSize(std::ceil(advance + 2 * kSideMargin * size_ + reach.left() + reach.right()) + 1,
                    std::ceil(std::max<qreal>(0, height) + reach.top() + reach.bottom()));
    update();
}

int OutlinedText::FittedSize() const {
    const qreal fit = std::min<qreal>(1, width() / std::max<qreal>(1, implicitWidth()));
    return std::max(std::min(minimumSize_, size_), static_cast<int>(size_ * fit));
}

void OutlinedText::paint(QPainter* painter) {
    const int size = FittedSize();
    const QFont font = Font(size);
    const QFontMetricsF metrics(font);
    const qreal margin = kSideMargin * size;
    const QMarginsF reach = EffectReach();
    const qreal inner = width() - reach.left() - reach.right();
    const qreal share = alignment_ == Qt::AlignLeft ? 0 : alignment_ == Qt::AlignRight ? 1 : 0.5;
    const QStringList lines = Lines();
    const qreal lineHeight = kLineHeight * size;
    const qreal spacing = lineSpacing_ * static_cast<qreal>(size) / std::max(size_, 1);
    const qreal block = lines.size() * lineHeight + (lines.size() - 1) * spacing;
    const qreal top = (height() - block + reach.top() - reach.bottom()) / 2;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = metrics.elidedText(lines[i], Qt::ElideRight, inner - margin);
        const qreal spare = inner - 2 * margin - metrics.horizontalAdvance(line);
        const qreal middle = top + i * (lineHeight + spacing) + lineHeight / 2;
        QPainterPath letters;
        letters.setFillRule(Qt::WindingFill);
        letters.addText(reach.left() + margin + spare * share, middle + kBaselineBelowMiddle * size, font, line);
        // Chinese strokes lie too close together to be thickened.
        const bool isDense =
            std::ranges::any_of(line, [](QChar letter) { return letter.script() == QChar::Script_Han; });
        PaintLine(*painter, letters, size, isDense);
    }
}

void OutlinedText::PaintLine(QPainter& painter, const QPainterPath& letters, int size, bool isDense) const {
    const auto pen = [size](const QBrush& brush, qreal width) {
        return QPen(brush, width * size, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    };
    const auto solid = [&](const QPainterPath& path, const QBrush& brush) {
        painter.fillPath(path, brush);
        if (!isDense)
            painter.strokePath(path, pen(brush, kThickening));
    };
    QBrush fill(color_);
    if (gradient_) {
        const auto times = [this](const QColor& shade) {
            return QColor::fromRgbF(shade.redF() * color_.redF(), shade.greenF() * color_.greenF(),
                                    shade.blueF() * color_.blueF(), shade.alphaF() * color_.alphaF());
        };
        const QRectF bounds = letters.boundingRect();
        QLinearGradient shading(0, bounds.top(), 0, bounds.bottom());
        shading.setColorAt(0, times(gradientTop_));
        shading.setColorAt(1, times(gradientBottom_));
        fill = QBrush(shading);
    }

    switch (effect_) {
    case Shadow:
        solid(letters.translated(effectX_, effectY_), effectColor_);
        break;
    case Outline8:
        for (const int dx : {-1, 0, 1})
            for (const int dy : {-1, 0, 1})
                if (dx != 0 || dy != 0)
                    solid(letters.translated(dx * effectX_, dy * effectY_), effectColor_);
        break;
    default:
        painter.strokePath(letters.translated(0, kDrop * size), pen(outlineColor_, kOutlineWidth));
        painter.strokePath(letters, pen(outlineColor_, kOutlineWidth));
    }
    solid(letters, fill);
}

QString Markup::toStyledText(const QString& markup) const {
    static const QRegularExpression bold("&lt;(/?b)&gt;");
    static const QRegularExpression color("&lt;color=(#[0-9A-Fa-f]{6})(?:[0-9A-Fa-f]{2})?&gt;");
    return markup.toHtmlEscaped()
        .replace(bold, "<\\1>")
        .replace(color, "<font color=\"\\1\">")
        .replace("&lt;/color&gt;", "</font>")
        .replace('\n', "<br>");
}

} // namespace Vyperon
