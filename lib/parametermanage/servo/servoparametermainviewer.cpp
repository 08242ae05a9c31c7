#include "servoparametermainviewer.h"

#include "parametertableform.h"
#include "servoparameterviewer.h"

#include "hardwareconfiguration.h"
#include "widgets/classictreestyle.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ZELStudio {

ServoParameterMainViewer::ServoParameterMainViewer(const QString& deviceName,
                                                   std::shared_ptr<HardwareConfiguration> hardwareConfiguration,
                                                   QWidget* parent)
    : BaseParameterTableView(std::move(hardwareConfiguration), parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ServoParameterMainViewer"));
    resize(1165, 557);
    setWindowTitle(QStringLiteral("Form"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    m_treeWidget = new QTreeWidget(m_splitter);
    m_treeWidget->setObjectName(QStringLiteral("treeWidget"));
    m_treeWidget->setColumnCount(1);
    m_treeWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_treeWidget->setMinimumWidth(200);
    m_treeWidget->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_treeWidget->setWordWrap(true);
    m_viewer = new ServoParameterViewer(m_splitter);
    m_viewer->setObjectName(QStringLiteral("paramWidget"));
    m_splitter->addWidget(m_treeWidget);
    m_splitter->addWidget(m_viewer);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    layout->addWidget(m_splitter);
    initTreeWidget();
    setupConnect();
    setDeviceName(deviceName);
}

ServoParameterMainViewer::~ServoParameterMainViewer() = default;

void ServoParameterMainViewer::initTreeWidget()
{
    m_treeWidget->header()->hide();
    m_treeWidget->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ClassicTreeStyle::apply(m_treeWidget);
    m_treeWidget->setFrameStyle(QFrame::NoFrame);
    using namespace ParameterTableForm;
    m_frequentlyUsedItem = addTopItem(m_treeWidget, frequentlyUsedTitle(), FrequentlyUsedIcon);
    m_nonDefaultItem = addTopItem(m_treeWidget, nonDefaultTitle(), SpecialListIcon);
    m_groupRootItem = addTopItem(m_treeWidget, tr("Parameter group"), GroupRootIcon);
}

void ServoParameterMainViewer::setupConnect()
{
    connect(m_treeWidget, &QTreeWidget::itemClicked, this, &ServoParameterMainViewer::treeItemClicked);
    connect(m_viewer, &ServoParameterViewer::onTabListAdd, this, &ServoParameterMainViewer::onGroupAdd);
    connect(m_viewer, &ServoParameterViewer::clearGroupItems, this, &ServoParameterMainViewer::onGroupClear);
    connect(m_viewer, &ServoParameterViewer::onCurrentTabChanged, this,
            &ServoParameterMainViewer::onCurrentTreeItemChanged);
    connect(m_viewer, &ServoParameterViewer::updateTreeItemShowHideSignal, this,
            &ServoParameterMainViewer::updateTreeItemShowHideSlot);
}

void ServoParameterMainViewer::setDeviceName(const QString& name)
{
    DeviceFunctionBase::setDeviceName(name);
    m_frequentlyUsedItem->setHidden(true);
    m_viewer->setDeviceName(name);
}

void ServoParameterMainViewer::setDeviceConnectType(std::shared_ptr<HardwareConfiguration> projectDescription)
{
    if (projectDescription)
        m_viewer->setDeviceConnectType(projectDescription->connectInfo.connectMode);
}

void ServoParameterMainViewer::loadData()
{
    m_viewer->setHardwareConfiguration(getHardwareConfiguration(), false);
    m_viewer->loadData();
    if (isOnline())
        onlineState();
    else
        offlineState();
}

void ServoParameterMainViewer::onlineState()
{
    m_viewer->onlineState();
    if (isVisible() && isReconnectionPending())
        postReconnectionPrompt();
}

void ServoParameterMainViewer::offlineState()
{
    m_viewer->offlineState();
}

void ServoParameterMainViewer::showEvent(QShowEvent* event)
{
    if (isReconnectionPending() && m_viewer->isViewerOnline())
        postReconnectionPrompt();
    BaseParameterTableView::showEvent(event);
}

void ServoParameterMainViewer::postReconnectionPrompt()
{
    setReconnectionPending(false);
    QTimer::singleShot(10, this, &ServoParameterMainViewer::showReconnectionPrompt);
}

void ServoParameterMainViewer::showReconnectionPrompt()
{
    QMessageBox* box = reconnectionBox();
    if (box) {
        if (!m_viewer->isViewerOnline())
            return;
        box->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
        box->open();
        return;
    }
    const auto answer = QMessageBox::question(this, tr("Warning"),
                                              tr("Detected device reconnection，update parameter table?"),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    if (answer == QMessageBox::Yes)
        onMessageBoxFinished(QMessageBox::Yes);
}

void ServoParameterMainViewer::onMessageBoxFinished(int result)
{
    if (result == QMessageBox::Yes)
        QTimer::singleShot(10, m_viewer, &ServoParameterViewer::on_btnUpdateAllParam_clicked);
}

void ServoParameterMainViewer::treeItemClicked(QTreeWidgetItem* currentItem, int)
{
    if (!currentItem)
        return;
    if (currentItem == m_frequentlyUsedItem) {
        m_viewer->setFrequentlyUsedTab();
        return;
    }
    if (currentItem == m_nonDefaultItem) {
        m_viewer->setContrastTab();
        return;
    }
    const QVariant value = currentItem->data(0, Qt::UserRole);
    if (value.isValid() && value.toInt() != -1)
        m_viewer->setCurrentTab(value.toInt());
}

void ServoParameterMainViewer::onGroupAdd(int index, const QString& groupName)
{
    if (!m_groupRootItem->isExpanded())
        m_groupRootItem->setExpanded(true);
    QTreeWidgetItem* parent = m_groupRootItem;
    QString title = groupName;
    const int dash = groupName.indexOf(QLatin1Char('-'));
    if (dash > 0) {
        const QString prefix = groupName.left(dash).trimmed();
        const QString rest = groupName.mid(dash + 1).trimmed();
        title.clear();
        if (!prefix.isEmpty() && !rest.isEmpty()) {
            title = rest;
            QTreeWidgetItem* folder = nullptr;
            for (int i = 0; i < m_groupRootItem->childCount(); ++i) {
                if (m_groupRootItem->child(i)->text(0) == prefix) {
                    folder = m_groupRootItem->child(i);
                    break;
                }
            }
            if (!folder) {
                folder = ParameterTableForm::addGroupItem(m_groupRootItem, prefix);
                folder->setData(0, Qt::UserRole, -1);
            }
            parent = folder;
        }
    }
    if (title.isEmpty())
        return;
    QTreeWidgetItem* item = ParameterTableForm::addGroupItem(parent, title);
    item->setToolTip(0, title);
    item->setData(0, Qt::UserRole, index);
    item->setHidden(!m_viewer->isTreeViewHaveItemShow(index));
}

void ServoParameterMainViewer::onGroupClear()
{
    qDeleteAll(m_groupRootItem->takeChildren());
}

void ServoParameterMainViewer::onCurrentTreeItemChanged(const QString& itemText)
{
    ParameterTableForm::followCurrentList(m_treeWidget, itemText, ServoParameterViewer::nonDefaultTitle(), m_nonDefaultItem, m_frequentlyUsedItem,
                                          m_groupRootItem);
}

void ServoParameterMainViewer::getAllChildItems(QTreeWidgetItem* item, QList<QTreeWidgetItem*>& list)
{
    if (!item)
        return;
    for (int i = 0; i < item->childCount(); ++i) {
        list << item->child(i);
        getAllChildItems(item->child(i), list);
    }
}

void ServoParameterMainViewer::updateTreeItemShowHideSlot()
{
    QList<QTreeWidgetItem*> items;
    getAllChildItems(m_groupRootItem, items);
    for (QTreeWidgetItem* item : items) {
        const QVariant value = item->data(0, Qt::UserRole);
        if (value.isValid() && value.toInt() != -1)
            item->setHidden(!m_viewer->isTreeViewHaveItemShow(value.toInt()));
    }
}

} // namespace ZELStudio
