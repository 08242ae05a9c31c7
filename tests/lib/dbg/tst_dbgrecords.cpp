// Records, tables and file formats of the device link that need no device:
// command records, the link state machine, the acquisition-thread table,
// the download header and file checks, the scope datagram cutter and the
// serial timeout dialog.

#include "commandinfo.h"
#include "configdialog.h"
#include "globalvariable.h"
#include "groupunpackbase.h"
#include "scopethread.h"
#include "scopethreadfactory.h"
#include "statemachine.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace ZELDebugger;
using TarselMonitor::DeviceBase;

namespace {

QByteArray fileHeader(quint8 type, quint32 length, quint32 version, const QByteArray& md5 = QByteArray(16, '\x11'))
{
    QByteArray header;
    header.append(char(type));
    char word[4];
    qToLittleEndian<quint32>(length, word);
    header.append(word, 4);
    qToLittleEndian<quint32>(version, word);
    header.append(word, 4);
    header.append(md5.left(16));
    return header;
}

QByteArray scopeFrame(quint8 command, quint8 marker, const QByteArray& samples)
{
    QByteArray payload;
    payload.append(char(marker));
    payload.append(samples);
    QByteArray frame("\xA5\xA5", 2);
    frame.append(char(1));
    frame.append(char(command));
    frame.append(char(0));
    frame.append(char(0));
    frame.append(char(0x80));
    char length[4];
    qToLittleEndian<qint32>(payload.size(), length);
    frame.append(length, 4);
    frame.append(payload);
    frame.append("\x5A\x5A", 2);
    return frame;
}

} // namespace

class TestDbgRecords : public QObject
{
    Q_OBJECT
private slots:
    void commandInfoDefaults();
    void replyRecordKeepsRequestFields();
    void offlinePassList_data();
    void offlinePassList();
    void textCommandRetries_data();
    void textCommandRetries();

    void stateMachineTable_data();
    void stateMachineTable();
    void stateMachineSignals();
    void stateMachineLoginRoundTrip();

    void acquisitionSelection_data();
    void acquisitionSelection();

    void timeStampBytes();
    void downloadHeaderLayout();
    void longFileNameIsCutAtCharacterBoundary();
    void rawDataHeaders_data();
    void rawDataHeaders();
    void compositeImageSplit();
    void compositeImageWithBadLengths_data();
    void compositeImageWithBadLengths();

    void scopeDatagramFrames();
    void scopeDatagramRejects_data();
    void scopeDatagramRejects();
    void scopeFrameIndexWraps();

    void timeoutDialogStartsAtFive();
    void timeoutDialogOkAndCancel();
    void timeoutDialogRefusesLettersAndEmpty();
    void timeoutDialogValueIsNotStored();
    void timeoutDialogChild();
    void timeoutDialogShortcut_data();
    void timeoutDialogShortcut();
    void timeoutDialogOpensModalAndIsDeleted();
};

void TestDbgRecords::commandInfoDefaults()
{
    CommandInfo info;
    QCOMPARE(info.id, qint64(-1));
    QCOMPARE(info.callType, 1);
    QVERIFY(info.closeLinkAfter);
    QVERIFY(info.needReply);
    QVERIFY(info.deviceName.isEmpty());
    QVERIFY(info.caller == nullptr);
    QCOMPARE(int(info.error), 0);
    QCOMPARE(int(info.commandType), int(DeviceBase::COMMAND_UDAP));
    QCOMPARE(int(info.frame.udapAddress), 1);

    registerCommandInfoMetaType();
    QVERIFY(QMetaType::type("ZELDebugger::SCommandInfo") != QMetaType::UnknownType);
    QCOMPARE(QMetaType::type("ZELDebugger::SCommandInfo"), qMetaTypeId<CommandInfo>());
}

