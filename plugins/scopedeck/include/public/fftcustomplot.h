#pragma once

// The plot of the spectrum and phase views: a scope plot with a title row,
// one main graph that the views fill with a calculated curve, an optional
// logarithmic frequency axis and measuring cursors; plus, as optional slots,
// the editing and legend interactions of a classic plot window.

#include "qbrcustomplot.h"

class QMenu;

class FftCustomPlot : public QbrCustomPlot
{
    Q_OBJECT
public:
    struct _CustomPlotPro
    {
        QString title;
        QString xLabel;
        QString yLabel;
    };
    struct _GraphPro
    {
        int id = 0;
        QString name;
        double xLower = 0;
        double xUpper = 1;
        double yLower = 0;
        double yUpper = 1;
        QColor color{Qt::black};
        int lineStyle = QCPGraph::lsLine;
    };

    explicit FftCustomPlot(QWidget* parent = nullptr);
    ~FftCustomPlot() override;

    void init(const _CustomPlotPro& pro);
    void initPlot();
    void setLightTheme(bool light) { mLightTheme = light ? 1 : 0; }
    void setTitle(const QString& title);
    QString title() const;
    void colorChanged(QColor color);
    void addCustomGraph(const QVector<double>& keys, const QVector<double>& values, bool logX = false,
                        bool logY = false);
    void removeGraphsData();
    void changeRange(QCPRange x, QCPRange y, bool logX);
    void channelChanged(_GraphPro pro);
    // The smallest power of ten (1, 10, 100, ...) not below the value.
    static double logUpperBound(double upper);
    // The context menu contextMenuRequest opens at a widget position.
    QMenu* buildContextMenu(const QPoint& pos);

public slots:
    void onXRangeChanged(QCPRange range);
    void titleDoubleClick(QMouseEvent* event);
    void axisLabelDoubleClick(QCPAxis* axis, QCPAxis::SelectablePart part);
    void legendDoubleClick(QCPLegend* legend, QCPAbstractLegendItem* item);
    void mousePress();
    void mouseWheel();
    void selectionChanged();
    void contextMenuRequest(QPoint pos);
    void moveLegend();
    void removeSelectedGraph();
    void removeAllGraphs();

private:
    QCPGraph* ensureMainGraph();
    // The orientation of a selected x or y axis line, else both.
    Qt::Orientations selectedAxisOrientation() const;

    int mLightTheme = 1;
    QColor mDarkBackground{48, 47, 47};
    QColor mDarkForeground{170, 170, 170};
    QColor mLightBackground{255, 255, 255};
    QColor mLightSubGrid{222, 222, 222};
    QColor mLightForeground{85, 85, 85};
};
