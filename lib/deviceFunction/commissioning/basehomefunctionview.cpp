#include "basehomefunctionview.h"

#include "funccommmanage.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QDebug>

namespace ZELStudio {

bool BaseHomeFunctionView::enableHome(int value, QString& reply)
{
    const CustomDataDesc item = QSingleton<ZELParserManager>::getInstance()->getStructItemCustomData(
        getHardwareConfiguration(), QStringLiteral("ParameterFunctionStruct"), QStringLiteral("StartHome"));
    const QString mnemonic = item.modbusAddress.trimmed();
    if (mnemonic.isEmpty()) {
        reply = tr("Address error");
        return false;
    }
    if (!isRX7TLCDevice()) {
        if (writeStartItem(item, QStringLiteral("StartHome"), value))
            return true;
        reply = m_funcCommManage->getErrorMessage();
        return false;
    }
    const QString command =
        value == 1 ? QStringLiteral("%1\r\n").arg(mnemonic) : QStringLiteral("%1 %2\r\n").arg(mnemonic).arg(value);
    qDebug() << command;
    QString answer;
    QString unit;
    if (m_funcCommManage->uploadModbusASCIIData(m_deviceName, command, answer, unit, QStringLiteral("std:string"))) {
        reply = answer;
        return true;
    }
    reply = m_funcCommManage->getErrorMessage();
    return false;
}

} // namespace ZELStudio