void TestDbgRecords::replyRecordKeepsRequestFields()
{
    CommandInfo request;
    request.callType = 0;
    request.id = 42;
    request.deviceName = QStringLiteral("Drive1");
    request.closeLinkAfter = false;
    request.needReply = true;
    request.commandType = DeviceBase::COMMAND_MODBUS;
    request.frame.commandCode = 3;
    request.frame.data = QByteArray("\x00\x10", 2);
    const CommandInfo reply = request.makeReply();
    QCOMPARE(reply.id, qint64(42));
    QCOMPARE(reply.callType, 0);
    QCOMPARE(reply.deviceName, request.deviceName);
    QCOMPARE(reply.closeLinkAfter, false);
    QCOMPARE(int(reply.commandType), int(DeviceBase::COMMAND_MODBUS));
    QCOMPARE(int(reply.frame.commandCode), 0);
    QVERIFY(reply.frame.data.isEmpty());
}

void TestDbgRecords::offlinePassList_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("service");
    QTest::addColumn<bool>("passes");
    QTest::newRow("identity 40/36") << 0x40 << 0x36 << true;
    QTest::newRow("text 30/01") << 0x30 << 0x01 << true;
    QTest::newRow("40/01") << 0x40 << 0x01 << true;
    QTest::newRow("boot entry 40/40") << 0x40 << 0x40 << true;
    QTest::newRow("boot query 40/44") << 0x40 << 0x44 << true;
    QTest::newRow("download 51/any") << 0x51 << 0x7E << true;
    QTest::newRow("login 40/30") << 0x40 << 0x30 << true;
    QTest::newRow("logout 40/31") << 0x40 << 0x31 << false;
    QTest::newRow("modbus read") << 0x03 << 0x00 << false;
    QTest::newRow("upload 50") << 0x50 << 0xA0 << false;
    QTest::newRow("configuration start 40/11") << 0x40 << 0x11 << true;
    QTest::newRow("configuration end 40/12") << 0x40 << 0x12 << true;
    QTest::newRow("configuration write 40/13") << 0x40 << 0x13 << true;
    QTest::newRow("configuration read 40/14") << 0x40 << 0x14 << false;
    QTest::newRow("other group 41/13") << 0x41 << 0x13 << false;
}

void TestDbgRecords::offlinePassList()
{
    QFETCH(int, command);
    QFETCH(int, service);
    QFETCH(bool, passes);
    DeviceBase::CommandBaseFrame frame;
    frame.udapCommand = quint8(command);
    frame.serviceCode = quint8(service);
    QCOMPARE(requestCode(frame), quint16((command << 8) | service));
    QCOMPARE(isPassedWhileOffline(frame), passes);
    // Of these only the configuration download is also exchanged
    // synchronously offline.
    QCOMPARE(isConfigurationDownload(frame), command == 0x40 && service >= 0x11 && service <= 0x13);
}

void TestDbgRecords::textCommandRetries_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("retries");
    QTest::newRow("save") << int(DeviceBase::MODBUS_ASCII) << QByteArray("save\r\n") << 20;
    QTest::newRow("Save capitalised") << int(DeviceBase::MODBUS_ASCII) << QByteArray("  Save \r\nx") << 20;
    QTest::newRow("get") << int(DeviceBase::MODBUS_ASCII) << QByteArray("GET\r\n") << 10;
    QTest::newRow("flthist") << int(DeviceBase::MODBUS_ASCII) << QByteArray("flthist") << 10;
    QTest::newRow("ecpdomapping") << int(DeviceBase::MODBUS_ASCII) << QByteArray("ecpdomapping\r\n") << 10;
    QTest::newRow("second line only") << int(DeviceBase::MODBUS_ASCII) << QByteArray("set 1\r\nsave\r\n") << 0;
    QTest::newRow("other protocol") << int(DeviceBase::MODBUS_TCP) << QByteArray("save\r\n") << 0;
}

void TestDbgRecords::textCommandRetries()
{
    QFETCH(int, protocol);
    QFETCH(QByteArray, text);
    QFETCH(int, retries);
    DeviceBase::CommandBaseFrame frame;
    frame.protocolType = DeviceBase::PROTOCOLTYPE(protocol);
    frame.commandCode = 0x30;
    frame.data = text;
    QCOMPARE(textCommandReadRetries(frame), retries);
    if (retries > 0)
        QVERIFY(GroupUnpackBase::takenBudgetMs(QStringLiteral("nobody"), frame)
                > GroupUnpackBase::kTakenBudgetMs);
}

