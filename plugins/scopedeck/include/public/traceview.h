#pragma once

// One Bode page: a CustomTracePlot with one curve, line styles, axis
// fitting, grids, data tracking and select zoom on request from the tool
// bar, and x ranges passed on so that two pages scroll together.

#include "customtraceplot.h"

#include <QList>
#include <QVector>
#include <QWidget>

namespace ZELStudio {

class TraceView : public QWidget
{
    Q_OBJECT
public:
    explicit TraceView(QWidget* parent = nullptr);
    ~TraceView() override;

    void init(const _CustomTracePlot& record);
    CustomTracePlot* getCustomTracePlot() const { return m_plot; }
    void removeGraphsData();
    void addDataToPlot(const QVector<double>& keys, const QList<QVector<double>>& values);

public slots:
    void changeGraphicLineType(int lineType);
    void changeXYAdaptType(int adaptType);
    void changeTrack(bool enabled);
    void changeSelectZoom(bool enabled);
    void showXGrid(bool show);
    void showYGrid(bool show);
    void xAxisRangeChanged(QCPRange range);
    void onRangeChanged(QCPRange range);
    void onSelectZoomRestoreAxis();
    void onEnterLeaveWidget(bool entered);
    void selectionChanged();

signals:
    void xAxisRangeChangedSignal(QCPRange range);

private:
    void fitX();
    void fitY(bool symmetric);
    void connectRange();
    void disconnectRange();

    CustomTracePlot* m_plot = nullptr;
    bool m_track = false;
    int m_lineType = 0;
    _CustomTracePlot m_record;
    QMetaObject::Connection m_rangeConnection;
};

} // namespace ZELStudio
