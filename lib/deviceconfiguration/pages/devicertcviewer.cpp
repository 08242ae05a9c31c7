#include "devicertcviewer.h"

#include "debugmanager.h"
#include "debugmodule.h"
#include "ipAddress.h"
#include "log.h"
#include "pagehelpers.h"
#include "plcsystemcodec.h"
#include "qsingleton.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {

using DB = TarselMonitor::DeviceBase;
namespace Codec = PlcSystemCodec;

constexpr quint8 kGroupSystem = 0x40;
constexpr quint8 kReadClock = 0x50;
constexpr quint8 kWriteClock = 0x51;
constexpr quint8 kReadZone = 0x52;
constexpr quint8 kWriteZone = 0x53;
const QString kColon = fullWidthColon();

ZELDebugger::DebugModule* debugModule()
{
    return QSingleton<DebugManager>::getInstance()->getDebugModule();
}

} // namespace

DeviceRTCViewer::DeviceRTCViewer(const QString& section, QWidget* parent) : BaseDeviceViewer(section, parent)
{
    setObjectName(QStringLiteral("DeviceRTCViewer"));
    buildForm();
    const char* utc = QT_TR_NOOP("Universal Coordinated Time");
    for (int hours = -12; hours <= 14; ++hours) {
        const QString prefix = hours == 0 ? QStringLiteral("(UTC+00:00)")
                                          : QStringLiteral("(UTC%1%2:00)").arg(hours < 0 ? "-" : "+").arg(qAbs(hours));
        QString label;
        if (hours == -12)
            label = prefix + tr("International Date Line West");
        else if (hours == -8)
            label = prefix + tr("Pacific Time (United States and Canada)");
        else if (hours == 8)
            label = prefix + tr("Beijing, Chongqing, Hong Kong Special Administrative Region");
        else if (hours == 0)
            label = prefix + tr(utc);
        else
            label = prefix + tr(utc) + QStringLiteral("%1%2").arg(hours < 0 ? "-" : "+").arg(qAbs(hours), 2, 10, QLatin1Char('0'));
        m_zones.insert(hours, label);
        comboBoxZone->addItem(QStringLiteral("  ") + label);
    }
    const char* days[] = {QT_TR_NOOP("Sun."), QT_TR_NOOP("Mon."), QT_TR_NOOP("Tues."), QT_TR_NOOP("Wed."),
                          QT_TR_NOOP("Thur."), QT_TR_NOOP("Fri."), QT_TR_NOOP("Sat.")};
    for (int i = 0; i < 7; ++i)
        m_weekdays.insert(i, tr(days[i]));
    comboBoxZone->setCurrentIndex(Codec::zoneIndexForOffset(QDateTime::currentDateTime().offsetFromUtc()));
    spinBoxOffset->setMaximum(49152);
    pbtIPRead->setFocus();
    m_sync = false;
}

DeviceRTCViewer::~DeviceRTCViewer()
{
    m_timer.stop();
    waitCommandQuit();
}

