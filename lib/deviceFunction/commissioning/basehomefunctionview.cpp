#include "basehomefunctionview.h"

#include "funccommmanage.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QDebug>

namespace ZELStudio {

bool BaseHomeFunctionView::enableHome(int value, QString& errorMessage)
{
    const CustomDataDesc item = QSingleton<ZELParserManager>::getInstance()->getStructItemCustomData(
        getHardwareConfiguration(), QStringLiteral("ParameterFunctionStruct"), QStringLiteral("StartHome"));
    const QString mnemonic = item.modbusAddress.trimmed();
    if (mnemonic.isEmpty()) {
        errorMessage = tr("Address error");
        return false;
    }
    if (!isRX7TLCDevice())
        return writeStartItem(item, QStringLiteral("StartHome"), value);
    const QString command =
        value == 1 ? QStringLiteral("%1\r\n").arg(mnemonic) : QStringLiteral("%1 %2\r\n").arg(mnemonic).arg(value);
    qDebug() << command;
    QString valueText;
    QString unit;
    if (m_funcCommManage->uploadModbusASCIIData(m_deviceName, command, valueText, unit, QStringLiteral("std:string")))
        return true;
    errorMessage = m_funcCommManage->getErrorMessage();
    return false;
}

} // namespace ZELStudio
