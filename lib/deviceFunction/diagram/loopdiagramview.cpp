#include "loopdiagramview.h"

#include "diagramnodeitem.h"
#include "diagramsceneeditors.h"
#include "diagramtext.h"
#include "loopconfigparser.h"
#include "looplayoutengine.h"

#include <QEvent>
#include <QFrame>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kDetachedSide = QStringLiteral("detachedSide");

} // namespace

LoopDiagramView::LoopDiagramView(QWidget* parent)
    : QWidget(parent)
{
    setupUi();
}

void LoopDiagramView::setupUi()
{
    setObjectName(QStringLiteral("loopDiagramView"));
    setAttribute(Qt::WA_StyledBackground, true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_mainScene = new QGraphicsScene(this);
    setupMainView();
    layout->addWidget(m_mainView, 1);

    m_sideSeparator = new QFrame(this);
    m_sideSeparator->setObjectName(QStringLiteral("loopDiagramSideSeparator"));
    m_sideSeparator->setFrameShape(QFrame::NoFrame);
    m_sideSeparator->setFixedWidth(1);
    m_sideSeparator->setAttribute(Qt::WA_StyledBackground, true);
    m_sideSeparator->hide();
    layout->addWidget(m_sideSeparator, 0);

    m_sidePanel = new QWidget(this);
    m_sidePanel->setObjectName(QStringLiteral("loopDiagramSidePanel"));
    m_sidePanel->setAttribute(Qt::WA_StyledBackground, true);
    m_sidePanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_sidePanel->hide();
    auto* sideLayout = new QVBoxLayout(m_sidePanel);
    sideLayout->setContentsMargins(12, 12, 12, 12);
    sideLayout->setSpacing(0);
    layout->addWidget(m_sidePanel, 0);

    m_sideScene = new QGraphicsScene(this);
    m_sideScene->setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));
    m_sideView = new QGraphicsView(m_sideScene, m_sidePanel);
    m_sideView->setObjectName(QStringLiteral("loopDiagramSideView"));
    m_sideView->setFrameShape(QFrame::NoFrame);
    m_sideView->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    m_sideView->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_sideView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_sideView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_sideView->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_sideView->setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));
    sideLayout->addWidget(m_sideView, 1);
}

void LoopDiagramView::setupMainView()
{
    m_mainView = new QGraphicsView(m_mainScene, this);
    m_mainView->setObjectName(QStringLiteral("loopDiagramMainView"));
    m_mainView->setFrameShape(QFrame::NoFrame);
    m_mainView->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    m_mainView->setAlignment(Qt::AlignCenter);
    m_mainView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mainView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mainView->setFocusPolicy(Qt::StrongFocus);
    m_mainView->viewport()->setFocusPolicy(Qt::StrongFocus);
    m_mainView->setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));
    m_mainView->resetTransform();
    m_mainView->viewport()->installEventFilter(this);
}

bool LoopDiagramView::loadConfig(const QString& path, QString* errorText)
{
    LoopDiagramModel model;
    if (!LoopConfigParser::loadFromFile(path, &model, errorText))
        return false;
    return setModel(model, errorText);
}

bool LoopDiagramView::setModel(const LoopDiagramModel& model, QString* errorText)
{
    if (!model.isValid()) {
        if (errorText)
            *errorText = QStringLiteral("invalid loop diagram model");
        return false;
    }
    clearDetachedSidePanel();
    LoopDiagramModel translated = model;
    DiagramText::localizeModel(&translated);
    LoopLayoutEngine engine;
    if (!engine.build(translated, m_mainScene, errorText))
        return false;
    m_mainScene->setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));
    m_model = model;
    m_mainView->resetTransform();
    rebuildDetachedSidePanel();
    refreshMainSceneRect();
    updateScrollBarPolicy();
    return true;
}

bool LoopDiagramView::reloadLocalizedTexts(QString* errorText)
{
    if (!m_model.isValid()) {
        if (errorText)
            *errorText = QStringLiteral("invalid loop diagram model");
        return false;
    }
    // setModel replaces m_model; it must not read from what it replaces.
    const LoopDiagramModel stored = m_model;
    return setModel(stored, errorText);
}

void LoopDiagramView::clearDiagram()
{
    releaseAllEmbeddedEditorsFocus();
    clearDetachedSidePanel();
    m_mainScene->clear();
    m_model = LoopDiagramModel();
    updateScrollBarPolicy();
}

void LoopDiagramView::clearDetachedSidePanel()
{
    if (m_sideScene)
        m_sideScene->clear();
    if (m_sidePanel)
        m_sidePanel->hide();
    if (m_sideSeparator)
        m_sideSeparator->hide();
}