void DeviceRTCViewer::buildForm()
{
    resize(950, 535);
    auto* top = new QVBoxLayout(this);

    gpbPreservation = namedChild<QGroupBox>(this, "gpbPreservation");
    gpbPreservation->setTitle(tr("Power-off Preserve"));
    auto* retain = new QGridLayout(gpbPreservation);
    labelPreserveLocate = namedChild<QLabel>(gpbPreservation, "labelPreserveLocate");
    spinBoxLocate = namedChild<QSpinBox>(gpbPreservation, "spinBoxLocate");
    spinBoxLocate->setRange(0, 98303);
    labelPerserveLen = namedChild<QLabel>(gpbPreservation, "labelPerserveLen");
    spinBoxOffset = namedChild<QSpinBox>(gpbPreservation, "spinBoxOffset");
    spinBoxOffset->setRange(0, 99999);
    labelRange = namedChild<QLabel>(gpbPreservation, "labelRange");
    labelAddressRange = namedChild<QLabel>(gpbPreservation, "labelAddressRange");
    addGridRows(retain, {{labelPreserveLocate, spinBoxLocate},
                        {labelPerserveLen, spinBoxOffset},
                        {labelRange, labelAddressRange}});
    top->addWidget(gpbPreservation);

    gpbNetwork = namedChild<QGroupBox>(this, "gpbNetwork");
    auto* networkLayout = new QVBoxLayout(gpbNetwork);
    gpbIPSetting = namedChild<QGroupBox>(gpbNetwork, "gpbIPSetting");
    networkLayout->addWidget(gpbIPSetting);
    auto* net = new QGridLayout(gpbIPSetting);
    labelIPAddress = namedChild<QLabel>(gpbIPSetting, "labelIPAddress");
    labelSubmask = namedChild<QLabel>(gpbIPSetting, "labelSubmask");
    labelGateway = namedChild<QLabel>(gpbIPSetting, "labelGateway");
    widgetIPAddress = namedChild<IPAddress>(gpbIPSetting, "widgetIPAddress");
    widgetSubmask = namedChild<IPAddress>(gpbIPSetting, "widgetSubmask");
    widgetGateway = namedChild<IPAddress>(gpbIPSetting, "widgetGateway");
    pbtIPRead = namedChild<QPushButton>(gpbIPSetting, "pbtIPRead");
    pbtIPWrite = namedChild<QPushButton>(gpbIPSetting, "pbtIPWrite");
    addGridRows(net, {{labelIPAddress, widgetIPAddress},
                     {labelSubmask, widgetSubmask},
                     {labelGateway, widgetGateway},
                     {pbtIPRead, pbtIPWrite}});
    top->addWidget(gpbNetwork);

    groupBoxRTC = namedChild<QGroupBox>(this, "groupBoxRTC");
    auto* rtcLayout = new QVBoxLayout(groupBoxRTC);
    groupBoxWriting = namedChild<QGroupBox>(groupBoxRTC, "groupBoxWriting");
    auto* writing = new QGridLayout(groupBoxWriting);
    labelPLCTime = namedChild<QLabel>(groupBoxWriting, "labelPLCTime");
    lineEditPLCTime = namedChild<QLineEdit>(groupBoxWriting, "lineEditPLCTime");
    lineEditPLCTime->setReadOnly(true);
    lineEditPLCTime->setEnabled(false);
    lineEditPLCTime->setMinimumWidth(200);
    pushButtonTimeR = namedChild<QPushButton>(groupBoxWriting, "pushButtonTimeR");
    labelDate = namedChild<QLabel>(groupBoxWriting, "labelDate");
    dateEdit = namedChild<QDateEdit>(groupBoxWriting, "dateEdit");
    dateEdit->setDisplayFormat(QStringLiteral(" yyyy/M/d ddd"));
    dateEdit->setCalendarPopup(true);
    dateEdit->setDateTimeRange(QDateTime(QDate(2000, 1, 1), QTime(0, 0)), QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59)));
    labelTime = namedChild<QLabel>(groupBoxWriting, "labelTime");
    timeEdit = namedChild<QTimeEdit>(groupBoxWriting, "timeEdit");
    timeEdit->setDisplayFormat(QStringLiteral(" H:mm:ss AP"));
    pushButtonTimeW = namedChild<QPushButton>(groupBoxWriting, "pushButtonTimeW");
    pushButtonSync = namedChild<QPushButton>(groupBoxWriting, "pushButtonSync");
    addGridRows(writing, {{labelPLCTime, lineEditPLCTime, pushButtonTimeR},
                         {labelDate, dateEdit},
                         {labelTime, timeEdit, pushButtonTimeW},
                         {nullptr, nullptr, pushButtonSync}});
    rtcLayout->addWidget(groupBoxWriting);
    groupBoxZone = namedChild<QGroupBox>(groupBoxRTC, "groupBoxZone");
    auto* zone = new QGridLayout(groupBoxZone);
    labelZone = namedChild<QLabel>(groupBoxZone, "labelZone");
    comboBoxZone = namedChild<QComboBox>(groupBoxZone, "comboBoxZone");
    comboBoxZone->setMinimumWidth(450);
    pushButtonZoneW = namedChild<QPushButton>(groupBoxZone, "pushButtonZoneW");
    labelCurrentTime = namedChild<QLabel>(groupBoxZone, "labelCurrentTime");
    labelCurTimeContent = namedChild<QLabel>(groupBoxZone, "labelCurTimeContent");
    labelPLCZone = namedChild<QLabel>(groupBoxZone, "labelPLCZone");
    lineEditPLCZone = namedChild<QLineEdit>(groupBoxZone, "lineEditPLCZone");
    lineEditPLCZone->setReadOnly(true);
    lineEditPLCZone->setEnabled(false);
    pushButtonZoneR = namedChild<QPushButton>(groupBoxZone, "pushButtonZoneR");
    addGridRows(zone, {{labelZone, comboBoxZone, pushButtonZoneW},
                      {labelCurrentTime, labelCurTimeContent},
                      {labelPLCZone, lineEditPLCZone, pushButtonZoneR}});
    rtcLayout->addWidget(groupBoxZone);
    top->addWidget(groupBoxRTC);
    top->addStretch();
    QMetaObject::connectSlotsByName(this);
}

