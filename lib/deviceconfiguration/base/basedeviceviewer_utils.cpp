// Widget, conversion and device helpers shared by the configuration pages.

#include "basedeviceviewer.h"
#include "widgets/comboBoxWidth.h"

#include "dataTypeConversion.h"
#include "devicefactory.h"
#include "devicemanager.h"
#include "deviceparsemanage.h"
#include "haldenuimanager.h"
#include "qsingleton.h"
#include "serialportmap.h"
#include "store/zelparsermanager.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QSpinBox>

#include <algorithm>
#include <tuple>

namespace ZELStudio {

QString BaseDeviceViewer::getTableWidgetStyleSheet(int) const
{
    HaldenUIManager* theme = HaldenUIManager::instance();
    return QStringLiteral("QTableWidget{background:%1; border:none;font-size:12px;font-family:%2;color:%3;}"
                          "QTableWidget::item{border-bottom:1px solid %4;}"
                          "QTableWidget::item:hover{color: %5;background: %6;}"
                          "QTableWidget::item::selected{color: %7;background: %8;}")
        .arg(theme->getColorValue(QStringLiteral("COMMON_NORMAL_BKGROUND")), QStringLiteral("Microsoft YaHei"),
             theme->getColorValue(QStringLiteral("QTABLEWIDGET_ITEM_FONT_BKGROUND_NORMAL")),
             theme->getColorValue(QStringLiteral("QTABLEWIDGET_ITEM_BORDER_BKGROUND_NORMAL")),
             theme->getColorValue(QStringLiteral("QTABLEWIDGET_ITEM_FONT_BKGROUND_HOVER")),
             theme->getColorValue(QStringLiteral("QTABLEWIDGET_ITEM_BKGROUND_HOVER")),
             theme->getColorValue(QStringLiteral("QTABLEWIDGET_ITEM_FONT_BKGROUND_SELECTED")),
             theme->getColorValue(QStringLiteral("QTABLEWIDGET_ITEM_BKGROUND_SELECTED")));
}

void BaseDeviceViewer::fillComboBox(QComboBox* box, const QString& name, const QString& identifier)
{
    if (!m_pDeviceParseManage || !box)
        return;
    box->clear();
    for (const auto& option : m_pDeviceParseManage->getEnumOption(m_strSectionName, name, identifier))
        box->addItem(option.second, QString::number(option.first));
    const QString value = m_pDeviceParseManage->getIdentifierValue(m_strSectionName, name, identifier);
    const int index = box->findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        box->setCurrentIndex(index);
    } else {
        box->addItem(value, value);
        box->setCurrentIndex(box->count() - 1);
    }
}

void BaseDeviceViewer::fillComboBox(QComboBox* box, std::shared_ptr<Parameter> parameter, const QString& identifier)
{
    if (!m_pDeviceParseManage || !box)
        return;
    box->clear();
    for (const auto& option : m_pDeviceParseManage->getEnumOption(parameter, identifier))
        box->addItem(option.second, QString::number(option.first));
    const QString value = m_pDeviceParseManage->getIdentifierValue(parameter, identifier);
    const int index = box->findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    box->setCurrentIndex(index >= 0 ? index : (box->count() > 0 ? 0 : -1));
}

void BaseDeviceViewer::dynamicResizeComboBoxWidth(QComboBox* box)
{
    fitComboBoxToItems(box);
}

void BaseDeviceViewer::setSpinBoxRange(QSpinBox* box, const QString& type)
{
    if (!m_pDeviceParseManage || !box)
        return;
    const auto range = m_pDeviceParseManage->getRangeValue(type);
    box->setRange(range.first, range.second);
}

void BaseDeviceViewer::setSpinBoxWrapping(const QList<QAbstractSpinBox*>& boxes, bool wrap)
{
    for (QAbstractSpinBox* box : boxes) {
        if (box)
            box->setWrapping(wrap);
    }
}

void BaseDeviceViewer::getDefinedBaudrate()
{
    ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
    const auto description = store->getMainConfiguration(m_strDeviceName);
    if (!description)
        return;
    if (const auto manager = TarselMonitor::DeviceManager::getInstance(m_strDeviceName)) {
        m_iLowBaudrate = int(manager->getDeviceInfo().baudRate);
    } else {
        m_iLowBaudrate = int(store->getIdentifierValue(description, QString(), QStringLiteral("CommunicationSettingBaudrate"),
                                                       QStringLiteral("LowBaudrate"))
                                 .trimmed()
                                 .toUInt());
    }
    m_iHighBaudrate = int(store->getIdentifierValue(description, QString(), QStringLiteral("CommunicationSettingBaudrate"),
                                                    QStringLiteral("HighBaudrate"))
                              .trimmed()
                              .toUInt());
}