void TestDbgRecords::stateMachineTable_data()
{
    QTest::addColumn<QList<int>>("events");
    QTest::addColumn<int>("finalState");
    QTest::addColumn<int>("changes");
    QTest::newRow("new machine ignores close") << QList<int>{1} << 0 << 0;
    QTest::newRow("open then open again") << QList<int>{0, 0} << 1 << 2;
    QTest::newRow("login round trip") << QList<int>{0, 4, 10, 13} << 1 << 4;
    QTest::newRow("leave online while busy is ignored") << QList<int>{0, 4, 13} << 2 << 2;
    QTest::newRow("compile finished while online is ignored") << QList<int>{0, 4, 10, 7} << 3 << 3;
    QTest::newRow("close while online is ignored") << QList<int>{0, 4, 10, 1} << 3 << 3;
    QTest::newRow("login failed") << QList<int>{0, 4, 9} << 1 << 3;
    QTest::newRow("download then reserved back") << QList<int>{0, 5, 12} << 1 << 3;
    QTest::newRow("close project") << QList<int>{0, 1} << 0 << 2;
    QTest::newRow("change communication") << QList<int>{0, 3} << 2 << 2;
}

void TestDbgRecords::stateMachineTable()
{
    QFETCH(QList<int>, events);
    QFETCH(int, finalState);
    QFETCH(int, changes);
    StateMachine machine;
    QSignalSpy changed(&machine, &StateMachine::machineEventChanged);
    for (int event : events)
        machine.runMachine(StateMachine::MachineEvent(event));
    QCOMPARE(int(machine.getCurrentState()), finalState);
    QCOMPARE(changed.count(), changes);
}

void TestDbgRecords::stateMachineSignals()
{
    StateMachine machine;
    QVERIFY(!machine.canMachineRun(StateMachine::CloseProject));
    QVERIFY(machine.nextTrans(StateMachine::CloseProject) == nullptr);
    machine.runMachine(StateMachine::OpenProject);

    QSignalSpy changed(&machine, &StateMachine::machineEventChanged);
    QSignalSpy startEnd(&machine, &StateMachine::startEndMachineEventChanged);
    QList<QString> order;
    connect(&machine, &StateMachine::machineEventChanged, this, [&] { order << "changed"; });
    connect(&machine, &StateMachine::startEndMachineEventChanged, this, [&] { order << "startEnd"; });
    machine.runMachine(StateMachine::OpenProject);  // same state, still signalled
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<StateMachine::MachineState>(), StateMachine::ProjectOpen);
    QCOMPARE(startEnd.count(), 1);
    QCOMPARE(startEnd.at(0).at(0).toBool(), false);
    QCOMPARE(order, (QList<QString>{"changed", "startEnd"}));
}

void TestDbgRecords::stateMachineLoginRoundTrip()
{
    StateMachine machine;
    machine.runMachine(StateMachine::OpenProject);
    machine.runMachine(StateMachine::StartLogin);
    QCOMPARE(machine.getCurrentState(), StateMachine::Busy);
    QVERIFY(!machine.canMachineRun(StateMachine::LeaveOnline));
    machine.runMachine(StateMachine::LeaveOnline);
    QCOMPARE(machine.getCurrentState(), StateMachine::Busy);
    machine.runMachine(StateMachine::LoginSucceeded);
    QCOMPARE(machine.getCurrentState(), StateMachine::Online);
    machine.runMachine(StateMachine::LeaveOnline);
    QCOMPARE(machine.getCurrentState(), StateMachine::ProjectOpen);
}

void TestDbgRecords::acquisitionSelection_data()
{
    QTest::addColumn<int>("link");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    const int lan = DeviceBase::LINK_LAN;
    const int uart = DeviceBase::LINK_UART;
    QTest::newRow("lan udp") << lan << 2 << "1" << int(AcquisitionKind::UdpScope1);
    QTest::newRow("lan udp variant 0 selects nothing") << lan << 2 << "0" << int(AcquisitionKind::None);
    QTest::newRow("lan tcp 1/0") << lan << 1 << "0" << int(AcquisitionKind::TcpScope);
    QTest::newRow("lan tcp 5/1") << lan << 5 << "1" << int(AcquisitionKind::TcpScope1);
    QTest::newRow("lan kind -1") << lan << -1 << "" << int(AcquisitionKind::None);
    QTest::newRow("uart -1 any text") << uart << -1 << "junk" << int(AcquisitionKind::VfdUartScope);
    QTest::newRow("uart 0/0") << uart << 0 << "0" << int(AcquisitionKind::VfdUartScope);
    QTest::newRow("uart 3/1") << uart << 3 << "1" << int(AcquisitionKind::UartScope1);
    QTest::newRow("uart 0/x not a number") << uart << 0 << "x" << int(AcquisitionKind::None);
    QTest::newRow("uart 2/1") << uart << 2 << "1" << int(AcquisitionKind::None);
    QTest::newRow("no link") << int(DeviceBase::LINK_NONE) << -1 << "" << int(AcquisitionKind::None);
}