void DeviceRTCViewer::initText()
{
    gpbNetwork->setTitle(tr("LAN Network"));
    gpbIPSetting->setTitle(QString());
    labelIPAddress->setText(tr("IP Address") + QStringLiteral(":"));
    labelSubmask->setText(tr("Subnet Mask") + QStringLiteral(":"));
    labelGateway->setText(tr("Gateway") + QStringLiteral(":"));
    pbtIPRead->setText(tr("Read"));
    pbtIPWrite->setText(tr("Write"));
    groupBoxRTC->setTitle(QString());
    groupBoxWriting->setTitle(tr("RTC Configuration"));
    labelPLCTime->setText(tr("PLC Time") + kColon);
    pushButtonTimeR->setText(tr("Read"));
    labelDate->setText(tr("Date") + kColon);
    labelTime->setText(tr("Time") + kColon);
    pushButtonTimeW->setText(tr("Write"));
    pushButtonSync->setText(tr("Sync To Local Date/Time"));
    groupBoxZone->setTitle(tr("Time Zone"));
    labelZone->setText(tr("Time Zone") + kColon);
    pushButtonZoneW->setText(tr("Write"));
    labelCurrentTime->setText(tr("Current Time") + kColon);
    labelPLCZone->setText(tr("PLC Time Zone") + kColon);
    pushButtonZoneR->setText(tr("Read"));
    labelPreserveLocate->setText(tr("Start Offset") + QStringLiteral("[%1..%2]").arg(0).arg(65535) + QStringLiteral(":"));
    labelPerserveLen->setText(tr("Preserve Length") + QStringLiteral("[%1..%2]").arg(0).arg(49152) + QStringLiteral(":"));
    labelRange->setText(tr("Preserve Range") + QStringLiteral(":"));
    spinBoxLocate->setSuffix(QStringLiteral("  ") + tr("bytes"));
    spinBoxOffset->setSuffix(QStringLiteral("  ") + tr("bytes"));
}

bool DeviceRTCViewer::loadData()
{
    insertCommParameterItems(QStringLiteral("PreserveDataParameter"), true);
    initPreserveRange();
    dateEdit->setDate(QDate::currentDate());
    timeEdit->setTime(QTime::currentTime());
    attachEditSignals(true);
    connect(&m_timer, &QTimer::timeout, this, &DeviceRTCViewer::updateCurrentTime, Qt::UniqueConnection);
    m_timer.start(500);
    return true;
}

bool DeviceRTCViewer::download()
{
    return downloadData(QStringLiteral("PreserveDataParameter"));
}

void DeviceRTCViewer::setEnableModify(bool enable)
{
    // The page itself stays enabled: the read buttons work while logged in.
    m_bEnableModify = enable;
    for (QWidget* widget : QList<QWidget*>{gpbPreservation, widgetIPAddress, widgetSubmask, widgetGateway, pbtIPWrite,
                                           dateEdit, timeEdit, pushButtonTimeW, pushButtonSync, comboBoxZone,
                                           pushButtonZoneW})
        widget->setEnabled(enable);
}

void DeviceRTCViewer::showEvent(QShowEvent* event)
{
    m_editorsHeld = false;
    initNetConfig();
    BaseDeviceViewer::showEvent(event);
}

void DeviceRTCViewer::attachEditSignals(bool attach)
{
    using TimeSlot = void (DeviceRTCViewer::*)(const QTime&);
    using DateSlot = void (DeviceRTCViewer::*)(const QDate&);
    if (attach) {
        connect(timeEdit, &QTimeEdit::userTimeChanged, this, TimeSlot(&DeviceRTCViewer::stopUpdateDateTimeControl),
                Qt::UniqueConnection);
        connect(dateEdit, &QDateEdit::userDateChanged, this, DateSlot(&DeviceRTCViewer::stopUpdateDateTimeControl),
                Qt::UniqueConnection);
    } else {
        disconnect(timeEdit, &QTimeEdit::userTimeChanged, this, TimeSlot(&DeviceRTCViewer::stopUpdateDateTimeControl));
        disconnect(dateEdit, &QDateEdit::userDateChanged, this, DateSlot(&DeviceRTCViewer::stopUpdateDateTimeControl));
    }
}

void DeviceRTCViewer::stopUpdateDateTimeControl(const QTime&)
{
    m_editorsHeld = true;
}

