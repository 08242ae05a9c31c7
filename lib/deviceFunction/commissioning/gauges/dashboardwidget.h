#pragma once

// A self-contained ring gauge: a full or partial ring filled up to the
// value, major and minor ticks inside the ring, number labels outside it, a
// needle from the centre over a hub and an optional value text under the
// ring. The minimum sits at 12 o'clock and values grow clockwise. It knows
// nothing of drives; callers pass their theme colours.

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QVector>
#include <QWidget>

class QFont;
class QFontMetrics;

namespace ZELStudio {

// The layout of one paint, recomputed every time.
struct DashboardGeometry
{
    QRectF widgetRect;
    QPointF center;
    double ringRadius = 0;       // radius of the ring's centre line
    double ringWidth = 0;
    double labelBaseRadius = 0;  // the ring's outer edge
    double hubRadius = 0;
    double needleHalfWidth = 0;
    QRectF valueTextRect;
    QVector<QRectF> labelRects;  // one per labelled tick, in tick order
    QVector<QString> labelTexts;
    // How much work the label fitting did: passes over all labels and
    // 1-pixel reductions of the ring radius.
    int fittingPasses = 0;
    int radiusReductions = 0;
};

// One tick mark as painted.
struct DashboardTick
{
    double value = 0;
    double length = 0;
    double penWidth = 0;
    bool major = false;
    bool active = false;
};

class DashboardWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DashboardWidget(QWidget* parent = nullptr);
    ~DashboardWidget() override;

    QSize sizeHint() const override;

    void setDashboardSize(const QSize& size);
    void setDashboardSize(int width, int height);
    QSize dashboardSize() const { return m_dashboardSize; }
    void updateWidgetSize();

    void setValueRange(double minimum, double maximum);
    double minimumValue() const { return m_minimum; }
    double maximumValue() const { return m_maximum; }

    void setMajorTickCount(int count);
    int majorTickCount() const { return m_majorTickCount; }
    double majorTickInterval() const;

    void setMinorTickCount(int count);
    int minorTickCount() const { return m_minorTickCount; }
    void setMinorTickStep(double step);
    double minorTickStep() const { return effectiveMinorTickStep(); }
    double minorTickInterval() const { return effectiveMinorTickStep(); }

    void setMajorTickValues(const QVector<double>& values);
    QVector<double> majorTickValues() const { return effectiveMajorTicks(); }

    void setArcSweepDegrees(double degrees);
    double arcSweepDegrees() const { return m_sweep; }

    void setShowDegreeSymbol(bool show);
    bool showDegreeSymbol() const { return m_showDegreeSymbol; }
    void setValueDecimalPlaces(int places);
    int valueDecimalPlaces() const { return m_decimalPlaces; }
    void setShowAngleValue(bool show);
    bool showAngleValue() const { return m_showAngleValue; }
    void setAngleTextPrefix(const QString& prefix);
    QString angleTextPrefix() const { return m_anglePrefix; }

    void setActiveColor(const QColor& color);
    QColor activeColor() const { return m_activeColor; }
    void setInactiveColor(const QColor& color);
    QColor inactiveColor() const { return m_inactiveColor; }
    void setLabelColor(const QColor& color);
    QColor labelColor() const { return m_labelColor; }
    void setValueColor(const QColor& color);
    QColor valueColor() const { return m_valueColor; }

    // The value arrives from drive replies: a non-finite one is ignored.
    void setValue(double value);
    void setAngle(double degrees) { setValue(degrees); }
    double value() const { return m_value; }
    double angle() const { return m_value; }

    // The layout and the ticks exactly as the next paint draws them, with
    // the fonts the paint uses.
    QFont labelFont() const;
    QFont valueFont() const;
    DashboardGeometry buildGeometry(const QFont& labelFont, const QFont& valueFont) const;
    QVector<DashboardTick> tickMarks() const;
    QPointF needleTip(const DashboardGeometry& geometry) const;
    QString valueDisplayText() const;

public slots:
    void setAngleSlot(double degrees) { setValue(degrees); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double scale() const;
    double valueEpsilon() const;
    double clampValue(double value) const;
    double normalizedValue(double value) const;
    double valueToWidgetAngle(double value) const;
    QPointF pointAt(const QPointF& center, double radius, double value) const;
    double effectiveMajorTickInterval() const;
    QVector<double> effectiveMajorTicks() const;
    double effectiveMinorTickStep() const;
    bool isMajorTickValue(double value, double minorStep) const;
    bool shouldMergeMinMaxTickLabels() const;
    QVector<double> majorTickLabels() const;
    QString formatNumber(double value) const;
    QString formatTickLabel(double value) const;
    QString formatMergedMinMaxTickLabel() const;
    QString formatTickLabelForDisplay(double value) const;
    QRectF labelRectForTick(const QFontMetrics& metrics, const QPointF& center, double labelBaseRadius,
                            double value, const QString& text) const;
    double maxLabelRadialOutset(const QFontMetrics& metrics) const;

    double m_minimum = 0;
    double m_maximum = 360;
    double m_value = 0;
    double m_sweep = 360;
    double m_minorStepValue = 0;
    int m_decimalPlaces = 0;
    int m_majorTickCount = 4;
    int m_minorTickCount = 4;
    bool m_useCustomMajorTicks = false;
    bool m_useCustomMinorStep = false;
    QVector<double> m_customMajorTickValues;
    bool m_showDegreeSymbol = true;
    QSize m_dashboardSize {200, 200};
    bool m_showAngleValue = true;
    QString m_anglePrefix;
    QColor m_activeColor {QStringLiteral("#11826c")};
    QColor m_inactiveColor {QStringLiteral("#D3D3D3")};
    QColor m_labelColor {QStringLiteral("#454F5B")};
    QColor m_valueColor {QStringLiteral("#11826c")};
};

} // namespace ZELStudio