QString BaseDeviceViewer::checkPortConflict(const std::set<int>& ports) const
{
    ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
    std::set<int> taken = store->getHSUseInputPort(m_strDeviceName);
    const std::set<int> homing = store->getHomeReturnUseInputPort(m_strDeviceName);
    const std::set<int> interrupts = store->getInterruptTaskUsePort(m_strDeviceName);
    taken.insert(homing.begin(), homing.end());
    taken.insert(interrupts.begin(), interrupts.end());
    if (ports.empty() || taken.empty())
        return QString();
    QStringList names;
    for (int port : ports) {
        if (taken.count(port))
            names << QStringLiteral("I%1.%2").arg(port / 8).arg(port % 8);
    }
    QString text = names.join(QStringLiteral(", "));
    if (!text.isEmpty())
        text += QLatin1Char(' ') + tr("is already occupied");
    return text;
}

std::vector<std::string> BaseDeviceViewer::orderSerialPorts(const QStringList& names)
{
    QStringList kept;
    for (const QString& name : names) {
        if (kept.isEmpty() || kept.last() != name)
            kept << name;
    }
    // Names with a number after the first three characters first, by that
    // number, then by the name; the rest by name: a strict weak ordering.
    auto key = [](const QString& name) {
        bool ok = false;
        const qlonglong number = name.size() > 3 ? name.mid(3).toLongLong(&ok) : 0;
        return std::make_tuple(ok ? 0 : 1, ok ? number : 0, name);
    };
    std::stable_sort(kept.begin(), kept.end(), [&](const QString& a, const QString& b) { return key(a) < key(b); });
    std::vector<std::string> ports;
    for (const QString& name : kept)
        ports.push_back(wideCharToMultiByte(name).toStdString());
    return ports;
}

std::vector<std::string> BaseDeviceViewer::scanSerialPort()
{
    // The port names the communication library knows; no port is opened
    // to probe it.
    return orderSerialPorts(TarselMonitor::SerialPortMap::portNames());
}

QString BaseDeviceViewer::IPV4IntegerToString(quint32 value)
{
    return QStringLiteral("%1.%2.%3.%4").arg(value >> 24).arg((value >> 16) & 255).arg((value >> 8) & 255).arg(value & 255);
}

int BaseDeviceViewer::IPV4StringToInteger(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return 0;
    quint32 value = 0;
    for (const QString& part : parts)
        value = (value << 8) | quint32(part.trimmed().toInt());
    return int(value);
}

QByteArray BaseDeviceViewer::wideCharToMultiByte(const QString& text)
{
    return text.toLocal8Bit();
}

bool BaseDeviceViewer::isCouplerType() const
{
    return m_pDeviceParseManage && getHardwareConfiguration() && DeviceFactory::isEtherCATSlaveType(deviceTypeCode()) &&
           m_pDeviceParseManage->getConnectorByModuleType(QStringLiteral("51801"));
}

bool BaseDeviceViewer::isCouplerModuleType() const
{
    return getHardwareConfiguration() && deviceTypeCode() == 51802;
}

bool BaseDeviceViewer::isMCAxisType() const
{
    return getHardwareConfiguration() && deviceTypeCode() == 51402;
}

bool BaseDeviceViewer::isECMasterStationType() const
{
    return getHardwareConfiguration() && deviceTypeCode() == 50301;
}

int BaseDeviceViewer::getModbusVarType(int functionCode)
{
    switch (functionCode) {
    case 2: return 2;
    case 3: return 4;
    case 4: return 3;
    case 6:
    case 16: return 4;
    default: return 1;
    }
}

int BaseDeviceViewer::getIoType(int functionCode)
{
    return functionCode >= 1 && functionCode <= 4 ? 0 : 1;
}

int BaseDeviceViewer::getBitsNum(int functionCode, int count, const QString& type)
{
    if (functionCode == 3 || functionCode == 4 || functionCode == 6 || functionCode == 16)
        return count * 8 * getDataTypeByteSize(QStringLiteral("std:") + type);
    return count;
}

int BaseDeviceViewer::calcModbusRegisterLength(int count, const QString& type)
{
    const int half = getDataTypeByteSize(QStringLiteral("std:") + type) / 2;
    return half < 2 ? count : count * half;
}

} // namespace ZELStudio
