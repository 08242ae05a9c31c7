#pragma once

// The tool bar of the Bode pages: line style and axis fitting, data
// tracking, select zoom, grids, import and export, and the run button that
// starts and stops a frequency scan (at most one press a second).

#include <QWidget>

class QAction;
class QActionGroup;
class QMenu;
class QToolBar;
class QToolButton;

namespace ZELStudio {

class TraceToolBarView : public QWidget
{
    Q_OBJECT
public:
    explicit TraceToolBarView(QWidget* parent = nullptr);
    ~TraceToolBarView() override;

    void initView();
    void updateOnlineState(bool online);
    int getLineType() const;
    int getXYAxisAdaptType() const;
    bool isDataTrack() const;
    bool isSelectZoom() const;
    bool isShowXGrid() const;
    bool isShowYGrid() const;

    // For owners and tests.
    QToolBar* toolBar() const { return m_toolBar; }
    QAction* runAction() const { return m_run; }
    QList<QAction*> styleActions() const;
    QList<QAction*> axisActions() const;
    QAction* importAction() const { return m_import; }
    QAction* exportAction() const { return m_export; }

signals:
    void changeGraphicLineType(int lineType);
    void changeXYAdaptType(int adaptType);
    void changeTrack(bool enabled);
    void changeSelectZoom(bool enabled);
    void importBodeGraphicData();
    void importGraphicData();
    void exportBodeGraphicData();
    void exportGraphicData();
    void startCollect();
    void stopCollect();
    void showXGrid(bool show);
    void showYGrid(bool show);

public slots:
    void styleChanged(QAction* action);
    void axisOperatorChanged(QAction* action);
    void axisTriggered();
    void startStopCollect();
    void startedCollect();
    void stopedCollect();

private:
    QAction* menuEntry(QMenu* menu, const QString& iconPath, const QString& text);
    void setScanControlsEnabled(bool enabled);

    bool m_online = false;
    QToolBar* m_toolBar = nullptr;
    QAction* m_lineDiagram = nullptr;
    QAction* m_scatterDiagram = nullptr;
    QAction* m_pointIdentification = nullptr;
    QAction* m_squareWave = nullptr;
    QActionGroup* m_styleGroup = nullptr;
    QAction* m_style = nullptr;
    QAction* m_xAdaptive = nullptr;
    QAction* m_yAdaptive = nullptr;
    QAction* m_yAlignment = nullptr;
    QAction* m_xyAdaptive = nullptr;
    QActionGroup* m_axisGroup = nullptr;
    QAction* m_axis = nullptr;
    QAction* m_import = nullptr;
    QAction* m_bodeDiagram = nullptr;
    QAction* m_sampledData = nullptr;
    QAction* m_export = nullptr;
    QAction* m_run = nullptr;
    QAction* m_dataTracking = nullptr;
    QAction* m_selectZoom = nullptr;
    QAction* m_xGrid = nullptr;
    QAction* m_yGrid = nullptr;
    QAction* m_option = nullptr;
};

} // namespace ZELStudio