void TestDbgRecords::acquisitionSelection()
{
    QFETCH(int, link);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(int(selectAcquisitionKind(DeviceBase::LINKTYPEDEF(link), kind, text)), expected);
}

void TestDbgRecords::timeStampBytes()
{
    // 2024-03-05 was a Tuesday.
    const QDateTime time(QDate(2024, 3, 5), QTime(14, 7, 9, 870));
    QByteArray bytes("x");
    GroupUnpackBase::addTimeInfoBase(bytes, time);
    QCOMPARE(bytes, QByteArray("x") + QByteArray("\x18\x03\x05\x0E\x07\x09\x57\x02", 8));
}

void TestDbgRecords::downloadHeaderLayout()
{
    TarselMonitor::DownloadInfoStruct info;
    info.deviceName = QStringLiteral("not-in-project");
    info.filePath = QStringLiteral("C:\\firmware\\drive.bin");
    info.programType = TarselMonitor::ProgramFpga;
    info.resetMode = 0x1234;
    TarselMonitor::FileHeaderInfo header;
    header.version = 0x01020304;
    const QDateTime time(QDate(2024, 3, 5), QTime(14, 7, 9, 870));
    const QByteArray bytes = GroupUnpackBase::makeDownloadHeader(info, header, QByteArray("data"), time);

    QCOMPARE(bytes.size(), 81);
    QCOMPARE(quint8(bytes.at(0)), quint8(5));
    QCOMPARE(bytes.mid(1, 16), QByteArray(16, '\0'));  // no project configuration
    QCOMPARE(bytes.mid(17, 8), QByteArray("\x18\x03\x05\x0E\x07\x09\x57\x02", 8));
    QCOMPARE(bytes.mid(25, 9), QByteArray("drive.bin"));
    QCOMPARE(bytes.mid(34, 41), QByteArray(41, '\0'));
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 75), quint32(0x01020304));
    QCOMPARE(quint8(bytes.at(79)), quint8(0x34));
    QCOMPARE(quint8(bytes.at(80)), quint8(0));

    info.filePath = QStringLiteral("/home/user/fw/plc.app");
    const QByteArray slashes = GroupUnpackBase::makeDownloadHeader(info, header, QByteArray(), time);
    QCOMPARE(slashes.mid(25, 7), QByteArray("plc.app"));
}

void TestDbgRecords::longFileNameIsCutAtCharacterBoundary()
{
    TarselMonitor::DownloadInfoStruct info;
    // 17 three-byte characters: 51 bytes, one more than the field holds.
    info.filePath = QStringLiteral("/x/") + QString(17, QChar(0x4E2D));
    const QByteArray bytes = GroupUnpackBase::makeDownloadHeader(
        info, TarselMonitor::FileHeaderInfo(), QByteArray(), QDateTime::currentDateTime());
    QCOMPARE(bytes.size(), 81);
    const QByteArray name = bytes.mid(25, 50);
    QCOMPARE(name.left(48), QString(16, QChar(0x4E2D)).toUtf8());
    QCOMPARE(name.mid(48), QByteArray(2, '\0'));
}