void LoopDiagramView::rebuildDetachedSidePanel()
{
    if (!m_mainScene || !m_sideScene || !m_sideView || !m_sidePanel)
        return;
    clearDetachedSidePanel();
    const QHash<QString, DiagramNodeItem*> byId = DiagramSceneEditors::paramItemsById(m_mainScene);
    QList<DiagramNodeItem*> detached;
    double widest = 0;
    for (const LoopNodeDef& node : m_model.nodes) {
        if (node.layoutRole != kDetachedSide || node.hidden)
            continue;
        DiagramNodeItem* block = byId.value(node.id);
        if (!block || detached.contains(block))
            continue;
        m_mainScene->removeItem(block);
        m_sideScene->addItem(block);
        detached.append(block);
        widest = qMax(widest, block->sceneBoundingRect().width());
    }
    if (detached.isEmpty())
        return;
    double y = 0;
    for (int i = 0; i < detached.size(); ++i) {
        if (i > 0)
            y += detached.at(i - 1)->sceneBoundingRect().height() + m_model.layout.compactStackLineGap;
        detached.at(i)->setPos(0, y);
    }
    m_sideScene->setSceneRect(0, 0, widest, detached.last()->sceneBoundingRect().bottom());
    const int width = qMax(1, int(widest + 0.5));
    m_sideView->setFixedWidth(width);
    m_sidePanel->setFixedWidth(width + 24);
    m_sidePanel->show();
    m_sideSeparator->show();
}

void LoopDiagramView::refreshMainSceneRect()
{
    QRectF bounds;
    for (QGraphicsItem* item : m_mainScene->items()) {
        if (item->parentItem())
            continue;
        bool counts = item->isVisible();
        if (!counts) {
            // A block hidden by a visibility rule keeps its room, so later
            // changes of visibility neither move nor shrink the diagram.
            auto* block = dynamic_cast<DiagramNodeItem*>(item);
            const LoopNodeDef* node = block ? m_model.findNode(block->nodeDef().id) : nullptr;
            counts = node && !node->hidden;
        }
        if (counts)
            bounds |= item->sceneBoundingRect();
    }
    if (bounds.width() > 0 && bounds.height() > 0)
        m_mainScene->setSceneRect(bounds.adjusted(-15, -15, 15, 15));
}

void LoopDiagramView::updateScrollBarPolicy()
{
    if (!m_mainScene || !m_mainView || !m_mainView->viewport())
        return;
    const QRectF rect = m_mainScene->sceneRect();
    const QSize viewport = m_mainView->viewport()->size();
    m_mainView->setHorizontalScrollBarPolicy(viewport.width() + 1 >= rect.width() ? Qt::ScrollBarAlwaysOff
                                                                                   : Qt::ScrollBarAsNeeded);
    m_mainView->setVerticalScrollBarPolicy(viewport.height() + 1 >= rect.height() ? Qt::ScrollBarAlwaysOff
                                                                                   : Qt::ScrollBarAsNeeded);
}

QList<DiagramNodeItem*> LoopDiagramView::paramNodeItems() const
{
    QHash<QString, DiagramNodeItem*> byId = DiagramSceneEditors::paramItemsById(m_mainScene);
    const QHash<QString, DiagramNodeItem*> side = DiagramSceneEditors::paramItemsById(m_sideScene);
    for (auto it = side.cbegin(); it != side.cend(); ++it)
        byId.insert(it.key(), it.value());
    QList<DiagramNodeItem*> items;
    for (const LoopNodeDef& node : m_model.nodes) {
        if (node.type != QLatin1String("param") || node.id.isEmpty() || node.hidden)
            continue;
        if (DiagramNodeItem* block = byId.value(node.id))
            items.append(block);
    }
    return items;
}

void LoopDiagramView::refreshVisibilityFromWatches(const std::function<QString(const QString&)>& watch)
{
    if (m_model.visibilityRules.isEmpty() || !watch)
        return;
    QHash<QString, DiagramNodeItem*> byId;
    for (DiagramNodeItem* block : paramNodeItems()) {
        if (!block->nodeDef().id.isEmpty())
            byId.insert(block->nodeDef().id, block);
    }
    for (const LoopVisibilityRule& rule : m_model.visibilityRules) {
        DiagramNodeItem* block = byId.value(rule.nodeId);
        if (!block)
            continue;
        const QString value = watch(rule.watchBinding);
        block->setVisible(rule.showWhen.isEmpty() || rule.showWhen.contains(value));
    }
}

void LoopDiagramView::releaseAllEmbeddedEditorsFocus()
{
    DiagramSceneEditors::releaseSceneEditorsFocus(m_mainScene);
    DiagramSceneEditors::releaseSceneEditorsFocus(m_sideScene);
    if (m_mainView) {
        m_mainView->setFocus(Qt::OtherFocusReason);
        m_mainView->viewport()->setFocus(Qt::OtherFocusReason);
    }
}

void LoopDiagramView::handleMainViewMousePress(const QPoint& viewportPos)
{
    if (DiagramSceneEditors::isProxyEditorItem(m_mainView->itemAt(viewportPos)))
        return;
    releaseAllEmbeddedEditorsFocus();
}

bool LoopDiagramView::eventFilter(QObject* watched, QEvent* event)
{
    if (m_mainView && watched == m_mainView->viewport()) {
        if (event->type() == QEvent::MouseButtonPress)
            handleMainViewMousePress(static_cast<QMouseEvent*>(event)->pos());
        else if (event->type() == QEvent::Resize)
            updateScrollBarPolicy();
    }
    return false;
}