void DeviceRTCViewer::stopUpdateDateTimeControl(const QDate&)
{
    m_editorsHeld = true;
}

QString DeviceRTCViewer::zoneLabel(int hours) const
{
    return m_zones.value(hours);
}

QString DeviceRTCViewer::currentTimeText(const QDateTime& utc) const
{
    // The selected zone's own time: UTC plus the zone's offset.
    const QDateTime wall = Codec::utcToZoneWall(utc, comboBoxZone->currentIndex());
    return QStringLiteral("   %1 %2 %3")
        .arg(wall.toString(QStringLiteral("yyyy/MM/dd")), m_weekdays.value(wall.date().dayOfWeek() % 7),
             wall.toString(QStringLiteral("hh:mm:ss")));
}

void DeviceRTCViewer::updateCurrentTime()
{
    attachEditSignals(false);
    labelCurTimeContent->setText(currentTimeText(QDateTime::currentDateTimeUtc()));
    if (!m_editorsHeld) {
        const QDateTime now = QDateTime::currentDateTime();
        dateEdit->setDate(now.date());
        timeEdit->setTime(now.time());
    }
    attachEditSignals(true);
}

void DeviceRTCViewer::messageBox(bool failure, const QString& text)
{
    showPageMessage(this, failure, text);
}

// ---- time zone ----

bool DeviceRTCViewer::sendZoneRequest(quint8 command, const QByteArray& parameters, bool release,
                                      DB::CommandBaseFrame& reply)
{
    DB::ErrorType error = DB::ERR_OK;
    groupAndSendSync(m_strDeviceName, Codec::request(kGroupSystem, command, parameters), error, reply,
                     ZELDebugger::AppendPrece, release, true);
    if (error != DB::ERR_OK) {
        ZELLogger::writeLogInfo(
            2,
            (command == kReadZone ? tr("读取RTC时区失败，错误码[%1]") : tr("设置RTC时区失败，错误码[%1]"))
                .arg(int(error)),
            false);
        return false;
    }
    return Codec::replyCode(reply) == ((kGroupSystem << 8) | command);
}

bool DeviceRTCViewer::readTimeZone(QString& message, bool release)
{
    DB::CommandBaseFrame reply;
    // A short reply or a zone byte the table does not hold is no zone: the
    // clock conversions must not run with it.
    if (!sendZoneRequest(kReadZone, QByteArray(), release, reply) || reply.data.size() < 2
        || qint8(reply.data.at(1)) < Codec::kZoneMin || qint8(reply.data.at(1)) > Codec::kZoneMax) {
        message = tr("Read time zone failed.");
        return false;
    }
    m_timeZone = qint8(reply.data.at(1));
    lineEditPLCZone->setText(zoneLabel(m_timeZone - Codec::kZoneUtc));
    message = tr("Read time zone successed.");
    return true;
}

bool DeviceRTCViewer::writeTimeZone(QString& message, bool release)
{
    message = tr("Write time zone failed.");
    const int index = comboBoxZone->currentIndex();
    if (index < 0)
        return false;
    m_timeZone = qint8(index);
    DB::CommandBaseFrame reply;
    if (!sendZoneRequest(kWriteZone, QByteArray(1, char(index)), release, reply))
        return false;
    message = tr("Write time zone successed.");
    return true;
}

void DeviceRTCViewer::announceZone()
{
    debugModule()->setTimeZone(qint8(m_timeZone - Codec::kZoneUtc));
    emit debugModule()->updateDateTimeByTimeZone();
}

void DeviceRTCViewer::zoneButton(bool write)
{
    ZELLogger::writeLogInfo(0, write ? QStringLiteral("Write time zone") : QStringLiteral("Read time zone"), false);
    QString message;
    const bool ok = write ? writeTimeZone(message, true) : readTimeZone(message, true);
    if (ok)
        announceZone();
    messageBox(!ok, message);
}

void DeviceRTCViewer::on_pushButtonZoneW_clicked()
{
    zoneButton(true);
}

void DeviceRTCViewer::on_pushButtonZoneR_clicked()
{
    zoneButton(false);
}

// ---- clock ----

bool DeviceRTCViewer::readRTCTime()
{
    return 0 <= groupAndSend(m_strDeviceName, Codec::request(kGroupSystem, kReadClock, QByteArray()), ZELDebugger::AppendPrece,
                 true, true);
}

bool DeviceRTCViewer::writeRTCTime()
{
    return 0 <= groupAndSend(m_strDeviceName, Codec::request(kGroupSystem, kWriteClock, m_clockRecord), ZELDebugger::AppendPrece,
                 true, true);
}