void TestDbgRecords::rawDataHeaders_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("dataSize");
    QTest::addColumn<quint32>("version");
    const QByteArray data(100, 'd');
    QTest::newRow("arm strips header") << 0 << fileHeader(0, 100, 7) + data << true << 100 << quint32(7);
    QTest::newRow("user file strips header") << 3 << fileHeader(3, 100, 9) + data << true << 100 << quint32(9);
    QTest::newRow("option board strips header") << 7 << fileHeader(7, 60, 2) + data << true << 100 << quint32(2);
    QTest::newRow("user code makes header") << 1 << data << true << 100 << quint32(0);
    QTest::newRow("node set makes header") << 9 << data << true << 100 << quint32(0);
    QTest::newRow("type 6 leaves bytes") << 6 << data << true << 100 << quint32(0);
    QTest::newRow("length beyond file") << 5 << fileHeader(5, 101, 1) + data << false << 125 << quint32(0);
    QTest::newRow("shorter than header") << 0 << QByteArray(10, 'x') << false << 10 << quint32(0);
}

void TestDbgRecords::rawDataHeaders()
{
    QFETCH(int, type);
    QFETCH(QByteArray, file);
    QFETCH(bool, ok);
    QFETCH(int, dataSize);
    QFETCH(quint32, version);
    TarselMonitor::FileHeaderInfo header;
    QString why;
    QCOMPARE(GroupUnpackBase::getRawData(TarselMonitor::ProgramType(type), file, header, &why), ok);
    QCOMPARE(file.size(), dataSize);
    QCOMPARE(header.version, version);
    QCOMPARE(why.isEmpty(), ok);
    if (ok && (type == 1 || type == 9)) {
        QCOMPARE(header.type, type);
        QCOMPARE(header.dataLength, quint32(dataSize));
    }
}

void TestDbgRecords::compositeImageSplit()
{
    const QByteArray arm(700, 'A');
    const QByteArray fpga(300, 'F');
    const QByteArray inner = fileHeader(0, arm.size(), 11, QByteArray(16, 'a')) + arm
        + fileHeader(5, fpga.size(), 22, QByteArray(16, 'f')) + fpga;
    const QByteArray image = fileHeader(16, inner.size(), 1) + inner + QByteArray("trailing");

    TarselMonitor::FileHeaderInfo outer, first, second;
    QByteArray part1, part2;
    QVERIFY(GroupUnpackBase::splitAPPBinFile(image, outer, first, second, part1, part2));
    QCOMPARE(outer.type, 16);
    QCOMPARE(first.version, quint32(11));
    QCOMPARE(second.version, quint32(22));
    QCOMPARE(first.md5, QByteArray(16, 'a'));
    QCOMPARE(part1, arm);
    QCOMPARE(part2, fpga);
}

void TestDbgRecords::compositeImageWithBadLengths_data()
{
    QTest::addColumn<QByteArray>("image");
    const QByteArray arm(50, 'A');
    const QByteArray fpga(30, 'F');
    const QByteArray goodInner = fileHeader(0, 50, 1) + arm + fileHeader(5, 30, 2) + fpga;
    QTest::newRow("outer too long") << fileHeader(16, goodInner.size() + 1, 1) + goodInner;
    const QByteArray longFirst = fileHeader(0, 5000, 1) + arm + fileHeader(5, 30, 2) + fpga;
    QTest::newRow("first part too long") << fileHeader(16, longFirst.size(), 1) + longFirst;
    const QByteArray longSecond = fileHeader(0, 50, 1) + arm + fileHeader(5, 31, 2) + fpga;
    QTest::newRow("second part too long") << fileHeader(16, longSecond.size(), 1) + longSecond;
    const QByteArray noSecond = fileHeader(0, 50, 1) + arm;
    QTest::newRow("no second header") << fileHeader(16, noSecond.size(), 1) + noSecond;
    QTest::newRow("tiny") << QByteArray(5, 'x');
}

void TestDbgRecords::compositeImageWithBadLengths()
{
    QFETCH(QByteArray, image);
    TarselMonitor::FileHeaderInfo outer, first, second;
    QByteArray part1("keep"), part2("keep");
    QString why;
    QVERIFY(!GroupUnpackBase::splitAPPBinFile(image, outer, first, second, part1, part2, &why));
    QVERIFY(!why.isEmpty());
    QCOMPARE(part1, QByteArray("keep"));
    QCOMPARE(part2, QByteArray("keep"));
}

