#include "base/checkopenglcontextsupportmanager.h"
#include "base/globalsignalmanager.h"
#include "base/qsingleton.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

using namespace ZELStudio;

// The signal bus: start values of the run-state flags, the oscilloscope line
// width, and delivery of the bus records across threads.
class TestSignalBus : public QObject
{
    Q_OBJECT

private slots:
    void freshBusHasStartValues()
    {
        GlobalSignalManager* bus = QSingleton<GlobalSignalManager>::getInstance();
        QVERIFY(!bus->getOscStartState());
        QVERIFY(!bus->getMechanicalAnalysisStartState());
        QVERIFY(!bus->getBlackBoxStartState());
        QVERIFY(!bus->getAutoTuneStartState());
        QVERIFY(!bus->getPointMotionStartState());
        QVERIFY(bus->getAutoConnectDevice());
    }

    void initRestoresStartValues()
    {
        GlobalSignalManager* bus = QSingleton<GlobalSignalManager>::getInstance();
        bus->setOscStartState(true);
        bus->setMechanicalAnalysisStartState(true);
        bus->setBlackBoxStartState(true);
        bus->setAutoTuneStartState(true);
        bus->setPointMotionStartState(true);
        bus->setAutoConnectDevice(false);
        QVERIFY(bus->getOscStartState() && bus->getPointMotionStartState() && !bus->getAutoConnectDevice());
        bus->init();
        QVERIFY(!bus->getOscStartState() && !bus->getMechanicalAnalysisStartState()
                && !bus->getBlackBoxStartState() && !bus->getAutoTuneStartState()
                && !bus->getPointMotionStartState());
        QVERIFY(bus->getAutoConnectDevice());
    }

    void lineWidth_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("read");
        QTest::newRow("zero") << 0 << 1;
        QTest::newRow("negative") << -4 << 1;
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("three") << 3 << 3;
    }

    void lineWidth()
    {
        QFETCH(int, stored);
        auto* manager = QSingleton<CheckOpenGLContextSupportManager>::getInstance();
        manager->setOscilloscopeLineWidth(stored);
        QTEST(manager->getOscilloscopeLineWidth(), "read");
    }

    void recordsCrossThreads()
    {
        GlobalSignalManager* bus = QSingleton<GlobalSignalManager>::getInstance();
        QObject receiver;
        QString gotDevice;
        QVector<SParameterTableInfo> gotRows;
        QMap<int, OSCChannelInfo> gotChannels;
        OscParameterConfig gotConfig;
        connect(bus, &GlobalSignalManager::sendParameterTableInfoSignal, &receiver,
                [&](const QString& device, const QStringList&, QVector<SParameterTableInfo> rows) {
                    gotDevice = device;
                    gotRows = rows;
                }, Qt::QueuedConnection);
        connect(bus, &GlobalSignalManager::sendOSCChannelInfoSignal, &receiver,
                [&](const QString&, QMap<int, OSCChannelInfo> channels) { gotChannels = channels; },
                Qt::QueuedConnection);
        connect(bus, &GlobalSignalManager::sendOscParameterConfigSignal, &receiver,
                [&](const QString&, OscParameterConfig config) { gotConfig = config; }, Qt::QueuedConnection);

        QThread* worker = QThread::create([bus] {
            SParameterTableInfo row;
            row.displayName = QStringLiteral("P0-01");
            row.errorMessage = QStringLiteral("Timeout error");
            emit bus->sendParameterTableInfoSignal(QStringLiteral("Drive1"), {QStringLiteral("Name")}, {row});
            OSCChannelInfo channel;
            channel.name = QStringLiteral("speed");
            channel.byteLength = 4;
            channel.scale = 8947.8;
            channel.decimals = 2;
            emit bus->sendOSCChannelInfoSignal(QStringLiteral("Drive1"), {{3, channel}});
            OscParameterConfig config;
            config.channels = QStringList{QStringLiteral("a"), QStringLiteral("b")};
            config.configured = true;
            emit bus->sendOscParameterConfigSignal(QStringLiteral("Drive1"), config);
        });
        worker->start();
        QVERIFY(worker->wait(5000));
        delete worker;
        QTRY_VERIFY(gotConfig.configured);
        QCOMPARE(gotDevice, QStringLiteral("Drive1"));
        QCOMPARE(gotRows.size(), 1);
        QCOMPARE(gotRows.first().errorMessage, QStringLiteral("Timeout error"));
        QCOMPARE(gotRows.first().fieldTypes.size(), 2);
        QCOMPARE(gotChannels.value(3).byteLength, 4);
        QCOMPARE(gotChannels.value(3).dataType, QStringLiteral("INT16"));
        QCOMPARE(gotChannels.value(3).scale, 8947.8);
        QCOMPARE(gotChannels.value(3).decimals, 2);
        QCOMPARE(gotConfig.channels.size(), 2);
        QVERIFY(QMetaType::type("QVector<ZELStudio::SParameterTableInfo>") != QMetaType::UnknownType);
        QVERIFY(QMetaType::type("ZELStudio::OscParameterConfig") != QMetaType::UnknownType);
    }
    // The stream form of a parameter row carries only its address and axis.
    void rowStreamRoundTrip()
    {
        SParameterTableInfo row;
        row.address = QStringLiteral("8193");
        row.axisNum = QStringLiteral("1");
        row.value = QStringLiteral("12");
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << row;
        }
        QDataStream expected(&bytes, QIODevice::ReadOnly);
        qint32 count = 0;
        QString key, type, text;
        expected >> count >> key >> type >> text;
        QCOMPARE(count, 2);
        QCOMPARE(QStringList({key, type, text}), QStringList({"address", "STRING", "8193"}));
        expected >> key >> type >> text;
        QCOMPARE(QStringList({key, type, text}), QStringList({"axisNum", "STRING", "1"}));
        QVERIFY(expected.atEnd());

        SParameterTableInfo back;
        QDataStream in(&bytes, QIODevice::ReadOnly);
        in >> back;
        QCOMPARE(back.address, row.address);
        QCOMPARE(back.axisNum, row.axisNum);
        QVERIFY(back.value.isEmpty());

        SParameterTableInfo copy = row;
        copy.value = QStringLiteral("13");
        QCOMPARE(row.value, QStringLiteral("12"));
    }

    void rowStreamSkipsByType_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("axis");
        auto make = [](auto writer) {
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            writer(out);
            out << QString("address") << QString("STRING") << QString("7");
            return bytes;
        };
        QTest::newRow("axis as INT skipped") << make([](QDataStream& s) {
            s << qint32(2) << QString("axisNum") << QString("INT") << qint32(1);
        }) << "7" << "";
        QTest::newRow("unknown STRING skipped") << make([](QDataStream& s) {
            s << qint32(2) << QString("other") << QString("STRING") << QString("x");
        }) << "7" << "";
        QTest::newRow("count zero reads nothing") << make([](QDataStream& s) { s << qint32(0); }) << "" << "";
    }

    void rowStreamSkipsByType()
    {
        QFETCH(QByteArray, stream);
        SParameterTableInfo row;
        QDataStream in(&stream, QIODevice::ReadOnly);
        in >> row;
        QTEST(row.address, "address");
        QTEST(row.axisNum, "axis");
        QCOMPARE(in.status(), QDataStream::Ok);
    }
};

QTEST_GUILESS_MAIN(TestSignalBus)
#include "tst_signalbus.moc"
