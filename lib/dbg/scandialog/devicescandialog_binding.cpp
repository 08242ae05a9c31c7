// The binding half of the device scan dialog: the two result lists, the
// model and family checks, the bind itself and the link settings written
// into the project device.

#include "devicescandialog.h"

#include "devicescandialogui.h"
#include "scanhandover.h"
#include "simulatorquery.h"

#include "devicelistmanager.h"
#include "devicemanager.h"
#include "log/log.h"
#include "qsingleton.h"
#include "serialportmap.h"
#include "store/zelparsermanager.h"
#include "widgets/classictreestyle.h"

#include <QBrush>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QHeaderView>
#include <QHostAddress>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QProgressBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTextCodec>
#include <QTreeWidget>

#include <cstring>

namespace TarselMonitor {

namespace {

ZELStudio::ZELParserManager* store()
{
    return ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance();
}

ZELStudio::DeviceListManager* catalogue()
{
    return ZELStudio::QSingleton<ZELStudio::DeviceListManager>::getInstance();
}

using ScanHandover::fieldBytes;
using ScanHandover::fieldText;

QString signedVersion(const uint8_t (&version)[4])
{
    QStringList parts;
    for (uint8_t byte : version)
        parts << QString::number(int(int8_t(byte)));
    return parts.join(QLatin1Char('.'));
}

bool sameMark(const DeviceBase::DeviceMark& a, const DeviceBase::DeviceMark& b)
{
    return std::memcmp(&a, &b, sizeof(DeviceBase::DeviceMark)) == 0;
}

bool rowHoldsRecord(const QTreeWidgetItem* item)
{
    return item && item->data(DeviceScanDialog::ColumnType, Qt::UserRole).canConvert<DeviceBase::DeviceBaseInfo>();
}

DeviceBase::DeviceBaseInfo rowRecord(const QTreeWidgetItem* item)
{
    return item->data(DeviceScanDialog::ColumnType, Qt::UserRole).value<DeviceBase::DeviceBaseInfo>();
}

QString linkAddressText(const DeviceBase::DeviceBaseInfo& info, DeviceBase::LINKTYPEDEF linkType)
{
    return QString::fromStdString(linkType == DeviceBase::LINK_UART ? info.portName : info.ipAddress);
}

} // namespace

// ---- result lists ------------------------------------------------------------------

void DeviceScanDialog::initTreeWidget(QTreeWidget* tree, bool network)
{
    tree->setFrameShape(QFrame::NoFrame);
    tree->setHeaderHidden(false);
    ClassicTreeStyle::apply(tree);
    tree->setColumnCount(ColumnCount);
    tree->setHeaderLabels({tr("Device type"), tr("Device model"), tr("Serial number"), tr("Device version"),
                           tr("Address"), tr("Currently bound")});
    const int serialWidths[ColumnCount] = {110, 150, 200, 115, 150, 100};
    const int networkWidths[ColumnCount] = {100, 150, 150, 150, 150, 100};
    for (int column = 0; column < ColumnCount; ++column)
        tree->setColumnWidth(column, network ? networkWidths[column] : serialWidths[column]);
    tree->header()->setStretchLastSection(true);
    tree->setColumnHidden(ColumnBound, true);
    tree->setRootIsDecorated(false);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
}

QString DeviceScanDialog::familyLabel(int deviceType)
{
    switch (deviceType) {
    case DeviceBase::MODEL_VFD:
        return tr("VFD");
    case DeviceBase::MODEL_SERVO:
        return tr("Servo Driver");
    case DeviceBase::MODEL_PLC:
        return tr("PLC");
    case DeviceBase::MODEL_MOTION:
        return tr("MOTION");
    case DeviceBase::MODEL_OTHER:
        return tr("OTHER");
    case DeviceBase::MODEL_RESERVED:
        return tr("RESERVED");
    default:
        return QString();
    }
}

void DeviceScanDialog::deviceDiscovery(const QList<DeviceBaseInfo>& deviceInfos)
{
    for (const DeviceBaseInfo& info : deviceInfos)
        addDeviceNode(info);
}

void DeviceScanDialog::addDeviceNode(const DeviceBaseInfo& info)
{
    if (info.linkType == DeviceBase::LINK_UART && info.uartMark.deviceType == deviceModelType)
        addUartDeviceNode(info);
    else if (info.linkType == DeviceBase::LINK_LAN && info.lanMark.deviceType == deviceModelType)
        addLanDeviceNode(info);
}

void DeviceScanDialog::addUartDeviceNode(const DeviceBaseInfo& info)
{
    QTreeWidget* tree = ui->treeWidgetUart;
    const QByteArray serial = fieldBytes(info.uartMark.serialNumber, sizeof(info.uartMark.serialNumber));
    const QString port = QString::fromStdString(info.portName);
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = tree->topLevelItem(row);
        if (!rowHoldsRecord(item))
            continue;
        const DeviceBaseInfo listed = rowRecord(item);
        if (fieldBytes(listed.uartMark.serialNumber, sizeof(listed.uartMark.serialNumber)) == serial
            && QString::fromStdString(listed.portName).compare(port, Qt::CaseInsensitive) == 0)
            return;
    }