void TestDbgRecords::scopeDatagramFrames()
{
    ScopeThread thread;
    QList<DeviceBase::ScopeBaseFrame> frames;
    const QByteArray datagram = scopeFrame(0x60, 0x23, "abcd") + scopeFrame(0x60, 0x24, "efgh")
        + scopeFrame(0x60, 0x23, "ijkl") + scopeFrame(0x60, 0x23, "mnop") + QByteArray("xyz");
    thread.appendFramesOf(datagram, frames);
    QCOMPARE(frames.size(), 3);
    QCOMPARE(frames.at(0).data, QByteArray("abcd"));
    QCOMPARE(frames.at(1).data, QByteArray("ijkl"));
    QCOMPARE(frames.at(2).data, QByteArray("mnop"));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(quint16(frames.at(i).headWord), quint16(i));
        QCOMPARE(frames.at(i).frameType, 1u);
        QCOMPARE(int(frames.at(i).errorCode), 0);
    }
    QCOMPARE(thread.currentFrameIndex(), quint16(3));
}

void TestDbgRecords::scopeDatagramRejects_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::newRow("shorter than 13") << QByteArray(12, '\0');
    QByteArray negative = scopeFrame(0x60, 0x23, "abcd");
    qToLittleEndian<qint32>(-1, negative.data() + 7);
    QTest::newRow("negative length") << negative;
    QByteArray tooLong = scopeFrame(0x60, 0x23, "abcd");
    qToLittleEndian<qint32>(6, tooLong.data() + 7);
    QTest::newRow("length beyond datagram") << tooLong;
    QTest::newRow("other command") << scopeFrame(0x61, 0x23, "abcd");
    QTest::newRow("other marker") << scopeFrame(0x60, 0x22, "abcd");
}

void TestDbgRecords::scopeDatagramRejects()
{
    QFETCH(QByteArray, datagram);
    ScopeThread thread;
    QList<DeviceBase::ScopeBaseFrame> frames;
    thread.appendFramesOf(datagram, frames);
    QVERIFY(frames.isEmpty());
    QCOMPARE(thread.currentFrameIndex(), quint16(0));
}

void TestDbgRecords::scopeFrameIndexWraps()
{
    ScopeThread thread;
    QList<DeviceBase::ScopeBaseFrame> frames;
    const QByteArray one = scopeFrame(0x60, 0x23, "s");
    QByteArray many;
    for (int i = 0; i < 1000; ++i)
        many += one;
    for (int round = 0; round < 66; ++round)
        thread.appendFramesOf(many, frames);
    QCOMPARE(frames.size(), 66000);
    for (int i = 1; i < frames.size(); ++i)
        QCOMPARE(quint16(frames.at(i).headWord), quint16(quint16(frames.at(i - 1).headWord) + 1));
    QCOMPARE(quint16(frames.at(65535).headWord), quint16(65535));
    QCOMPARE(quint16(frames.at(65536).headWord), quint16(0));
}

void TestDbgRecords::timeoutDialogStartsAtFive()
{
    GlobalVariable::g_Uart_ReadWrite_Timeout = 5;
    TarselMonitor::ConfigDialog dialog;
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("lineEditUartTimeout"));
    QVERIFY(edit);
    QCOMPARE(edit->text(), QStringLiteral("5"));
    QCOMPARE(edit->placeholderText(), QStringLiteral("毫秒(ms)"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("privacy configuration"));
    QCOMPARE(dialog.objectName(), QStringLiteral("ConfigDialog"));
    QCOMPARE(dialog.size(), QSize(388, 216));
    QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("btnOk")));
}

