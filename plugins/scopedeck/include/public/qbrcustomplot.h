#pragma once

// The plot every trace is drawn on: QCustomPlot with a fixed interaction
// set (rubber-band zoom with the middle button, or the left one in
// select-zoom mode; wheel zoom and drag of the axes of the selected graphs),
// the tips window or cross-hair marker that follows the nearest sample, and
// the trigger-position marker. It knows graphs, not channels: the channel
// manager creates the graphs (named after their channels) and value axes.
// GUI thread only.

#include "qbrmultichanneltracer.h"

#include <qcustomplot.h>

#include <QCursor>
#include <QList>
#include <QMap>

class QbrTracer;
class QbrTraceLine;

class QbrCustomPlot : public QCustomPlot
{
    Q_OBJECT
public:
    explicit QbrCustomPlot(QWidget* parent = nullptr);
    ~QbrCustomPlot() override;

    void addCustomGraph(const QVector<double>& keys, const QVector<double>& values, bool logX, bool logY);
    void changeRange(QCPRange x, QCPRange y);
    void setSpectAndPhaseFlag(bool on) { mSpectAndPhase = on; }
    bool spectAndPhaseFlag() const { return mSpectAndPhase; }
    void showTriggerPosLine(bool show, int index);
    void updateTriggerPosLine();
    void setSelectZoom(bool on) { mSelectZoom = on; }
    bool selectZoom() const { return mSelectZoom; }
    void setOnlyDragYAxis(bool on) { mOnlyDragYAxis = on; }
    int getDataIndex(int graphIndex, double key) const;
    int getFirstVisibleGraphIndex() const;
    void showTracer(bool show, bool apply);
    bool isShowDataTrace() const { return mShowDataTrace; }
    void updateMultiChannelTracer();
    void setChannelTipsInfo(const QMap<QString, ChannelTracerTipsInfo>& info) { mChannelTipsInfo = info; }
    void updatePosXAxisTracer() {}
    void updatePosYAxisTracer() {}

    // Drawing objects, for owners and tests; null until first needed.
    QbrMultiChannelTracer* multiChannelTracer() const { return mMultiChannelTracer; }
    QbrTraceLine* traceLine() const { return mTraceLine; }
    QCPItemLine* triggerLine() const { return mTriggerLine; }
    QCPItemText* triggerLabel() const { return mTriggerLabel; }

signals:
    void selectZoomRestoreAxis();
    void enterLeaveWidget(bool entered);
    void syncShowDataTraceSignal(bool show);
    void syncDataTraceSignal(int targetIndex, int dataIndex);

public slots:
    void onMouseWheel();
    void onMousePress();
    void syncDataTraceSlot(int targetIndex, int dataIndex);
    void syncShowDataTraceSlot(bool show);

protected slots:
    void processRectZoom(QRect rect, QMouseEvent* event) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Nearest {
        int graph = -1;
        double key = 0;
        double value = 0;
    };
    void rebuildZoomDragAxes();
    bool hasVisibleGraphWithData() const;
    // Steps shared by the mouse tracking and its refresh: the nearest sample
    // over all visible graphs with data and the tips records.
    Nearest findNearest(double mouseKey, QVector<ChannelTracerTipsInfo>& records) const;
    void trackMouse();
    void placeTriggerLabel();
    void ensureTraceLine();

    bool mSelectZoom = false;
    bool mShowDataTrace = false;
    bool mAxisCursorSupport = false;
    QbrTracer* mXTracer = nullptr;
    QbrTracer* mYTracer = nullptr;
    QbrTracer* mDataTracer = nullptr;
    QList<QbrTracer*> mTracers;
    QbrTraceLine* mTraceLine = nullptr;
    bool mSpectAndPhase = false;
    QCPItemLine* mTriggerLine = nullptr;
    QCPItemText* mTriggerLabel = nullptr;
    int mTriggerLabelWidth = 0;
    int mTriggerLabelHeight = 0;
    bool mOnlyDragYAxis = false;
    QbrMultiChannelTracer* mMultiChannelTracer = nullptr;
    int mMouseX = 0;
    int mMouseY = 0;
    QMap<QString, ChannelTracerTipsInfo> mChannelTipsInfo;
    bool mHoverCursorActive = false;
    QCursor mSavedCursor{Qt::ArrowCursor};
};
