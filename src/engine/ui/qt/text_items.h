// What QML needs for the game's texts beyond Qt's own Text.
#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QStringList>

namespace Vyperon {

// Thickened letters with an outline and a drop, painted once for each change. A text too wide for one line breaks
// between words into up to `maximumLineCount` lines (its implicit height follows), then shrinks, down to `minimumSize`,
// and then elides.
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
    Q_PROPERTY(int maximumLineCount MEMBER maximumLineCount_ NOTIFY metricsChanged)

public:
    OutlinedText();

    void paint(QPainter* painter) override;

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
    struct Lines {
        int size;
        QStringList lines;
    };

    QFont Font(int size) const;
    void Measure();
    // The letter size and lines that the text takes in the item's width.
    Lines Fit() const;

    QString text_;
    QString family_;
    int size_ = 32;
    int minimumSize_ = 1;
    QColor color_ = Qt::white;
    QColor outlineColor_ = Qt::black;
    int alignment_ = Qt::AlignHCenter;
    int maximumLineCount_ = 1;
};

class Markup : public QObject {
    Q_OBJECT

public:
    // Keeps <b> and <color=#RRGGBB> and escapes all else, so that a text can never load a picture or hold a link.
    Q_INVOKABLE QString toStyledText(const QString& markup) const;
};

} // namespace Vyperon