    const DeviceBase::DeviceMark& mark = info.uartMark;
    QString serialText;
    QString versionText;
    switch (mark.deviceType) {
    case DeviceBase::MODEL_VFD: {
        // The whole 32-byte field (frequency converters fill it without a
        // terminator); only the NUL padding at its end is left out.
        QByteArray whole(mark.serialNumber, sizeof(mark.serialNumber));
        while (whole.endsWith('\0'))
            whole.chop(1);
        serialText = DeviceBase::localCodec()->toUnicode(whole);
        versionText = signedVersion(mark.version);
        break;
    }
    case DeviceBase::MODEL_SERVO:
        serialText = fieldText(mark.serialNumber, sizeof(mark.serialNumber));
        versionText = getServoVersion(reinterpret_cast<const char*>(mark.version), 4);
        break;
    case DeviceBase::MODEL_PLC:
    case DeviceBase::MODEL_MOTION:
        serialText = getSerialNumber(mark.serialNumber, sizeof(mark.serialNumber));
        versionText = signedVersion(mark.version);
        break;
    default:
        break;
    }

    auto* item = new QTreeWidgetItem();
    item->setText(ColumnType, familyLabel(mark.deviceType));
    item->setText(ColumnModel, fieldText(mark.modelName, sizeof(mark.modelName)).trimmed());
    item->setText(ColumnSerial, serialText.trimmed());
    item->setText(ColumnVersion, versionText);
    item->setText(ColumnAddress, QStringLiteral("0x") + QStringLiteral("%1").arg(info.slaveAddress, 2, 16, QLatin1Char('0')).toUpper()
                                     + QStringLiteral(" (") + port.toUpper() + QStringLiteral(")"));
    tree->addTopLevelItem(item);
    item->setData(ColumnType, Qt::UserRole, QVariant::fromValue(info));
}

