#include "limitdiagramview.h"

#include "diagramconfigparser.h"
#include "diagramlayoutengine.h"
#include "diagramnodeitem.h"
#include "diagramsceneeditors.h"
#include "diagramtext.h"

#include <QGraphicsScene>
#include <QMouseEvent>

LimitDiagramView::LimitDiagramView(QWidget* parent)
    : QGraphicsView(parent)
{
    setObjectName(QStringLiteral("limitDiagramView"));
    setAttribute(Qt::WA_StyledBackground, true);
    m_scene = new QGraphicsScene(this);
    setScene(m_scene);
    setupView();
}

void LimitDiagramView::setupView()
{
    setFrameShape(QFrame::NoFrame);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setFocusPolicy(Qt::StrongFocus);
    resetTransform();
}

bool LimitDiagramView::loadConfig(const QString& path, QString* errorText)
{
    DiagramModel model;
    if (!DiagramConfigParser::loadFromFile(path, &model, errorText))
        return false;
    return setModel(model, errorText);
}

bool LimitDiagramView::setModel(const DiagramModel& model, QString* errorText)
{
    if (!model.isValid()) {
        if (errorText)
            *errorText = tr("Invalid diagram model");
        return false;
    }
    DiagramModel translated = model;
    DiagramText::localizeModel(&translated);
    DiagramLayoutEngine engine;
    if (!engine.build(translated, m_scene, errorText))
        return false;
    m_scene->setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));
    m_model = model;
    return true;
}

bool LimitDiagramView::reloadLocalizedTexts(QString* errorText)
{
    if (!m_model.isValid()) {
        if (errorText)
            *errorText = tr("Invalid diagram model");
        return false;
    }
    // setModel replaces m_model; it must not read from what it replaces.
    const DiagramModel stored = m_model;
    return setModel(stored, errorText);
}

QList<DiagramNodeItem*> LimitDiagramView::paramNodeItems() const
{
    const QHash<QString, DiagramNodeItem*> byId = DiagramSceneEditors::paramItemsById(m_scene);
    QList<DiagramNodeItem*> items;
    for (const DiagramNodeDef& node : m_model.nodes) {
        if (node.type != QLatin1String("param") || node.id.isEmpty())
            continue;
        if (DiagramNodeItem* block = byId.value(node.id))
            items.append(block);
    }
    return items;
}

void LimitDiagramView::releaseAllEmbeddedEditorsFocus()
{
    DiagramSceneEditors::releaseSceneEditorsFocus(m_scene);
    setFocus(Qt::OtherFocusReason);
    viewport()->setFocus(Qt::OtherFocusReason);
}

void LimitDiagramView::mousePressEvent(QMouseEvent* event)
{
    if (!DiagramSceneEditors::isProxyEditorItem(itemAt(event->pos())))
        releaseAllEmbeddedEditorsFocus();
    QGraphicsView::mousePressEvent(event);
}
