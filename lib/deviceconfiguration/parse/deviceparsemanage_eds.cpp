// Object-dictionary models of CANopen devices (EDS files).

#include "deviceparsemanage.h"

#include "edsparser.h"

#include <QStandardItemModel>

namespace ZELStudio {

namespace {

QString edsIndexText(int index)
{
    return QStringLiteral("16#") + QString::number(index, 16).rightJustified(4, QLatin1Char('0'));
}

QString edsSubIndexText(int subIndex)
{
    return QStringLiteral("16#") + QString::number(subIndex, 16).rightJustified(2, QLatin1Char('0'));
}

QString accessText(int flags)
{
    switch (flags) {
    case 1:
    case 5:
        return QStringLiteral("RO");
    case 2:
    case 10:
        return QStringLiteral("WO");
    case 3:
    case 15:
        return QStringLiteral("RW");
    case 7:
        return QStringLiteral("RWR");
    case 11:
        return QStringLiteral("RWW");
    case 17:
        return QStringLiteral("CONST");
    default:
        return QString();
    }
}

// "16#" and the default value in capital hexadecimal digits, two per byte.
// A negative value shows its two's complement within the entry's length.
QString defaultText(const SubIndex& entry)
{
    const QVariant value = entry.value();
    if (!value.isValid())
        return QString();
    bool ok = false;
    qint64 number = value.toString().toLongLong(&ok, 10);
    if (!ok)
        number = 0;
    const int length = qBound(0, entry.length(), 8);
    quint64 bits = quint64(number);
    if (length > 0 && length < 8)
        bits &= (quint64(1) << (8 * length)) - 1;
    return QStringLiteral("16#") + QString::number(bits, 16).toUpper().rightJustified(2 * length, QLatin1Char('0'));
}

QStandardItemModel* buildEdsModel(const DeviceParseManage& facade, const std::shared_ptr<DeviceDescription>& eds,
                                  const QStringList& headers, int flag)
{
    auto* model = new QStandardItemModel();
    model->setColumnCount(headers.size());
    model->setHorizontalHeaderLabels(headers);
    if (!eds)
        return model;
    auto qualifies = [flag](const SubIndex* entry) { return entry && (entry->accessFlags() & flag) != 0; };
    const QMap<quint16, Index*> indexes = eds->indexes();
    for (auto it = indexes.cbegin(); it != indexes.cend(); ++it) {
        const Index* index = it.value();
        if (!index)
            continue;
        const QString indexText = edsIndexText(index->index());
        if (index->objectType() == CanOpenObjectType::Var) {
            SubIndex* entry = index->subIndex(0);
            if (qualifies(entry))
                model->appendRow(facade.createDicItems(entry, indexText + QLatin1Char(':')));
            continue;
        }
        auto* group = new QStandardItem(indexText + QStringLiteral(":16#00"));
        const QMap<quint8, SubIndex*> entries = index->subIndexes();
        for (SubIndex* entry : entries) {
            if (qualifies(entry))
                group->appendRow(facade.createDicItems(entry, QString()));
        }
        if (!group->hasChildren()) {
            delete group;
            continue;
        }
        model->appendRow({group, new QStandardItem(index->name()), new QStandardItem(), new QStandardItem(),
                          new QStandardItem()});
    }
    return model;
}

} // namespace

QList<QStandardItem*> DeviceParseManage::createDicItems(SubIndex* subIndex, const QString& prefix) const
{
    if (!subIndex || !subIndex->index()) {
        QList<QStandardItem*> items;
        for (int i = 0; i < 5; ++i)
            items << new QStandardItem();
        return items;
    }
    const QString subIndexText = edsSubIndexText(subIndex->subIndex());
    auto* key = new QStandardItem(prefix + subIndexText);
    key->setData(edsIndexText(subIndex->index()->index()) + QLatin1Char(':') + subIndexText, Qt::UserRole);
    auto* type = new QStandardItem(edsDataTypeToIecDataType(subIndex->dataType()));
    type->setData(subIndex->length() * 8, Qt::UserRole);
    return {key, new QStandardItem(subIndex->name()), new QStandardItem(accessText(subIndex->accessFlags())), type,
            new QStandardItem(defaultText(*subIndex))};
}

QStandardItemModel* DeviceParseManage::initRxModel(std::shared_ptr<DeviceDescription> eds,
                                                   const QStringList& headers) const
{
    return buildEdsModel(*this, eds, headers, CanOpenAccessFlag::RxPdo);
}

QStandardItemModel* DeviceParseManage::initTxModel(std::shared_ptr<DeviceDescription> eds,
                                                   const QStringList& headers) const
{
    return buildEdsModel(*this, eds, headers, CanOpenAccessFlag::TxPdo);
}

QStandardItemModel* DeviceParseManage::initSdoModel(std::shared_ptr<DeviceDescription> eds,
                                                    const QStringList& headers) const
{
    return buildEdsModel(*this, eds, headers, CanOpenAccessFlag::Write);
}

} // namespace ZELStudio
