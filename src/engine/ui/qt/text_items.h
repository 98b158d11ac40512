// What QML needs for the game's texts beyond Qt's own Text.
#pragma once

#include <QColor>
#include <QQuickPaintedItem>

namespace Vyperon {

// Lines of thickened letters, painted once for each change. Their rim is the theme's round outline with a drop, or a
// plain drop shadow, or eight offset copies around them; their fill is one colour or a top-to-bottom gradient times
// that colour. A line break starts a new line, and a text too wide for its width breaks between words into up to
// `maximumLineCount` lines (its implicit height follows). Then it shrinks, down to `minimumSize`, and then elides.
class OutlinedText : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text_ NOTIFY textChanged)
    Q_PROPERTY(QString family MEMBER family_ NOTIFY metricsChanged)
    Q_PROPERTY(int size MEMBER size_ NOTIFY metricsChanged)
    Q_PROPERTY(int minimumSize MEMBER minimumSize_ NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY lookChanged)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor_ NOTIFY lookChanged)
    // Text.AlignLeft, Text.AlignHCenter or Text.AlignRight.
    Q_PROPERTY(int horizontalAlignment MEMBER alignment_ NOTIFY lookChanged)
    // 0 the theme's rim in outlineColor, 1 a shadow, 2 an outline in eight directions, both in effectColor and
    // effectX, effectY pixels away (y down).
    Q_PROPERTY(int effect MEMBER effect_ NOTIFY metricsChanged)
    Q_PROPERTY(qreal effectX MEMBER effectX_ NOTIFY metricsChanged)
    Q_PROPERTY(qreal effectY MEMBER effectY_ NOTIFY metricsChanged)
    Q_PROPERTY(QColor effectColor MEMBER effectColor_ NOTIFY lookChanged)
    Q_PROPERTY(bool gradient MEMBER gradient_ NOTIFY lookChanged)
    Q_PROPERTY(QColor gradientTop MEMBER gradientTop_ NOTIFY lookChanged)
    Q_PROPERTY(QColor gradientBottom MEMBER gradientBottom_ NOTIFY lookChanged)
    // Pixels added between two lines; negative brings them closer.
    Q_PROPERTY(int lineSpacing MEMBER lineSpacing_ NOTIFY metricsChanged)
    // The size that fitting the width leaves.
    Q_PROPERTY(int fittedSize READ FittedSize)
    Q_PROPERTY(int maximumLineCount MEMBER maximumLineCount_ NOTIFY metricsChanged)

public:
    OutlinedText();

    void paint(QPainter* painter) override;
    int FittedSize() const;

Q_SIGNALS:
    void textChanged();
    void metricsChanged();
    void lookChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    // A hidden text keeps no painted image, so that the windows that wait out of sight hold no memory for theirs.
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    enum Effect { Rim, Shadow, Outline8 };
    struct Fitted {
        int size;
        QStringList lines;
    };

    QFont Font(int size) const;
    // The text's own lines, each with its white space folded.
    QStringList Paragraphs() const;
    // How far the effect reaches past the letters on each side.
    QMarginsF EffectReach() const;
    void Measure();
    // The letter size and lines that the text takes in the item's width.
    Fitted Fit() const;
    // From one line to the next, and from the top of the first line to the bottom of the last.
    qreal LineStep(int size) const;
    qreal BlockHeight(qsizetype lineCount, int size) const;
    void PaintLine(QPainter& painter, const QPainterPath& letters, int size, bool isDense) const;

    QString text_;
    QString family_;
    int size_ = 32;
    int minimumSize_ = 1;
    QColor color_ = Qt::white;
    QColor outlineColor_ = Qt::black;
    int alignment_ = Qt::AlignHCenter;
    int effect_ = Rim;
    qreal effectX_ = 1;
    qreal effectY_ = 1;
    QColor effectColor_ = Qt::black;
    bool gradient_ = false;
    QColor gradientTop_ = Qt::white;
    QColor gradientBottom_ = Qt::white;
    int lineSpacing_ = 0;
    int maximumLineCount_ = 1;
};

class Markup : public QObject {
    Q_OBJECT

public:
    // Keeps <b> and <color=#RRGGBB> and escapes all else, so that a text can never load a picture or hold a link.
    Q_INVOKABLE QString toStyledText(const QString& markup) const;
};

} // namespace Vyperon
