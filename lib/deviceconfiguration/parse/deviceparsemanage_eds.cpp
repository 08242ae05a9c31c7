// Object-dictionary models of CANopen devices (EDS files).

#include "deviceparsemanage.h"

#include <QStandardItemModel>

namespace ZELStudio {

namespace {

QStandardItemModel* emptyModel(const QStringList& headers)
{
    auto* model = new QStandardItemModel();
    model->setColumnCount(headers.size());
    model->setHorizontalHeaderLabels(headers);
    return model;
}

} // namespace

// The EDS reader is not linked yet: every EDS model is empty.
QStandardItemModel* DeviceParseManage::initRxModel(std::shared_ptr<DeviceDescription>, const QStringList& headers) const
{
    return emptyModel(headers);
}

QStandardItemModel* DeviceParseManage::initTxModel(std::shared_ptr<DeviceDescription>, const QStringList& headers) const
{
    return emptyModel(headers);
}

QStandardItemModel* DeviceParseManage::initSdoModel(std::shared_ptr<DeviceDescription>, const QStringList& headers) const
{
    return emptyModel(headers);
}

QList<QStandardItem*> DeviceParseManage::createDicItems(SubIndex*, const QString&) const
{
    QList<QStandardItem*> items;
    for (int i = 0; i < 5; ++i)
        items << new QStandardItem();
    return items;
}

} // namespace ZELStudio