bool DeviceRTCViewer::updateDateTime()
{
    // Untouched editors follow the PC clock, not the PLC's zone: the PLC
    // then gets the present instant.
    const QDateTime utc = m_editorsHeld ? Codec::zoneWallToUtc(dateEdit->date(), timeEdit->time(), m_timeZone)
                                        : QDateTime::currentDateTimeUtc();
    return Codec::clockRecord(utc, m_clockRecord);
}

void DeviceRTCViewer::on_pushButtonTimeR_clicked()
{
    ZELLogger::writeLogInfo(0, QStringLiteral("Read PLC time"), false);
    QString message;
    if (!readTimeZone(message, false)) {
        messageBox(true, tr("Read PLC time failed."));
        return;
    }
    // A request that could not be queued gets no reply: report it here.
    if (!readRTCTime())
        messageBox(true, tr("Read PLC time failed."));
}

void DeviceRTCViewer::on_pushButtonTimeW_clicked()
{
    ZELLogger::writeLogInfo(0, QStringLiteral("Write PLC time"), false);
    QString message;
    if (!readTimeZone(message, false) || !updateDateTime()) {
        messageBox(true, tr("Write PLC time failed."));
        return;
    }
    if (!writeRTCTime())
        messageBox(true, tr("Write PLC time failed."));
}

void DeviceRTCViewer::on_pushButtonSync_clicked()
{
    ZELLogger::writeLogInfo(0, QStringLiteral("Sync local date and time"), false);
    comboBoxZone->setCurrentIndex(Codec::zoneIndexForOffset(QDateTime::currentDateTime().offsetFromUtc()));
    QString message;
    const QDateTime utc = QDateTime::currentDateTimeUtc();
    if (!writeTimeZone(message, false) || !Codec::clockRecord(utc, m_clockRecord)) {
        messageBox(true, tr("Sync local date and time failed."));
        return;
    }
    attachEditSignals(false);
    const QDateTime local = utc.toLocalTime();
    dateEdit->setDate(local.date());
    timeEdit->setTime(local.time());
    attachEditSignals(true);
    m_sync = true;
    if (!writeRTCTime()) {
        m_sync = false;
        messageBox(true, tr("Sync local date and time failed."));
    }
}

void DeviceRTCViewer::handleData(DB::ErrorType error, qint64, const DB::CommandBaseFrame& reply)
{
    QString failure;
    QString success;
    const int code = Codec::replyCode(reply);
    if (code == ((kGroupSystem << 8) | kReadClock)) {
        const QByteArray& p = reply.data;
        QDateTime utc;
        if (error == DB::ERR_OK && p.size() >= 7)
            utc = QDateTime(QDate(2000 + quint8(p.at(1)), quint8(p.at(2)), quint8(p.at(3))),
                            QTime(quint8(p.at(4)), quint8(p.at(5)), quint8(p.at(6))), Qt::UTC);
        if (error != DB::ERR_OK) {
            ZELLogger::writeLogInfo(2, tr("读取RTC当前时间失败，错误码[%1]").arg(int(error)), false);
            failure = tr("Read PLC time failed.");
        } else if (!utc.isValid()) {
            failure = tr("Read PLC time failed.");
        } else {
            const QDateTime wall = Codec::utcToZoneWall(utc, m_timeZone);
            lineEditPLCTime->setText(QStringLiteral("%1/%2/%3 %4 %5:%6:%7")
                                         .arg(wall.date().year())
                                         .arg(wall.date().month())
                                         .arg(wall.date().day())
                                         .arg(m_weekdays.value(wall.date().dayOfWeek() % 7))
                                         .arg(wall.time().hour())
                                         .arg(wall.time().minute(), 2, 10, QLatin1Char('0'))
                                         .arg(wall.time().second(), 2, 10, QLatin1Char('0')));
            success = tr("Read PLC time successed.");
        }
    } else if (code == ((kGroupSystem << 8) | kWriteClock)) {
        const bool sync = m_sync;
        m_sync = false;
        if (error != DB::ERR_OK) {
            ZELLogger::writeLogInfo(2, tr("设置RTC当前时间失败，错误码[%1]").arg(int(error)), false);
            failure = sync ? tr("Sync local date and time failed.") : tr("Write PLC time failed.");
        } else {
            success = sync ? tr("Sync local date and time successed.") : tr("Write PLC time successed.");
        }
    }
    if (!failure.isEmpty())
        messageBox(true, failure);
    else if (!success.isEmpty())
        messageBox(false, success);
}

} // namespace ZELStudio