void TestDbgRecords::timeoutDialogOkAndCancel()
{
    GlobalVariable::g_Uart_ReadWrite_Timeout = 5;
    {
        TarselMonitor::ConfigDialog dialog;
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("lineEditUartTimeout"));
        edit->setText(QStringLiteral("1000"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(GlobalVariable::g_Uart_ReadWrite_Timeout, 1000);
    {
        TarselMonitor::ConfigDialog dialog;
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("lineEditUartTimeout"));
        QCOMPARE(edit->text(), QStringLiteral("1000"));
        edit->setText(QStringLiteral("77"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    QCOMPARE(GlobalVariable::g_Uart_ReadWrite_Timeout, 1000);
    GlobalVariable::g_Uart_ReadWrite_Timeout = 5;
}

void TestDbgRecords::timeoutDialogRefusesLettersAndEmpty()
{
    GlobalVariable::g_Uart_ReadWrite_Timeout = 5;
    TarselMonitor::ConfigDialog dialog;
    dialog.show();
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("lineEditUartTimeout"));
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("ab1c2"));
    QCOMPARE(edit->text(), QStringLiteral("12"));

    edit->clear();
    QSignalSpy finished(&dialog, &QDialog::finished);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    QCOMPARE(finished.count(), 0);
    QVERIFY(dialog.isVisible());
    QCOMPARE(GlobalVariable::g_Uart_ReadWrite_Timeout, 5);

    // Digits only, yet too many for an int: the value must not turn to garbage.
    edit->setText(QStringLiteral("99999999999999"));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    QCOMPARE(GlobalVariable::g_Uart_ReadWrite_Timeout, 5);
}

void TestDbgRecords::timeoutDialogValueIsNotStored()
{
    // Change the value in this process, then start a fresh one: it shows 5.
    GlobalVariable::g_Uart_ReadWrite_Timeout = 5;
    {
        TarselMonitor::ConfigDialog dialog;
        dialog.findChild<QLineEdit*>(QStringLiteral("lineEditUartTimeout"))->setText(QStringLiteral("1000"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    }
    QCOMPARE(GlobalVariable::g_Uart_ReadWrite_Timeout, 1000);

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELMORA_DBG_DIALOG_CHILD"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("timeoutDialogChild")});
    QVERIFY(child.waitForFinished(60000));
    const QByteArray output = child.readAllStandardOutput();
    QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
    QVERIFY2(output.contains("DIALOG-SHOWS:5\n"), output.constData());
    GlobalVariable::g_Uart_ReadWrite_Timeout = 5;
}

void TestDbgRecords::timeoutDialogChild()
{
    if (qEnvironmentVariableIsEmpty("VELMORA_DBG_DIALOG_CHILD"))
        QSKIP("runs only as the fresh process of timeoutDialogValueIsNotStored");
    TarselMonitor::ConfigDialog dialog;
    const QString text = dialog.findChild<QLineEdit*>(QStringLiteral("lineEditUartTimeout"))->text();
    printf("DIALOG-SHOWS:%s\n", qPrintable(text));
    fflush(stdout);
}

void TestDbgRecords::timeoutDialogShortcut_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("opens");
    QTest::newRow("ctrl+alt+w") << int(Qt::Key_W) << int(Qt::ControlModifier | Qt::AltModifier) << true;
    QTest::newRow("ctrl+alt+shift+w") << int(Qt::Key_W) << int(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier) << false;
    QTest::newRow("ctrl+w") << int(Qt::Key_W) << int(Qt::ControlModifier) << false;
    QTest::newRow("ctrl+alt+q") << int(Qt::Key_Q) << int(Qt::ControlModifier | Qt::AltModifier) << false;
    QTest::newRow("keypad flag ignored") << int(Qt::Key_W) << int(Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier) << true;
}

void TestDbgRecords::timeoutDialogShortcut()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, opens);
    QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(TarselMonitor::ConfigDialog::isOpenShortcut(&event), opens);
}

void TestDbgRecords::timeoutDialogOpensModalAndIsDeleted()
{
    GlobalVariable::g_Uart_ReadWrite_Timeout = 5;
    QPointer<TarselMonitor::ConfigDialog> seen;
    QTimer::singleShot(0, this, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<TarselMonitor::ConfigDialog*>(widget)) {
                seen = dialog;
                QVERIFY(dialog->isModal());
                QVERIFY(dialog->parent() == nullptr);
                dialog->findChild<QLineEdit*>(QStringLiteral("lineEditUartTimeout"))->setText(QStringLiteral("40"));
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
            }
        }
    });
    QCOMPARE(TarselMonitor::ConfigDialog::openModal(), int(QDialog::Accepted));
    QCOMPARE(GlobalVariable::g_Uart_ReadWrite_Timeout, 40);
    QTRY_VERIFY(seen.isNull());
    GlobalVariable::g_Uart_ReadWrite_Timeout = 5;
}

QTEST_MAIN(TestDbgRecords)
#include "tst_dbgrecords.moc"
