#include "crossreferencetreeviewer.h"

#include "crossreferenceviewer.h"
#include "log.h"
#include "widgets/classictreestyle.h"

#include <QHeaderView>
#include <QSet>

namespace ZELStudio {

CrossReferenceTreeViewer::CrossReferenceTreeViewer(QWidget* parent)
    : QTreeWidget(parent)
{
    CrossReferenceInfo::registerMetaType();
    initViewer();
    connect(this, &QTreeWidget::itemDoubleClicked, this, &CrossReferenceTreeViewer::handleItemDoubleClicked);
}

void CrossReferenceTreeViewer::initViewer()
{
    setColumnCount(10);
    setHeaderLabels({tr("Symbol"), QStringLiteral("POU"), tr("Variable"), tr("Access"), tr("Context"), tr("Type"),
                     tr("Address"), tr("Position"), tr("Application"), tr("Comment")});
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(true);
    setMouseTracking(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setExpandsOnDoubleClick(false);
    ClassicTreeStyle::apply(this);
}

QString CrossReferenceTreeViewer::accessWord(int access) const
{
    switch (access) {
    case 2:
    case 7:
        return tr("Declaration");
    case 3:
        return tr("Read");
    case 4:
        return tr("Write");
    case 5:
        return tr("Call");
    default:
        return QString();
    }
}

QStringList CrossReferenceTreeViewer::getTreeItemList(const CrossReferenceInfo& info, const QString& symbol,
                                                      QString defaultType, QString defaultAddress) const
{
    const bool subIsSymbol = info.extraName == symbol;
    const QString pou = info.extraName.isEmpty() ? info.objectName : info.objectName + QLatin1Char('.') + info.extraName;
    const QString type = subIsSymbol ? info.extraName : (info.dataType.isEmpty() ? defaultType : info.dataType);
    return {symbol,
            pou,
            subIsSymbol ? QString() : symbol,
            accessWord(info.kind),
            info.lineText,
            type,
            info.address.isEmpty() ? defaultAddress : info.address,
            info.positionText,
            info.deviceName,
            info.comment};
}

void CrossReferenceTreeViewer::addTreeViewer(const QList<CrossReferenceInfo>& list, const QString& symbol)
{
    if (list.isEmpty())
        return;
    const CrossReferenceInfo& first = list.first();
    auto* top = new QTreeWidgetItem(this, getTreeItemList(first, symbol, QString(), QString()));
    top->setData(0, Qt::UserRole, QVariant::fromValue(first));
    QSet<CrossReferenceInfo> rest;
    for (int i = 1; i < list.size(); ++i)
        rest.insert(list.at(i));
    for (const CrossReferenceInfo& info : rest) {
        auto* child = new QTreeWidgetItem(top, getTreeItemList(info, symbol, first.dataType, first.address));
        child->setData(0, Qt::UserRole, QVariant::fromValue(info));
    }
}

void CrossReferenceTreeViewer::handleItemDoubleClicked(QTreeWidgetItem* item, int)
{
    auto* dock = qobject_cast<CrossReferenceViewer*>(parentWidget());
    if (!dock || !item)
        return;
    const QVariant value = item->data(0, Qt::UserRole);
    const CrossReferenceInfo record = value.canConvert<CrossReferenceInfo>() ? value.value<CrossReferenceInfo>()
                                                                             : CrossReferenceInfo();
    dock->searchForPosition(record);
}

void CrossReferenceTreeViewer::activate(QTreeWidgetItem* item)
{
    clearSelection();
    setCurrentItem(item);
    handleItemDoubleClicked(item, 0);
}

bool CrossReferenceTreeViewer::beginStep(const QString& step)
{
    ZELLogger::writeLogInfo(0, QStringLiteral("CrossReferenceTreeViewer::") + step, false);
    if (topLevelItemCount() == 0)
        return false;
    if (!currentItem()) {
        activate(topLevelItem(0));
        return false;
    }
    return true;
}

void CrossReferenceTreeViewer::showCurrentReference()
{
    if (beginStep(QStringLiteral("showCurrentReference")))
        activate(currentItem());
}

void CrossReferenceTreeViewer::previousReference()
{
    if (!beginStep(QStringLiteral("previousReference")))
        return;
    QTreeWidgetItem* current = currentItem();
    if (QTreeWidgetItem* parent = current->parent()) {
        const int index = parent->indexOfChild(current);
        activate(index == 0 ? parent : parent->child(index - 1));
        return;
    }
    const int count = topLevelItemCount();
    const int index = indexOfTopLevelItem(current);
    QTreeWidgetItem* previous = topLevelItem(index == 0 ? count - 1 : index - 1);
    activate(previous->childCount() > 0 ? previous->child(previous->childCount() - 1) : previous);
}

void CrossReferenceTreeViewer::nextReference()
{
    if (!beginStep(QStringLiteral("nextReference")))
        return;
    QTreeWidgetItem* current = currentItem();
    QTreeWidgetItem* top = current->parent() ? current->parent() : current;
    if (current->parent()) {
        const int index = top->indexOfChild(current);
        if (index + 1 < top->childCount()) {
            activate(top->child(index + 1));
            return;
        }
    } else if (current->childCount() > 0) {
        activate(current->child(0));
        return;
    }
    const int index = indexOfTopLevelItem(top);
    activate(topLevelItem(index + 1 < topLevelItemCount() ? index + 1 : 0));
}

void CrossReferenceTreeViewer::cleanReference()
{
    ZELLogger::writeLogInfo(0, QStringLiteral("CrossReferenceTreeViewer::cleanReference"), false);
    clear();
    emit clearAllInfo();
}

} // namespace ZELStudio
