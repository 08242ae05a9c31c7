#pragma once

// The widget in which a loop page shows one control loop: the main scene
// that the layout engine fills, and a narrow side panel on the right for the
// blocks the file sets aside ("detachedSide"). It keeps the model as read
// from the file and lays out a translated copy, so a language change lays
// the diagram out again from the file's own texts. Rebuilding deletes every
// block: pages rebuild through their step page's reloadDiagram, which
// rebinds the parameter controller.

#include "idiagramparamview.h"
#include "loopdiagrammodel.h"

#include <QWidget>

class QFrame;
class QGraphicsScene;
class QGraphicsView;

class LoopDiagramView : public QWidget, public IDiagramParamView
{
    Q_OBJECT
public:
    explicit LoopDiagramView(QWidget* parent = nullptr);

    // The loop diagram's messages are fixed English texts; a failure
    // leaves the view as it was, except that a failed layout leaves the
    // engine's partial scene.
    bool loadConfig(const QString& path, QString* errorText);
    bool setModel(const LoopDiagramModel& model, QString* errorText);
    bool reloadLocalizedTexts(QString* errorText);
    void clearDiagram();
    const LoopDiagramModel& model() const { return m_model; }

    virtual void refreshVisibilityFromWatches(const std::function<QString(const QString&)>& watch) override;
    virtual QList<DiagramNodeItem*> paramNodeItems() const override;
    virtual void releaseAllEmbeddedEditorsFocus() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    QGraphicsView* mainView() const { return m_mainView; }
    QGraphicsScene* mainScene() const { return m_mainScene; }
    QGraphicsView* sideView() const { return m_sideView; }
    QGraphicsScene* sideScene() const { return m_sideScene; }
    QWidget* sidePanel() const { return m_sidePanel; }
    QFrame* sideSeparator() const { return m_sideSeparator; }

private:
    void setupUi();
    void setupMainView();
    void updateScrollBarPolicy();
    void handleMainViewMousePress(const QPoint& viewportPos);
    void clearDetachedSidePanel();
    void rebuildDetachedSidePanel();
    void refreshMainSceneRect();

    QGraphicsView* m_mainView = nullptr;
    QGraphicsScene* m_mainScene = nullptr;
    QFrame* m_sideSeparator = nullptr;
    QWidget* m_sidePanel = nullptr;
    QGraphicsView* m_sideView = nullptr;
    QGraphicsScene* m_sideScene = nullptr;
    LoopDiagramModel m_model;
};
