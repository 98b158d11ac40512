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

void OutlinedText::Measure() {
    if (!isComponentComplete())
        return;
    const qreal advance = QFontMetricsF(Font(size_)).horizontalAdvance(text_.simplified());
    setImplicitSize(std::ceil(advance + 2 * kSideMargin * size_) + 1, std::ceil(kLineHeight * size_));
    update();
}

void OutlinedText::paint(QPainter* painter) {
    const qreal fit = std::min<qreal>(1, width() / std::max<qreal>(1, implicitWidth()));
    const int size = std::max(std::min(minimumSize_, size_), static_cast<int>(size_ * fit));
    const QFont font = Font(size);
    const QFontMetricsF metrics(font);
    const qreal margin = kSideMargin * size;
    const QString line = metrics.elidedText(text_.simplified(), Qt::ElideRight, width() - margin);
    const qreal spare = width() - 2 * margin - metrics.horizontalAdvance(line);
    const qreal share = alignment_ == Qt::AlignLeft ? 0 : alignment_ == Qt::AlignRight ? 1 : 0.5;

    QPainterPath letters;
    letters.setFillRule(Qt::WindingFill);
    letters.addText(margin + spare * share, height() / 2 + kBaselineBelowMiddle * size, font, line);
    const auto pen = [size](const QColor& color, qreal width) {
        return QPen(color, width * size, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    };
    painter->strokePath(letters.translated(0, kDrop * size), pen(outlineColor_, kOutlineWidth));
    painter->strokePath(letters, pen(outlineColor_, kOutlineWidth));
    painter->fillPath(letters, color_);
    // Chinese strokes lie too close together to be thickened.
    const bool isDense = std::ranges::any_of(line, [](QChar letter) { return letter.script() == QChar::Script_Han; });
    if (!isDense)
        painter->strokePath(letters, pen(color_, kThickening));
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
