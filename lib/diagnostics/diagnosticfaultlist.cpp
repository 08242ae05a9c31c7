#include "diagnosticfaultlist.h"

#include "debugframes.h"
#include "debugmanager.h"
#include "debugmodule.h"
#include "devicelistmanager.h"
#include "diagnosticmanager.h"
#include "log.h"
#include "qsingleton.h"
#include "uploadpackagemanager.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace ZELStudio {

using TarselMonitor::DeviceBase;

namespace {

constexpr int kPollMs = 500;
constexpr int kMotionController = 3;
// The fault level lies in two bytes of the area: faults in bits 0 and 1 of
// byte 83, a warning in bit 0 of byte 84.
constexpr int kFaultByte = 83;
constexpr int kWarningByte = 84;
// The area sub-commands of the data group: by address, and by area code.
constexpr uint8_t kReadByAddress = 0x30;
constexpr uint8_t kReadByArea = 0x01;
constexpr uint8_t kSystemArea = 4;

DebugManager* debugManager()
{
    return QSingleton<DebugManager>::getInstance();
}

} // namespace

DiagnosticFaultList::DiagnosticFaultList(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DiagnosticFaultList"));
    resize(400, 300);
    setWindowTitle(tr("Form"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    layout->addWidget(m_table);

    m_table->setColumnCount(6);
    m_table->setHorizontalHeaderLabels(
        {tr("Number"), tr("Event code"), tr("Event name"), tr("Address"), tr("Value"), tr("Reason")});
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setDefaultSectionSize(150);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_table->verticalHeader()->setDefaultSectionSize(24);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setShowGrid(false);
    m_table->setAlternatingRowColors(true);

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &DiagnosticFaultList::queryFaultList);
    if (ZELDebugger::DebugModule* session = debugManager()->getDebugModule())
        connect(session, &ZELDebugger::DebugModule::inOutConnect, this, &DiagnosticFaultList::handleConnect);
}

DiagnosticFaultList::~DiagnosticFaultList()
{
    waitCommandQuit();
}

quint32 DiagnosticFaultList::getSMStartAddress(int mainDeviceType)
{
    return mainDeviceType == kMotionController ? 0 : 0x2004F47C;
}

quint32 DiagnosticFaultList::getDiagnosticFaultReadByteLength(int mainDeviceType)
{
    return mainDeviceType == kMotionController ? 320 : 250;
}

void DiagnosticFaultList::startTimer(bool start, int interval)
{
    if (m_timer->isActive())
        m_timer->stop();
    if (start && m_online)
        m_timer->start(interval);
}

void DiagnosticFaultList::handleConnect(bool connect)
{
    const QString device = QString::fromStdString(debugManager()->getCurDeviceName());
    if (device.compare(m_deviceName, Qt::CaseInsensitive) != 0)
        return;
    m_online = connect;
    if (connect)
        QSingleton<DiagnosticManager>::getInstance()->clearDeviceState(m_deviceName);
    startTimer(m_online, kPollMs);
}

void DiagnosticFaultList::queryFaultList()
{
    const int type = DeviceListManager::getMainDeviceType(m_deviceName);
    QByteArray payload;
    if (type == kMotionController) {
        payload.append(char(kReadByArea));
        payload.append(char(kSystemArea));
    } else {
        payload.append(char(kReadByAddress));
    }
    ZELDebugger::DebugFrames::appendU32(payload, getSMStartAddress(type));
    ZELDebugger::DebugFrames::appendU32(payload, getDiagnosticFaultReadByteLength(type));
    groupAndSend(m_deviceName, ZELDebugger::DebugFrames::request(ZELDebugger::DebugFrames::kDataGroup, payload),
                 ZELDebugger::AppendBehind, false, true);
}

void DiagnosticFaultList::handleData(DeviceBase::ErrorType error, qint64, const DeviceBase::CommandBaseFrame& reply)
{
    if (error != DeviceBase::ERR_OK) {
        startTimer(true, kPollMs);
        ZELLogger::writeLogInfo(2, QStringLiteral("故障列表连续内存读失败，错误码[%1]").arg(int(error)), false);
        return;
    }
    if (reply.udapCommand != ZELDebugger::DebugFrames::kDataGroup || reply.data.isEmpty())
        return;
    // The data block follows the echo of the request's header.
    const uint8_t sub = uint8_t(reply.data.at(0));
    const int header = sub == kReadByAddress ? 9 : sub == kReadByArea ? 10 : -1;
    if (header < 0)
        return;
    QByteArray block;
    uint32_t length = 0;
    if (ZELDebugger::DebugFrames::readU32(reply.data, header - 4, length))
        block = reply.data.mid(header, int(qMin<quint32>(length, quint32(reply.data.size() - header))));
    initList(block);
    startTimer(true, kPollMs);
}

void DiagnosticFaultList::initList(const QByteArray& data)
{
    m_table->setRowCount(0);
    DiagnosticManager* diagnostics = QSingleton<DiagnosticManager>::getInstance();
    int level = 0;
    for (int i = 0; i < data.size(); ++i) {
        const quint8 b = quint8(data.at(i));
        diagnostics->insertDeviceState(m_deviceName, i, b);
        if (level == 0 && i == kFaultByte && (b & 0x03))
            level = 1;
        else if (level == 0 && i == kWarningByte && (b & 0x01))
            level = 2;
        if (b == 0)
            continue;
        addOneRow(QString::number(i), QStringLiteral("0x") + QString::number(b, 16).rightJustified(2, QLatin1Char('0')).toUpper());
        for (int bit = 0; bit < 8; ++bit)
            if (b & (1u << bit))
                addOneRow(QStringLiteral("%1.%2").arg(i).arg(bit), QStringLiteral("1"));
    }
    writeFile();
    if (ZELDebugger::DebugModule* session = debugManager()->getDebugModule()) {
        emit session->getFaultStateAck(uchar(level));
        emit session->updateDeviceFaultStateSignals(m_deviceName);
    }
}

void DiagnosticFaultList::addOneRow(const QString& key, const QString& value)
{
    FaultInfo info;
    if (!QSingleton<DiagnosticManager>::getInstance()->getFaultInfoByKey(key, info))
        return;
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    const QString cells[] = {QString::number(row + 1), info.eventCode, info.eventName,
                             info.sysVarAddr,          value,          info.occurReason};
    for (int column = 0; column < 6; ++column)
        m_table->setItem(row, column, new QTableWidgetItem(cells[column]));
}

void DiagnosticFaultList::writeFile()
{
    if (m_table->rowCount() == 0)
        return;
    UploadPackageManager* package = QSingleton<UploadPackageManager>::getInstance();
    package->writeFile(m_deviceName, UploadPackageManager::FaultList, QString(), false);
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QString line;
        for (int column = 1; column <= 5; ++column) {
            const QTableWidgetItem* cell = m_table->item(row, column);
            line += QLatin1Char('[') + (cell ? cell->text() : QString()) + QStringLiteral("] ");
        }
        package->writeFile(m_deviceName, UploadPackageManager::FaultList, line, true);
    }
}

} // namespace ZELStudio
