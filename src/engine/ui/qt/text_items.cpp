/*
 * Draws bold text with a shadow or outline, shrunk or wrapped to the item's width. A change of
 * text or metrics runs Measure, which sets the implicit size; paint then asks Fit for the letter
 * size and lines that the actual width allows, and hands each line to PaintLine. Fit's one-line
 * mode compares width() with implicitWidth(), so it relies on Measure having run. Markup stands
 * apart and turns the game's tags into Qt's styled text.
 */
#include "engine/ui/qt/text_items.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

namespace Vyperon {

namespace {

// All as shares of the letter size.
constexpr qreal kThickening = 0.05;
// The pen is centred on the letter's edge, so half of it shows: at size 40 it is 8.8 wide and
// reaches 4.4 out, inside the side margin of 5.6.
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
    // Measure returns early until the base class has marked the item complete, so the properties
    // set during creation cost one measurement, here.
    Measure();
}

void OutlinedText::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged)
        update();
}

void OutlinedText::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // The width decides the wrapping and so the implicit height. A change of height alone, such as
    // Measure's own, needs no new measurement.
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

QStringList OutlinedText::Paragraphs() const {
    QStringList lines = text_.split('\n');
    for (QString& line : lines)
        line = line.simplified();
    return lines;
}

// Room the effect needs beyond the letters, as left, top, right, bottom: a shadow at (3, -2) gives
// 0, 2, 3, 0. The default outline asks for none, as the margins hold it.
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
    const QStringList paragraphs = Paragraphs();
    qreal advance = 0;
    for (const QString& line : paragraphs)
        advance = std::max(advance, metrics.horizontalAdvance(line));
    const QMarginsF reach = EffectReach();
    // Must come before Fit, which reads width(); that follows the implicit width where the layout
    // sets none. Without an effect, an advance of 100 at size 40 gives ceil(100 + 11.2) + 1 = 113.
    setImplicitWidth(std::ceil(advance + 2 * kSideMargin * size_ + reach.left() + reach.right()) + 1);
    const qsizetype lineCount = maximumLineCount_ > 1 ? Fit().lines.size() : paragraphs.size();
    setImplicitHeight(std::ceil(std::max<qreal>(0, BlockHeight(lineCount, size_)) + reach.top() + reach.bottom()));
    update();
}

qreal OutlinedText::LineStep(int size) const {
    // The extra spacing is given for the full size and shrinks along: with size_ 40 and spacing
    // 10, size 20 steps 22 + 5 = 27.
    return kLineStep * size + lineSpacing_ * static_cast<qreal>(size) / std::max(size_, 1);
}

qreal OutlinedText::BlockHeight(qsizetype lineCount, int size) const {
    // Three lines at size 20 without extra spacing take 29 + 2 * 22 = 73. No lines count as one,
    // so empty text keeps a height.
    return kLineHeight * size + static_cast<qreal>(std::max<qsizetype>(lineCount, 1) - 1) * LineStep(size);
}

OutlinedText::Fitted OutlinedText::Fit() const {
    const QStringList paragraphs = Paragraphs();
    const int smallest = std::min(minimumSize_, size_);
    if (maximumLineCount_ <= 1) {
        // A width of 150 against an implicit 200 turns size 40 into 30. Text is never enlarged,
        // and where smallest stops the shrinking, paint elides.
        const qreal fit = std::min<qreal>(1, width() / std::max<qreal>(1, implicitWidth()));
        return {std::max(smallest, static_cast<int>(size_ * fit)), paragraphs};
    }
    const QMarginsF reach = EffectReach();
    QStringList lines;
    // Each size is wrapped anew, since smaller letters break elsewhere. Wrap lets an overlong word
    // stand, so the widths are checked besides the line count.
    for (int size = size_; size >= smallest; --size) {
        const QFontMetricsF metrics(Font(size));
        const qreal room = width() - reach.left() - reach.right() - 2 * kSideMargin * size;
        lines.clear();
        for (const QString& paragraph : paragraphs)
            lines += Wrap(paragraph, metrics, room);
        const auto fits = [&](const QString& line) { return metrics.horizontalAdvance(line) <= room; };
        if (lines.size() <= maximumLineCount_ && std::ranges::all_of(lines, fits))
            return {size, lines};
    }
    // Even the smallest letters need more lines: the last one takes the rest and elides.
    while (lines.size() > maximumLineCount_)
        lines[lines.size() - 2] += ' ' + lines.takeLast();
    return {smallest, lines};
}

int OutlinedText::FittedSize() const {
    return Fit().size;
}

void OutlinedText::paint(QPainter* painter) {
    const auto [size, lines] = Fit();
    const QFont font = Font(size);
    const QFontMetricsF metrics(font);
    const qreal margin = kSideMargin * size;
    const QMarginsF reach = EffectReach();
    const qreal inner = width() - reach.left() - reach.right();
    const qreal share = alignment_ == Qt::AlignLeft ? 0 : alignment_ == Qt::AlignRight ? 1 : 0.5;
    const qreal step = LineStep(size);
    // Centres the block in the height the effect leaves: height 100, one line of 58 and a shadow 4
    // down give 19 above and 23 below.
    const qreal top = (height() - BlockHeight(lines.size(), size) + reach.top() - reach.bottom()) / 2;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Allows one margin more than the wrapping in Fit does, so a line accepted there is not
        // cut here.
        const QString line = metrics.elidedText(lines[i], Qt::ElideRight, inner - margin);
        const qreal spare = inner - 2 * margin - metrics.horizontalAdvance(line);
        const qreal middle = top + kLineHeight * size / 2 + i * step;
        QPainterPath letters;
        // Under the default odd-even rule, overlapping strokes within a letter would leave holes.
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
        // These are the bounds of this one line, so each line runs through the whole gradient.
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
    // Comes last, to cover the inner half of the outline or the copies beneath.
    solid(letters, fill);
}

QString Markup::toStyledText(const QString& markup) const {
    static const QRegularExpression bold("&lt;(/?b)&gt;");
    static const QRegularExpression color("&lt;color=(#[0-9A-Fa-f]{6})(?:[0-9A-Fa-f]{2})?&gt;");
    // The text is escaped first and only known tags are turned back, so other angle brackets show
    // as text. Eight digits lose the last two: #FF8800CC becomes #FF8800.
    return markup.toHtmlEscaped()
        .replace(bold, "<\\1>")
        .replace(color, "<font color=\"\\1\">")
        .replace("&lt;/color&gt;", "</font>")
        .replace('\n', "<br>");
}

} // namespace Vyperon
