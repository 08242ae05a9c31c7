#pragma once

// A painted arrow between two framed cards in the horizontal row of the
// phase identification flow, with an optional hint above or below the
// line. The line's height follows the cards it finds among its parent's
// children by their object names; clicks pass through to what lies below.

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

class QPainter;

namespace ZELStudio {

class PhaseIdentifyFlowConnectorWidget : public QWidget
{
    Q_OBJECT
public:
    // Callers may hand in any number: every type but Arrow draws nothing,
    // every position but HintAbove is below; the fixed underlying type makes
    // such numbers valid values.
    enum ConnectorType : int { Arrow = 0, Blank = 1 };
    enum HintPosition : int { HintAbove = 0, HintBelow = 1 };

    static constexpr int kBlankWidth = 60;
    static constexpr int kArrowHeadLength = 10;
    static constexpr int kArrowHeadHalfHeight = 6;
    static constexpr int kHintGap = 4;

    explicit PhaseIdentifyFlowConnectorWidget(ConnectorType type, QWidget* parent = nullptr);

    void setLineColor(const QColor& color);
    QColor lineColor() const { return m_lineColor; }
    void setHintTextColor(const QColor& color);
    QColor hintTextColor() const { return m_hintTextColor; }
    void setConnectorType(ConnectorType type);
    ConnectorType connectorType() const { return m_type; }
    void setHintText(const QString& text);
    QString hintText() const { return m_hintText; }
    void setHintPosition(HintPosition position);
    HintPosition hintPosition() const { return m_hintPosition; }

    void updateFixedWidth();
    // The width for a hint of the given advance in pixels.
    static int widthFor(ConnectorType type, bool hasHint, int hintAdvance);

    // The line's y in this widget's coordinates for a widget of height.
    int resolveLineY(int height) const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool isArrow() const { return m_type == Arrow; }
    void applyWidthRule();
    void drawArrowHead(QPainter& painter, const QPointF& tip) const;
    void drawHintText(QPainter& painter, int lineY, int width) const;

    ConnectorType m_type;
    QColor m_lineColor {QStringLiteral("#11826c")};
    QColor m_hintTextColor {QStringLiteral("#637381")};
    QString m_hintText;
    HintPosition m_hintPosition = HintAbove;
    QPointer<QWidget> m_watchedParent;
};

} // namespace ZELStudio
