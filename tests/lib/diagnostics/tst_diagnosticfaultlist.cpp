// The Fault List page's reading of a fault area: the rows the catalogue
// describes, the controller's fault level, and the module states it hands on.

#include "debugmanager.h"
#include "debugmodule.h"
#include "diagnosticfaultlist.h"
#include "diagnosticmanager.h"
#include "qsingleton.h"

#include <QFile>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace ZELStudio;

class TestDiagnosticFaultList : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    ZELDebugger::DebugModule* session = nullptr;

    static QByteArray area(const QList<QPair<int, int>>& bytes)
    {
        QByteArray data(320, '\0');
        for (const auto& b : bytes)
            data[b.first] = char(b.second);
        return data;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("FaultList_en.ini"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[5]\neventName=byte five\n[5.0]\neventName=bit zero\n[5.7]\neventName=bit seven\n"
                   "[83]\neventName=fault byte\neventCode=0x0100\nsysVarAddr=SMB83\noccurReason=why\n"
                   "[83.2]\neventName=bit two\n");
        file.close();
        QSingleton<DiagnosticManager>::getInstance()->loadFaultCatalogue(path);
        session = new ZELDebugger::DebugModule(this);
        QSingleton<DebugManager>::getInstance()->setDebugModule(session);
    }

    void levelAndRows_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("rows"); // event name = value

        QTest::newRow("all zero") << area({}) << 0 << QStringList();
        QTest::newRow("fault and warning: fault") << area({{83, 0x02}, {84, 0x01}}) << 1
                                                  << QStringList{QStringLiteral("fault byte=0x02")};
        QTest::newRow("warning alone") << area({{83, 0x04}, {84, 0x01}}) << 2
                                       << QStringList{QStringLiteral("fault byte=0x04"), QStringLiteral("bit two=1")};
        QTest::newRow("other fault bits are no fault") << area({{83, 0x04}}) << 0
                                                       << QStringList{QStringLiteral("fault byte=0x04"),
                                                                      QStringLiteral("bit two=1")};
        QTest::newRow("a byte before its bits") << area({{5, 0x81}}) << 0
                                                << QStringList{QStringLiteral("byte five=0x81"),
                                                               QStringLiteral("bit zero=1"),
                                                               QStringLiteral("bit seven=1")};
    }

    void levelAndRows()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, level);
        QFETCH(QStringList, rows);
        DiagnosticFaultList page;
        page.setDeviceName(QStringLiteral("plc"));
        QSignalSpy levels(session, &ZELDebugger::DebugModule::getFaultStateAck);
        QSignalSpy states(session, &ZELDebugger::DebugModule::updateDeviceFaultStateSignals);
        page.initList(data);
        QCOMPARE(levels.size(), 1);
        QCOMPARE(int(levels.at(0).at(0).value<uchar>()), level);
        QCOMPARE(states.size(), 1);
        QCOMPARE(states.at(0).at(0).toString(), QStringLiteral("plc"));
        auto* table = page.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
        QVERIFY(table);
        QStringList shown;
        for (int row = 0; row < table->rowCount(); ++row) {
            QCOMPARE(table->item(row, 0)->text(), QString::number(row + 1));
            shown << table->item(row, 2)->text() + QLatin1Char('=') + table->item(row, 4)->text();
        }
        QCOMPARE(shown, rows);
    }

    void moduleStatesReachTheManager()
    {
        DiagnosticFaultList page;
        page.setDeviceName(QStringLiteral("plc"));
        page.initList(area({{98, 0x21}}));
        const auto states = QSingleton<DiagnosticManager>::getInstance()->getDeviceState(QStringLiteral("PLC"));
        QCOMPARE(states.value(1).value(1), 1);
        QCOMPARE(states.value(1).value(2), 2);
        // Every slot of the groups inside the area gets a state, 0 when its
        // half-byte is 0.
        QCOMPARE(states.value(0).size(), 16);
        QCOMPARE(states.value(0).value(1, -1), 0);
    }
};

QTEST_MAIN(TestDiagnosticFaultList)
#include "tst_diagnosticfaultlist.moc"