void DeviceScanDialog::addLanDeviceNode(const DeviceBaseInfo& found)
{
    DeviceBaseInfo info = found;
    if (const auto description = store()->getMainConfiguration(currentDeviceName)) {
        if (description->deviceCategory.compare(QLatin1String("Motion Control"), Qt::CaseInsensitive) == 0) {
            // This controller family (and the PC simulator of the others)
            // answers UDAP on its own port.
            if (description->device.identification.type == QLatin1String("51202")
                || DebuggerSimulatorQuery::isEnterSimulator())
                info.udapTcpPort = 2222;
        }
    }

    QTreeWidget* tree = ui->treeWidgetLan;
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = tree->topLevelItem(row);
        if (!rowHoldsRecord(item))
            continue;
        const DeviceBaseInfo listed = rowRecord(item);
        if (listed.protocolType != info.protocolType || listed.deviceName != info.deviceName)
            continue;
        switch (info.protocolType) {
        case DeviceBase::UDAP_UART:
        case DeviceBase::MODBUS_RTU:
            if (listed.portName == info.portName && listed.baudRate == info.baudRate
                && listed.dataBits == info.dataBits && listed.stopBits == info.stopBits
                && listed.parity == info.parity && sameMark(listed.uartMark, info.uartMark)
                && listed.slaveAddress == info.slaveAddress)
                return;
            break;
        case DeviceBase::UDAP_TCP:
        case DeviceBase::UDAP_UDP:
        case DeviceBase::MODBUS_TCP:
            if (listed.lanPort == info.lanPort && listed.udapTcpPort == info.udapTcpPort
                && listed.ipAddress == info.ipAddress && sameMark(listed.lanMark, info.lanMark)
                && listed.lanStation == info.lanStation)
                return;
            break;
        default:
            break;
        }
    }

    const DeviceBase::DeviceMark& mark = info.lanMark;
    auto* item = new QTreeWidgetItem();
    item->setText(ColumnType, familyLabel(mark.deviceType));
    item->setText(ColumnModel, fieldText(mark.modelName, sizeof(mark.modelName)).trimmed());
    item->setText(ColumnSerial, mark.deviceType == DeviceBase::MODEL_SERVO
                                    ? fieldText(mark.serialNumber, sizeof(mark.serialNumber))
                                    : getSerialNumber(mark.serialNumber, sizeof(mark.serialNumber)));
    item->setText(ColumnVersion, fieldText(mark.firmwareVersion, sizeof(mark.firmwareVersion)));
    item->setText(ColumnAddress, QString::fromStdString(info.ipAddress));
    tree->addTopLevelItem(item);
    item->setData(ColumnType, Qt::UserRole, QVariant::fromValue(info));
}

// ---- text helpers ----------------------------------------------------------------------

QString DeviceScanDialog::getIpAddressString(const char* bytes, const int& count)
{
    if (!bytes || count <= 0)
        return QString();
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << QString::number(uint8_t(bytes[i]));
    return parts.join(QLatin1Char('.'));
}

QString DeviceScanDialog::getSerialNumber(const char* bytes, int length)
{
    if (!bytes || length <= 0)
        return QString();
    const int shown = length > 16 ? 16 : length;
    return QString::fromLatin1(QByteArray(bytes, shown).toHex().toUpper());
}

QString DeviceScanDialog::getServoSerialNumber(const char* bytes, int)
{
    if (!bytes)
        return QString();
    return DeviceBase::localCodec()->toUnicode(bytes, int(std::strlen(bytes)));
}

QString DeviceScanDialog::getServoVersion(const char* bytes, int length)
{
    if (!bytes || length <= 0)
        return QString();
    QByteArray reversed(bytes, length);
    std::reverse(reversed.begin(), reversed.end());
    QString text = QString::fromLatin1(reversed.toHex());
    if (text.isEmpty())
        return text;
    const QList<QPair<int, QChar>> inserts = {
        {1, QLatin1Char('.')}, {3, QLatin1Char('.')}, {6, QLatin1Char('/')}, {9, QLatin1Char('.')}};
    for (const auto& insert : inserts) {
        if (insert.first <= text.size())
            text.insert(insert.first, insert.second);
    }
    return text;
}

// ---- checks and binding -------------------------------------------------------------------

bool DeviceScanDialog::checkDeviceModelName(const QString& deviceName, const QString& model, const QString& serial,
                                            QString& message)
{
    const auto description = store()->getMainConfiguration(deviceName);
    if (!description) {
        message = tr("Failed to find device instance under project tree [%1] node. Please recreate the project!")
                      .arg(deviceName);
        return false;
    }
    // The project device keeps the catalogue name of the model it was made
    // from in its device information; its own name is the instance name.
    const QString modelName =
        description->device.info.name.isEmpty() ? description->name : description->device.info.name;
    const QString catalogueName = catalogue()->getDeviceNameByAppointModel(model, serial, QString());
    if (!catalogueName.isEmpty() && modelName.compare(catalogueName, Qt::CaseInsensitive) == 0)
        return true;

    const QString projectModel = store()->getLanguageString(description, QStringLiteral("ModelName"), modelName);
    QString onlineModel = catalogueName;
    if (const auto catalogueDevice = catalogue()->getAppointNameDevice(catalogueName, QString()))
        onlineModel = store()->getLanguageString(catalogueDevice, QStringLiteral("ModelName"), catalogueName);
    if (onlineModel.isEmpty())
        onlineModel = model.trimmed();
    message = tr("The current online device model [%1] does not match the device model [%3] in the project tree "
                 "node [%2]. Please recreate the project!")
                  .arg(onlineModel, deviceName, projectModel);
    return false;
}

