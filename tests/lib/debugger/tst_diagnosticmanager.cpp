// The diagnostic manager: fault-area bytes become module and station
// states, and the fault catalogue is read and looked up as the fault pages
// ask for it.

#include "diagnosticmanager.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace ZELStudio;

class TestDiagnosticManager : public QObject
{
    Q_OBJECT

private slots:
    void faultAreaBytes_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("first");  // the state of slot
        QTest::addColumn<int>("second"); // the state of slot + 1

        QTest::newRow("byte 98: group 1") << 98 << 0x21 << 1 << 1 << 1 << 2;
        QTest::newRow("byte 90: group 0, a code without icon") << 90 << 0xF3 << 0 << 1 << 3 << 15;
        QTest::newRow("byte 131: group 2") << 131 << 0x36 << 2 << 1 << 6 << 3;
        QTest::newRow("byte 196: group 5") << 196 << 0x12 << 5 << 1 << 2 << 1;
        QTest::newRow("byte 319: group 13, last slots") << 319 << 0x45 << 13 << 127 << 5 << 4;
        QTest::newRow("byte 100: second pair of group 3") << 100 << 0x13 << 3 << 3 << 3 << 1;
    }

    void faultAreaBytes()
    {
        QFETCH(int, index);
        QFETCH(int, value);
        QFETCH(int, group);
        QFETCH(int, slot);
        QFETCH(int, first);
        QFETCH(int, second);
        DiagnosticManager manager;
        manager.insertDeviceState(QStringLiteral("plc"), index, quint8(value));
        const DiagnosticManager::DeviceState states = manager.getDeviceState(QStringLiteral("PLC"));
        QCOMPARE(states.size(), 1);
        QCOMPARE(states.value(group).size(), 2);
        QCOMPARE(states.value(group).value(slot, -1), first);
        QCOMPARE(states.value(group).value(slot + 1, -1), second);
    }

    void bytesOutsideTheGroupsChangeNothing()
    {
        DiagnosticManager manager;
        for (int index : {0, 83, 89, 197, 255, 320})
            manager.insertDeviceState(QStringLiteral("plc"), index, quint8(0xFF));
        QVERIFY(manager.getDeviceState(QStringLiteral("plc")).isEmpty());
        manager.insertDeviceState(QStringLiteral("plc"), 98, quint8(0x11));
        manager.clearDeviceState(QStringLiteral("Plc"));
        QVERIFY(manager.getDeviceState(QStringLiteral("PLC")).isEmpty());
    }

    void catalogue()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("FaultList_en.ini"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[83.0]\nEVENTNAME=Program stopped\neventCode=0x0101\nreason=ignored\n"
                   "occurReason=a, b\n"
                   "[9]\neventCode=0x00AB\neventName=second\n"
                   "[10]\neventCode=0x00ab\neventName=first\n"
                   "[84]\neventName=\xe7\xa8\x8b\xe5\xba\x8f\n");
        file.close();
        DiagnosticManager manager;
        manager.loadFaultCatalogue(path);

        FaultInfo info;
        QVERIFY(manager.getFaultInfoByKey(QStringLiteral("83.0"), info));
        QCOMPARE(info.eventName, QStringLiteral("Program stopped"));
        QCOMPARE(info.eventCode, QStringLiteral("0x0101"));
        // A value the ini reader splits at its comma is joined again.
        QCOMPARE(info.occurReason, QStringLiteral("a,b"));
        QVERIFY(info.level.isEmpty());
        QVERIFY(!manager.getFaultInfoByKey(QStringLiteral("83.00"), info));
        // The first in key order ("10" before "9"), without regard to case.
        QVERIFY(manager.getFaultInfoByEventCode(QStringLiteral("0x00AB"), info));
        QCOMPARE(info.eventName, QStringLiteral("first"));
        QVERIFY(manager.getFaultInfoByKey(QStringLiteral("84"), info));
        QCOMPARE(info.eventName, QString::fromUtf8("\xe7\xa8\x8b\xe5\xba\x8f"));

        // A missing file empties the catalogue.
        manager.loadFaultCatalogue(dir.filePath(QStringLiteral("missing.ini")));
        QVERIFY(!manager.getFaultInfoByKey(QStringLiteral("83.0"), info));
    }

    void stateTexts()
    {
        DiagnosticManager manager;
        QCOMPARE(manager.getIconTip(3), QStringLiteral("Fault"));
        QVERIFY(manager.getIconTip(15).isEmpty());
        QIcon icon;
        QVERIFY(!manager.getStateIcon(15, icon));
        QVERIFY(manager.getStateIcon(6, icon));
    }
};

QTEST_MAIN(TestDiagnosticManager)
#include "tst_diagnosticmanager.moc"
