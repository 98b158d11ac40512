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
// From one line's baseline to the next.
constexpr qreal kLineStep = 1.1;

// Breaks between words into lines no wider than `room`; a word wider than that keeps a line of its own.
QStringList Wrap(const QString& text, const QFontMetricsF& metrics, qreal room) {
    QStringList lines;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + ' ' + word) <= room)
            lines.back() += ' ' + word;
        else
            lines.append(word);
    }
    return lines;
}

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

void OutlinedText::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (maximumLineCount_ > 1 && newGeometry.width() != oldGeometry.width())
        Measure();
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
    setImplicitWidth(std::ceil(advance + 2 * kSideMargin * size_) + 1);
    const qsizetype lineCount = maximumLineCount_ > 1 ? Fit().lines.size() : 1;
    setImplicitHeight(std::ceil((kLineHeight + kLineStep * (lineCount - 1)) * size_));
    update();
}

OutlinedText::Lines OutlinedText::Fit() const {
    const QString text = text_.simplified();
    const int smallest = std::min(minimumSize_, size_);
    if (maximumLineCount_ <= 1) {
        const qreal fit = std::min<qreal>(1, width() / std::max<qreal>(1, implicitWidth()));
        return {std::max(smallest, static_cast<int>(size_ * fit)), {text}};
    }
    QStringList lines;
    for (int size = size_; size >= smallest; --size) {
        const QFontMetricsF metrics(Font(size));
        const qreal room = width() - 2 * kSideMargin * size;
        lines = Wrap(text, metrics, room);
        const auto fits = [&](const QString& line) { return metrics.horizontalAdvance(line) <= room; };
        if (lines.size() <= maximumLineCount_ && std::ranges::all_of(lines, fits))
            return {size, lines};
    }
    // Even the smallest letters need more lines: the last one takes the rest and elides.
    while (lines.size() > maximumLineCount_)
        lines[lines.size() - 2] += ' ' + lines.takeLast();
    return {smallest, lines};
}

void OutlinedText::paint(QPainter* painter) {
    const auto [size, lines] = Fit();
    const QFont font = Font(size);
    const QFontMetricsF metrics(font);
    const qreal margin = kSideMargin * size;
    const qreal share = alignment_ == Qt::AlignLeft ? 0 : alignment_ == Qt::AlignRight ? 1 : 0.5;
    const qreal firstBaseline = height() / 2 + kBaselineBelowMiddle * size - kLineStep * size * (lines.size() - 1) / 2;

    QPainterPath letters;
    letters.setFillRule(Qt::WindingFill);
    bool isDense = false;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString line = metrics.elidedText(lines[index], Qt::ElideRight, width() - margin);
        const qreal spare = width() - 2 * margin - metrics.horizontalAdvance(line);
        letters.addText(margin + spare * share, firstBaseline + kLineStep * size * index, font, line);
        // Chinese strokes lie too close together to be thickened.
        isDense =
            isDense || std::ranges::any_of(line, [](QChar letter) { return letter.script() == QChar::Script_Han; });
    }
    const auto pen = [size](const QColor& color, qreal width) {
        return QPen(color, width * size, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    };
    painter->strokePath(letters.translated(0, kDrop * size), pen(outlineColor_, kOutlineWidth));
    painter->strokePath(letters, pen(outlineColor_, kOutlineWidth));
    painter->fillPath(letters, color_);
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