bool DeviceScanDialog::matchDevice(const QString& deviceName, const DeviceBase::LINKTYPEDEF& linkType,
                                   const DeviceBaseInfo& info)
{
    const auto description = store()->getMainConfiguration(deviceName);
    if (!description)
        return false;
    int expected = -1;
    const QString& typeText = description->deviceCategory;
    if (typeText.compare(QLatin1String("plc"), Qt::CaseInsensitive) == 0)
        expected = DeviceBase::MODEL_PLC;
    else if (typeText.compare(QLatin1String("vfd"), Qt::CaseInsensitive) == 0)
        expected = DeviceBase::MODEL_VFD;
    else if (typeText.compare(QLatin1String("servo"), Qt::CaseInsensitive) == 0)
        expected = DeviceBase::MODEL_SERVO;
    else if (typeText.compare(QLatin1String("Motion Control"), Qt::CaseInsensitive) == 0)
        expected = DeviceBase::MODEL_MOTION;

    int found = expected;
    if (linkType == DeviceBase::LINK_UART)
        found = info.uartMark.deviceType;
    else if (linkType == DeviceBase::LINK_LAN)
        found = info.lanMark.deviceType;
    if (expected >= 0 && found == expected)
        return true;
    QMessageBox::warning(this, tr("Error"), tr("Device type mismatch"));
    return false;
}

QTreeWidget* DeviceScanDialog::shownResultList(DeviceBase::LINKTYPEDEF& linkType) const
{
    QWidget* page = ui->stackedWidget->currentWidget();
    if (page == ui->pageUart) {
        linkType = DeviceBase::LINK_UART;
        return ui->treeWidgetUart;
    }
    if (page == ui->pageLan) {
        linkType = DeviceBase::LINK_LAN;
        return ui->treeWidgetLan;
    }
    return nullptr;
}

bool DeviceScanDialog::checkLinkAvailable(const DeviceBaseInfo& info, const DeviceBase::LINKTYPEDEF& linkType,
                                          QString& message) const
{
    // A device is bound to the link it answered on; when that link is gone
    // (adapter unplugged, address unusable) the bind would only look done.
    return ScanHandover::linkAvailable(info, linkType, message);
}

bool DeviceScanDialog::bindDevice()
{
    if (currentDeviceName.isEmpty()) {
        QMessageBox::information(this, tr("Warning"), tr("No device selected to bind!"));
        return false;
    }
    DeviceBase::LINKTYPEDEF linkType = DeviceBase::LINK_NONE;
    QTreeWidget* tree = shownResultList(linkType);
    if (!tree)
        return false;
    const QList<QTreeWidgetItem*> selected = tree->selectedItems();
    if (selected.isEmpty()) {
        QMessageBox::information(this, tr("Warning"), tr("No online device selected!"));
        return false;
    }
    QTreeWidgetItem* item = selected.first();

    QString message;
    if (!checkDeviceModelName(currentDeviceName, item->text(ColumnModel), item->text(ColumnSerial), message)) {
        QMessageBox::information(this, tr("Warning"), message);
        return false;
    }
    if (!rowHoldsRecord(item))
        return false;
    const DeviceBaseInfo record = rowRecord(item);
    // Every check comes before an earlier binding is released, so a refused
    // pick leaves the project device as it was.
    if (!matchDevice(currentDeviceName, linkType, record))
        return false;
    if (!checkLinkAvailable(record, linkType, message)) {
        QMessageBox::information(this, tr("Warning"), message);
        return false;
    }

    QList<QTreeWidgetItem*> released;
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        QTreeWidgetItem* listed = tree->topLevelItem(row);
        if (listed->text(ColumnBound) == currentDeviceName) {
            DeviceManager::unBindDevice(currentDeviceName);
            listed->setText(ColumnBound, QString());
            released << listed;
        }
    }

    const bool bound = DeviceManager::bindDevice(currentDeviceName, record);
    ZELLogger::writeLogInfo(0,
                            tr("绑定设备[%1]:%2")
                                .arg(linkAddressText(record, linkType), bound ? tr("成功") : tr("失败")),
                            false);
    if (!bound) {
        // Put the earlier binding back; nothing of the failed one is kept.
        for (QTreeWidgetItem* listed : released) {
            if (rowHoldsRecord(listed) && DeviceManager::bindDevice(currentDeviceName, rowRecord(listed))) {
                listed->setText(ColumnBound, currentDeviceName);
                break;
            }
        }
        QMessageBox::information(this, tr("Warning"),
                                 tr("Failed to bind the online device [%1].").arg(linkAddressText(record, linkType)));
        return false;
    }

    item->setText(ColumnBound, currentDeviceName);
    item->setForeground(ColumnBound, QBrush(Qt::red));
    writeToCache(currentDeviceName, linkType, record);
    return true;
}

