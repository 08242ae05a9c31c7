#include "libnodebinddata.h"

#include <QTreeWidgetItem>
#include <QVariant>

namespace {
const int registered = qRegisterMetaType<libNodeBindData>("libNodeBindData");
}

libNodeBindData libNodeBindData::of(const QTreeWidgetItem* item)
{
    if (!item)
        return {};
    const QVariant value = item->data(0, Qt::UserRole);
    return value.canConvert<libNodeBindData>() ? value.value<libNodeBindData>() : libNodeBindData();
}

void libNodeBindData::set(QTreeWidgetItem* item, int nodeType, const QString& companyName, const QString& libName,
                          const QString& version)
{
    if (!item)
        return;
    Q_UNUSED(registered);
    libNodeBindData data;
    data.nodeType = nodeType;
    data.companyName = companyName;
    data.libName = libName;
    data.version = version;
    data.nodeName = item->text(0);
    item->setData(0, Qt::UserRole, QVariant::fromValue(data));
}
