#include "driverparametermainviewer.h"

#include "driverparameterviewer.h"
#include "parametertableform.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QTreeWidget>

namespace ZELStudio {

DriverParameterMainViewer::DriverParameterMainViewer(const QString& deviceName,
                                                     std::shared_ptr<HardwareConfiguration> description,
                                                     QWidget* parent)
    : BaseParameterTableView(std::move(description), parent)
{
    setObjectName(QStringLiteral("ParameterMainViewer"));
    resize(1165, 557);
    setWindowTitle(QStringLiteral("Form"));
    auto* layout = new QHBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    m_treeWidget = new QTreeWidget(splitter);
    m_treeWidget->setObjectName(QStringLiteral("treeWidget"));
    m_treeWidget->header()->hide();
    m_treeWidget->setMinimumWidth(200);
    m_treeWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_treeWidget->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_treeWidget->setWordWrap(true);
    m_viewer = new DriverParameterViewer(splitter);
    m_viewer->setObjectName(QStringLiteral("paramWidget"));
    splitter->addWidget(m_treeWidget);
    splitter->addWidget(m_viewer);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter);

    using namespace ParameterTableForm;
    m_frequentlyUsedItem = addTopItem(m_treeWidget, tr("Frequently used"), FrequentlyUsedIcon);
    m_inconsistentItem = addTopItem(m_treeWidget, tr("Inconsistent"), SpecialListIcon);
    m_groupRootItem = addTopItem(m_treeWidget, tr("Parameter group"), GroupRootIcon);

    connect(m_treeWidget, &QTreeWidget::itemClicked, this, &DriverParameterMainViewer::treeItemClicked);
    connect(m_viewer, &DriverParameterViewer::onTabListAdd, this, &DriverParameterMainViewer::onGroupAdd);
    connect(m_viewer, &DriverParameterViewer::clearGroupItems, this, &DriverParameterMainViewer::onGroupClear);
    connect(m_viewer, &DriverParameterViewer::onCurrentTabChanged, this,
            &DriverParameterMainViewer::onCurrentTreeItemChanged);
    setDeviceName(deviceName);
}

DriverParameterMainViewer::~DriverParameterMainViewer() = default;

void DriverParameterMainViewer::setDeviceName(const QString& name)
{
    DeviceFunctionBase::setDeviceName(name);
    m_viewer->setDeviceName(name);
}

void DriverParameterMainViewer::revScopeState(bool enabled)
{
    m_viewer->setScopeState(enabled);
}

void DriverParameterMainViewer::treeItemClicked(QTreeWidgetItem* currentItem, int)
{
    if (!currentItem || currentItem == m_groupRootItem)
        return;
    if (currentItem == m_frequentlyUsedItem)
        m_viewer->setFrequentlyUsedTab();
    else if (currentItem == m_inconsistentItem)
        m_viewer->setContrastTab();
    else if (currentItem->parent() == m_groupRootItem)
        m_viewer->setCurrentTab(currentItem->text(0));
}

void DriverParameterMainViewer::onGroupAdd(const QString& groupName)
{
    if (!m_groupRootItem->isExpanded())
        m_groupRootItem->setExpanded(true);
    ParameterTableForm::addGroupItem(m_groupRootItem, groupName);
}

void DriverParameterMainViewer::onGroupClear()
{
    qDeleteAll(m_groupRootItem->takeChildren());
}

void DriverParameterMainViewer::onCurrentTreeItemChanged(const QString& itemText)
{
    ParameterTableForm::followCurrentList(m_treeWidget, itemText, DriverParameterViewer::contrastTitle(), m_inconsistentItem, m_frequentlyUsedItem,
                                          m_groupRootItem);
}

} // namespace ZELStudio