void DeviceScanDialog::writeToCache(const QString& deviceName, const DeviceBase::LINKTYPEDEF& linkType,
                                    DeviceBaseInfo info)
{
    const auto description = store()->getMainConfiguration(deviceName);
    if (!description)
        return;
    auto write = [&](const char* identifier, const QString& value) {
        ScanHandover::writeLinkIdentifier(description, QString::fromLatin1(identifier), value);
    };
    ZELStudio::DeviceConnectInfo& connect = description->connectInfo;
    if (linkType == DeviceBase::LINK_UART) {
        ScanHandover::writeSerialSettings(description, info);
    } else if (linkType == DeviceBase::LINK_LAN) {
        connect.connectMode = ZELStudio::DeviceConnectInfo::Network;
        connect.ipAddress = QString::fromStdString(info.ipAddress);
        write("IpAddr", connect.ipAddress);
        connect.protocolType = qint32(lanProtocol);
        write("SubnetMask", getIpAddressString(reinterpret_cast<const char*>(info.lanMark.identityExtra), 4));
    }
    emit updateDeviceConnInfoSignals(deviceName);
}

// ---- picking, menus and list upkeep ------------------------------------------------------------

void DeviceScanDialog::onItemdoubleClicked(QTreeWidgetItem* item, int)
{
    if (!rowHoldsRecord(item))
        return;
    DeviceBase::LINKTYPEDEF linkType = DeviceBase::LINK_NONE;
    QTreeWidget* tree = shownResultList(linkType);
    if (!tree || item->treeWidget() != tree)
        return;
    tree->setCurrentItem(item);
    if (!bindDevice())
        return;
    ui->groupBoxUart->setEnabled(true);
    ui->groupBoxAddress->setEnabled(true);
    ui->GroupBoxIPAddress->setEnabled(true);
    ui->progressBarUart->setVisible(false);
    for (QLabel* label : {ui->labelScanConnectInfoUart, ui->labelScanConnectInfoLan}) {
        label->clear();
        label->setVisible(false);
    }
    ui->progressBarLan->setTextVisible(false);
    stopRequested = true;
    stopScanDevice();
    accept();
}

void DeviceScanDialog::on_pButtonOK_clicked()
{
    if (!bindDevice())
        return;
    ui->groupBoxUart->setEnabled(true);
    ui->groupBoxAddress->setEnabled(true);
    ui->GroupBoxIPAddress->setEnabled(true);
    ui->progressBarUart->setVisible(false);
    for (QLabel* label : {ui->labelScanConnectInfoUart, ui->labelScanConnectInfoLan}) {
        label->clear();
        label->setVisible(false);
    }
    ui->progressBarLan->setTextVisible(false);
    confirmStopScanIfNeeded();
    accept();
}

void DeviceScanDialog::handleSelectionChanged(const QItemSelection& selected)
{
    const QModelIndexList indexes = selected.indexes();
    if (!indexes.isEmpty())
        ui->stackedWidget->setCurrentIndex(indexes.first().row());
}

