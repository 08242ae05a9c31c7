#include "crossreferenceviewer.h"

#include "crossreferencetreeviewer.h"
#include "libmanagerviewer.h"
#include "zelconfig.h"
#include "zelprojecttreeviewer.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace ZELStudio {

CrossReferenceViewer::CrossReferenceViewer(ZELProjectTreeViewer* projectTree, QWidget* parent)
    : QWidget(parent)
    , m_projectTree(projectTree)
{
    CrossReferenceInfo::registerMetaType();
    m_tree = new CrossReferenceTreeViewer(this);
    m_toolBar = new QToolBar(this);
    m_layout = new QVBoxLayout(this);
    m_searchLine = new QLineEdit(m_toolBar);
    setObjectName(QStringLiteral("CrossReferenceViewer"));

    auto* label = new QLabel(tr("Name") + QLatin1Char(':'), m_toolBar);
    label->setTextFormat(Qt::PlainText);
    m_toolBar->addWidget(label);
    m_searchLine->setMinimumWidth(200);
    m_searchLine->setMaximumWidth(200);
    m_toolBar->addWidget(m_searchLine);
    m_toolBar->addSeparator();
    m_toolBar->addAction(ZELConfig::getIcon(QStringLiteral(":/resource/images/find1.png")), tr("Search"), this,
                         &CrossReferenceViewer::onSearchCrossReferenceClicked);
    m_toolBar->addAction(ZELConfig::getIcon(QStringLiteral(":/resource/images/top.png")), tr("Show"), m_tree,
                         &CrossReferenceTreeViewer::showCurrentReference);
    m_toolBar->addAction(ZELConfig::getIcon(QStringLiteral(":/resource/images/up1.png")), tr("Previous"), m_tree,
                         &CrossReferenceTreeViewer::previousReference);
    m_toolBar->addAction(ZELConfig::getIcon(QStringLiteral(":/resource/images/down1.png")), tr("Next"), m_tree,
                         &CrossReferenceTreeViewer::nextReference);
    m_toolBar->addAction(ZELConfig::getIcon(QStringLiteral(":/resource/images/reset.png")), tr("Clean"), m_tree,
                         &CrossReferenceTreeViewer::cleanReference);
    m_toolBar->setObjectName(QStringLiteral("ReferenceViewerToolBar"));

    m_layout->addWidget(m_toolBar);
    m_layout->addWidget(m_tree);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    connect(m_tree, &CrossReferenceTreeViewer::clearAllInfo, this, &CrossReferenceViewer::clear);
    m_searchLine->installEventFilter(this);
}

void CrossReferenceViewer::setLibmanagerView(ZELLibManage::LibManagerViewer* library)
{
    m_library = library;
    m_lookup.setLibManager(library);
}

void CrossReferenceViewer::clear()
{
    m_searchLine->clear();
    m_tree->clear();
}

void CrossReferenceViewer::resetLineEdit(const QString& text)
{
    m_searchLine->setText(text.trimmed());
    m_tree->clear();
    raiseDock();
}

void CrossReferenceViewer::onSearchCrossReferenceClicked() {}

bool CrossReferenceViewer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_searchLine && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            onSearchCrossReferenceClicked();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CrossReferenceViewer::raiseDock()
{
    // The manager is the main window's; reached by its slot so that this
    // pane needs nothing of the window.
    if (m_dockManager)
        QMetaObject::invokeMethod(m_dockManager, "setDockRaise", Qt::DirectConnection,
                                  Q_ARG(int, CrossReferenceDockType));
}

} // namespace ZELStudio
