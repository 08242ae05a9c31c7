#pragma once

// The graphics view of a drive's tree of current limits: a layered diagram
// from a limit diagram file, laid out by the limit diagram engine. It keeps
// the model as read from the file and lays out a translated copy, has no
// side panel and leaves scene rectangle and scroll bars to the engine and
// the view. Rebuilding deletes every block: pages rebuild through their
// step page's reloadDiagram, which rebinds the parameter controller.

#include "diagrammodel.h"
#include "idiagramparamview.h"

#include <QGraphicsView>

class LimitDiagramView : public QGraphicsView, public IDiagramParamView
{
    Q_OBJECT
public:
    explicit LimitDiagramView(QWidget* parent = nullptr);

    // Messages are translated; a failure leaves the stored model as it was.
    bool loadConfig(const QString& path, QString* errorText);
    bool setModel(const DiagramModel& model, QString* errorText);
    bool reloadLocalizedTexts(QString* errorText);
    const DiagramModel& model() const { return m_model; }

    virtual QList<DiagramNodeItem*> paramNodeItems() const override;
    virtual void releaseAllEmbeddedEditorsFocus() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void setupView();

    QGraphicsScene* m_scene = nullptr;
    DiagramModel m_model;
};