void DeviceScanDialog::popMenu(QTreeWidget* tree, const QPoint& pos, bool network)
{
    QTreeWidgetItem* item = tree->itemAt(pos);
    if (!rowHoldsRecord(item))
        return;
    tree->setCurrentItem(item);
    QMenu menu(this);
    QAction* remove = menu.addAction(tr("Delete"));
    connect(remove, &QAction::triggered, this,
            network ? &DeviceScanDialog::deleteLanItem : &DeviceScanDialog::deleteUartItem);
    menu.exec(QCursor::pos());
}

void DeviceScanDialog::popUartMenu(const QPoint& pos)
{
    popMenu(ui->treeWidgetUart, pos, false);
}

void DeviceScanDialog::popLanMenu(const QPoint& pos)
{
    popMenu(ui->treeWidgetLan, pos, true);
}

void DeviceScanDialog::deleteUartItem()
{
    delete ui->treeWidgetUart->currentItem();
}

void DeviceScanDialog::deleteLanItem()
{
    delete ui->treeWidgetLan->currentItem();
}

void DeviceScanDialog::clearTree(QTreeWidget* tree)
{
    tree->clear();
}

void DeviceScanDialog::on_pbtClearHistoryUart_clicked()
{
    clearTree(ui->treeWidgetUart);
}

void DeviceScanDialog::on_pbtClearHistoryLan_clicked()
{
    clearTree(ui->treeWidgetLan);
}

void DeviceScanDialog::deleteAllDevice(const QString& deviceName)
{
    for (QTreeWidget* tree : {ui->treeWidgetUart, ui->treeWidgetLan}) {
        for (int row = 0; row < tree->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = tree->topLevelItem(row);
            if (item->text(ColumnBound) == deviceName) {
                item->setText(ColumnBound, QString());
                break;
            }
        }
    }
}

// ---- network helpers ----------------------------------------------------------------------------

bool DeviceScanDialog::isSameNetworkSegment(const QString& ip1, const QString& mask1, const QString& ip2,
                                            const QString& mask2)
{
    const QStringList a = ip1.split(QLatin1Char('.'));
    const QStringList ma = mask1.split(QLatin1Char('.'));
    const QStringList b = ip2.split(QLatin1Char('.'));
    const QStringList mb = mask2.split(QLatin1Char('.'));
    if (a.size() != 4 || ma.size() != 4 || b.size() != 4 || mb.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        const uint maskA = ma.at(i).toUInt();
        const uint maskB = mb.at(i).toUInt();
        if (maskA == 0 || maskB == 0)
            continue;
        if ((a.at(i).toUInt() & maskA) != (b.at(i).toUInt() & maskB))
            return false;
    }
    return true;
}

bool DeviceScanDialog::isSameVLAN(const QVariant& rowData, QString& deviceIp, QString& deviceMask, QString& pcIp,
                                  QString& pcMask)
{
    if (!rowData.canConvert<DeviceBaseInfo>())
        return false;
    const DeviceBaseInfo info = rowData.value<DeviceBaseInfo>();
    deviceIp = QString::fromStdString(info.ipAddress);
    deviceMask = getIpAddressString(reinterpret_cast<const char*>(info.lanMark.identityExtra), 4);
    const QString shown = ui->cbbNetInterface->currentText();
    for (const QNetworkInterface& networkInterface : QNetworkInterface::allInterfaces()) {
        if (networkInterface.humanReadableName() != shown)
            continue;
        for (const QNetworkAddressEntry& entry : networkInterface.addressEntries()) {
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            pcIp = entry.ip().toString();
            pcMask = entry.netmask().toString();
            if (isSameNetworkSegment(deviceIp, deviceMask, pcIp, pcMask))
                return true;
        }
    }
    return false;
}

QString DeviceScanDialog::getSubnetMaskValue(const QString& section, const QString& parameter,
                                             const QString& identifier)
{
    return store()->getIdentifierValue(store()->getMainConfiguration(currentDeviceName), section, parameter,
                                       identifier);
}

} // namespace TarselMonitor
