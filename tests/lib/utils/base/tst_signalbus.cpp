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
            row.extraFields.insert(QStringLiteral("k"), QStringLiteral("v"));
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
        QCOMPARE(gotRows.first().extraFields.value(QStringLiteral("k")), QStringLiteral("v"));
        QCOMPARE(gotChannels.value(3).byteLength, 4);
        QCOMPARE(gotChannels.value(3).dataType, QStringLiteral("INT16"));
        QCOMPARE(gotChannels.value(3).scale, 8947.8);
        QCOMPARE(gotChannels.value(3).decimals, 2);
        QCOMPARE(gotConfig.channels.size(), 2);
        QVERIFY(QMetaType::type("QVector<ZELStudio::SParameterTableInfo>") != QMetaType::UnknownType);
        QVERIFY(QMetaType::type("ZELStudio::OscParameterConfig") != QMetaType::UnknownType);
    }
};

QTEST_GUILESS_MAIN(TestSignalBus)
#include "tst_signalbus.moc"
