#include "configtoolmainwindow.h"

#include "busmastersource.h"
#include "displaywidget.h"
#include "dragtreewidget.h"
#include "droptreewidget.h"

#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>

static void initConfigToolResources()
{
    Q_INIT_RESOURCE(configtool);
}

namespace ZELCONFIG {

ConfigToolMainWindow::ConfigToolMainWindow(ZELStudio::ZELProjectTreeViewer* projectTree,
                                           std::shared_ptr<ZELStudio::HardwareConfiguration> configuration,
                                           QWidget* parent, std::shared_ptr<BusMasterSource> masters)
    : QMainWindow(parent)
    , m_projectTree(projectTree)
    , m_configuration(std::move(configuration))
{
    initConfigToolResources();
    QFile style(QStringLiteral(":/qss/stylesheet.qss"));
    if (style.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(style.readAll()));

    setupMenus();
    setupWidgets(std::move(masters));

    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy());
    setWindowTitle(tr("ConfigTool"));
    resize(1200, 900);
}

void ConfigToolMainWindow::setupMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    m_exportAction = file->addAction(tr("生成设备描述文件..."), this, &ConfigToolMainWindow::exportDeviceXML);
    m_exportAction->setShortcut(QKeySequence());
    // Exit leaves the tool only; the main window with its project (and its
    // own prompt to save) stays.
    m_exitAction = file->addAction(tr("&Exit"), this, &QWidget::close);
    m_exitAction->setShortcut(QKeySequence());
}

void ConfigToolMainWindow::setupWidgets(std::shared_ptr<BusMasterSource> masters)
{
    auto* frame = new QFrame(this);
    auto* layout = new QHBoxLayout(frame);
    m_palette = new DragTreeWidget(m_projectTree, frame);
    m_palette->init();
    m_dropTree = new DropTreeWidget(m_projectTree, m_configuration, frame);
    if (masters)
        m_dropTree->setBusMasterSource(std::move(masters));
    m_display = new DisplayWidget(frame);
    layout->addWidget(m_palette, 0);
    layout->addWidget(m_dropTree, 0);
    layout->addWidget(m_display, 1);
    setCentralWidget(frame);
    connect(m_dropTree, &DropTreeWidget::projectTreeItemDoubleClicked, m_display, &DisplayWidget::showProjectItem);
}

void ConfigToolMainWindow::exportDeviceXML()
{
    m_dropTree->deviceIntegrate();
}

} // namespace ZELCONFIG
