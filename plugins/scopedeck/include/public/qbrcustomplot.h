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
class QbrCursorLine;
class QbrCursor;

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

    // Measuring cursors: a vertical (time) and a horizontal (value) pair in
    // widget pixels. A drag only reports the wanted pair through
    // axisCursorRangeChanged; the owner answers with updateXAxisCursor or
    // updateYAxisCursor (type 1: vertical pair, 0: horizontal pair).
    void setAxisCursorSupport(bool on, QColor xColor, QColor yColor);
    bool getAxisCursorSupport() const { return mAxisCursorSupport; }
    bool getXCursor() const { return mXCursorShown; }
    bool getYCursor() const { return mYCursorShown; }
    double vLine1Position() const { return mVLine1Pixel; }
    double vLine2Position() const { return mVLine2Pixel; }
    double hLine1Position() const { return mHLine1Pixel; }
    double hLine2Position() const { return mHLine2Pixel; }
    void setvLine1Position(double pixel) { mVLine1Pixel = pixel; }
    void setvLine2Position(double pixel) { mVLine2Pixel = pixel; }
    void sethLine1Position(double pixel) { mHLine1Pixel = pixel; }
    void sethLine2Position(double pixel) { mHLine2Pixel = pixel; }
    void showXAxisCursor(bool show);
    void showYAxisCursor(bool show);
    void updateXAxisCursor(double first, double second);
    void updateYAxisCursor(double first, double second);
    void refreshAxisCursorDataCoordsAtCurrentPixels();
    void updateTextXAxisTracer();
    void updateTextYAxisTracer();
    QbrCursorLine* xCursorLine() const { return mXCursorLine; }
    QbrCursorLine* yCursorLine() const { return mYCursorLine; }
    QbrCursor* xCursorLabel() const { return mXCursorLabel; }
    QbrCursor* yCursorLabel() const { return mYCursorLabel; }
    int axisCursorDragMode() const { return mAxisCursorDragMode; }
    // The time difference as the vertical pair's label shows it.
    static QString timeDeltaText(double seconds);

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
    void axisCursorRangeChanged(int type, int index, float headRatio, float tailRatio);

public slots:
    void onMouseWheel();
    void onMousePress();
    void syncDataTraceSlot(int targetIndex, int dataIndex);
    void syncShowDataTraceSlot(bool show);

protected slots:
    void processRectZoom(QRect rect, QMouseEvent* event) override;

private slots:
    void syncAxisCursorGraphicsAfterLayout();
    void onChartAxisTransformChanged();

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

    // Measuring cursors.
    struct CursorPair;
    CursorPair xPair();
    CursorPair yPair();
    void placePair(const CursorPair& pair, double first, double second);
    void showPair(const CursorPair& pair, bool show);
    void refreshPairAtPixels(const CursorPair& pair);
    bool startAxisCursorDrag(QMouseEvent* event);
    void processAxisCursorDrag(const QPoint& pos);
    void clampXAxisCursorPixels(double& first, double& second) const;
    void clampYAxisCursorPixels(double& first, double& second) const;
    QRect axisCursorBoundsRect() const;
    void syncXAxisCursorGeometryFromAxisCoords();
    void syncYAxisCursorGeometryFromAxisCoords();
    void updateAxisCursorHoverCursor(QMouseEvent* event);
    void restoreAxisCursorHoverCursor();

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
    QbrCursorLine* mXCursorLine = nullptr;
    QbrCursorLine* mYCursorLine = nullptr;
    QbrCursor* mXCursorLabel = nullptr;
    QbrCursor* mYCursorLabel = nullptr;
    double mVLine1Pixel = 0;
    double mVLine2Pixel = 0;
    double mHLine1Pixel = 0;
    double mHLine2Pixel = 0;
    double mVLine1Coord = 0;
    double mVLine2Coord = 0;
    double mHLine1Coord = 0;
    double mHLine2Coord = 0;
    bool mXCursorShown = false;
    bool mYCursorShown = false;
    QRect mAxisCursorBounds{QPoint(0, 0), QPoint(-1, -1)};
    int mAxisCursorDragMode = 0;
    bool mHoverCursorActive = false;
    QCursor mSavedCursor{Qt::ArrowCursor};
};
