#pragma once

// A two-handle slider: a bar between a head and a tail handle, dragged with
// the left mouse button, reporting both ends as fractions (three decimals)
// of the usable length. The scope widget places the measuring cursors from
// these fractions and sets the handles back when the cursors move.

#include <QColor>
#include <QWidget>

class QDoubleRangeSlider : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor bg_color READ GetBackgroundColor WRITE SetBackgroundColor)
    Q_PROPERTY(QColor bar_active_color READ GetActiveColor WRITE SetActiveColor)
    Q_PROPERTY(QColor bar_inactive_color READ GetInactiveColor WRITE SetInactiveColor)
public:
    enum AlignType { Vertical = 0, Horizontal = 1 };
    enum MoveType { Head = 1, Tail = 2 };

    QDoubleRangeSlider(AlignType alignment, QWidget* parent = nullptr);

    void SetHeadRatio(float ratio);
    void SetTailRatio(float ratio);
    void DisableHead(bool disabled) { m_headDisabled = disabled; }
    void DisableTail(bool disabled) { m_tailDisabled = disabled; }
    void SetExtraDataIndex(int index) { m_extraDataIndex = index; }
    void SetActiveColor(const QColor& color);
    void SetInactiveColor(const QColor& color);
    void SetBackgroundColor(const QColor& color);
    QColor GetActiveColor() const { return m_activeColor; }
    QColor GetInactiveColor() const { return m_inactiveColor; }
    QColor GetBackgroundColor() const { return m_backgroundColor; }

    // State, for owners and tests.
    int headPosition() const { return m_headPos; }
    int tailPosition() const { return m_tailPos; }
    int minimumPosition() const { return m_minPos; }
    int maximumPosition() const { return m_maxPos; }
    float headRatio() const { return m_headRatio; }
    float tailRatio() const { return m_tailRatio; }
    int usableLength() const;
    int dragState() const { return m_dragState; }
    QColor barColor() const { return m_barColor; }

signals:
    void BeforeRangeChange();
    void AfterRangeChange();
    void onRangeChanged(int type, int index, float headRatio, float tailRatio);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int handlesLength() const;
    QRect handleRect(int start) const;

    AlignType m_alignment;
    int m_borderWidth = 2;
    int m_margin = 1;
    QColor m_borderColor{Qt::gray};
    QColor m_barColor;
    QColor m_backgroundColor{Qt::white};
    int m_dragState = 0;
    int m_minPos = 0;
    int m_maxPos = 0;
    int m_headPos = 0;
    int m_tailPos = 0;
    float m_headRatio = 0.0f;
    float m_tailRatio = 1.0f;
    int m_handleWidth = 10;
    int m_left = 0;
    int m_top = 0;
    int m_right = -1;
    int m_bottom = -1;
    QColor m_activeColor{QStringLiteral("#87CEEB")};
    QColor m_inactiveColor{QStringLiteral("#C0C0C0")};
    bool m_headDisabled = false;
    bool m_tailDisabled = false;
    int m_extraDataIndex = 0;
};
