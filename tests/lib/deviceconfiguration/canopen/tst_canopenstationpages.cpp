// The CANopen "Basic parameter settings" pages: ranges and labels, edits
// and Save, the slave's I/O section offsets and the station download.

#include "canopenstationpages.h"

#include "pagefixture.h"

#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

using namespace ZELStudio;
using namespace PageFixture;

namespace {

const QList<QPair<QString, QString>> kLink{{"CommunicationType", "0"}, {"IpAddr", "127.0.0.1"}, {"Port", "502"}};

std::shared_ptr<Parameter> ioEntry(const std::shared_ptr<HardwareConfiguration>& d, const QString& channel,
                                   const QStringList& addresses)
{
    auto p = std::make_shared<Parameter>();
    p->name = channel + QString::number(addresses.size());
    p->attributes.channel = channel;
    for (const QString& address : addresses) {
        ParameterIoValueElement element(p->name, p->name, QStringLiteral("0"));
        element.ioAddress = address;
        p->addParameterIoValueElement(element);
    }
    d->device.connectors.front()->hostParameterSet.addParameter(p);
    return p;
}

} // namespace

class TestCanopenStationPages : public QObject
{
    Q_OBJECT

private slots:
    void init() { DbgTest::goOnline(); }
    void cleanup() { DbgTest::goOffline(); }

    void labelsBeforeLoadShowTheConstructionRanges()
    {
        CANopenMasterStationConfigViewer master(QStringLiteral("MasterStationConfig"));
        master.initText();
        QCOMPARE(master.label()->text(), QStringLiteral("Communication cycle[1..1000]\uFF1A"));
        CANopenSlaveStationConfigViewer slave(QStringLiteral("SlaveStationConfig"));
        slave.initText();
        QCOMPARE(slave.label()->text(), QStringLiteral("Slave station number[1..63]\uFF1A"));
        QVERIFY(slave.upload());
    }

    void storedCycleOutsideTheRangeIsClampedAndSaved()
    {
        Fixture<CANopenMasterStationConfigViewer> f("cycle", QStringLiteral("PLC"), kLink);
        addRange(f.description, QStringLiteral("CommunicationCycleRange"), "1", "100");
        addSet(f.description, QStringLiteral("MasterStationConfigParameter"), {{"CommunicationCycle", "250"}});
        QVERIFY(f.page().loadData());
        QCOMPARE(f.page().spinBox()->value(), 100);
        QCOMPARE(f.page().label()->text(), QStringLiteral("Communication cycle[1..100]\uFF1A"));
        QVERIFY(f.page().saveData());
        QCOMPARE(f.value("MasterStationConfigParameter", "CommunicationCycle"), QStringLiteral("100"));
    }

    void editEmitsModifiedOnlyOnChange()
    {
        Fixture<CANopenLocalSlaveStationConfigViewer> f("edit", QStringLiteral("PLC"), kLink);
        addRange(f.description, QStringLiteral("CommunicationCycleRange"), "1", "100");
        addSet(f.description, QStringLiteral("SlaveStationConfigParameter"), {{"CommunicationCycle", "10"}});
        QVERIFY(f.page().loadData());
        QSignalSpy modified(&f.page(), &BaseDeviceViewer::modifyCacheSignals);
        f.page().on_spinBoxCommCycle_editingFinished();
        QCOMPARE(modified.count(), 0);
        f.page().spinBox()->setValue(20);
        f.page().on_spinBoxCommCycle_editingFinished();
        QCOMPARE(modified.count(), 1);
        QCOMPARE(f.value("SlaveStationConfigParameter", "CommunicationCycle"), QStringLiteral("20"));
    }

    void fixedNodeNumberDisablesTheBox()
    {
        Fixture<CANopenSlaveStationConfigViewer> f("fixed", QStringLiteral("PLC"), kLink);
        addRange(f.description, QStringLiteral("StationNumberRange"), "5", "5");
        addSet(f.description, QStringLiteral("SlaveStationConfigParameter"), {{"StationNumber", "9"}});
        QVERIFY(f.page().loadData());
        QVERIFY(!f.page().spinBox()->isEnabled());
        QCOMPARE(f.page().spinBox()->value(), 5);
        QCOMPARE(f.page().label()->text(), QStringLiteral("Slave station number\uFF1A"));
    }

    void slaveSectionOffsetsFollowTheIoMapping()
    {
        Fixture<CANopenSlaveStationConfigViewer> f("offsets", QStringLiteral("PLC"), kLink);
        addSet(f.description, QStringLiteral("SlaveStationConfigParameter"),
               {{"StationNumber", "3"}, {"ISectionOffsetAddr", "9"}, {"ISectionDataLength", "9"},
                {"QSectionOffsetAddr", "9"}, {"QSectionDataLength", "9"}});
        ioEntry(f.description, QStringLiteral("input"), {QStringLiteral("%IB2"), QStringLiteral("%IW2")});
        QVERIFY(f.page().loadData());
        f.page().calByteOffset();
        QCOMPARE(f.value("SlaveStationConfigParameter", "ISectionOffsetAddr"), QStringLiteral("2"));
        QCOMPARE(f.value("SlaveStationConfigParameter", "ISectionDataLength"), QStringLiteral("4"));
        QCOMPARE(f.value("SlaveStationConfigParameter", "QSectionOffsetAddr"), QStringLiteral("0"));
        QCOMPARE(f.value("SlaveStationConfigParameter", "QSectionDataLength"), QStringLiteral("0"));
    }

    void stationParameterIsDownloaded()
    {
        Fixture<CANopenSlaveStationConfigViewer> f("dl", QStringLiteral("PLC"), kLink);
        addDownloadSet(f.description, QStringLiteral("SlaveStationConfigParameter"),
                       {{"StationNumber", "3"}, {"ProtocolSelection", "1"}}, QStringLiteral("0x4100"),
                       QStringLiteral("std:BYTE"));
        f.bindToSimulator();
        QVERIFY(f.page().loadData());
        f.memory->clearRequests();
        QVERIFY(f.page().download());
        QCOMPARE(writes(*f.memory), QStringList{"4100:03 01"});
    }
};

QTEST_MAIN(TestCanopenStationPages)
#include "tst_canopenstationpages.moc"
