// Decoding of the binary "get" replies of text-command drives.

#include "base/globalsignalmanager.h"
#include "base/qsingleton.h"
#include "oscilloscopedataparse.h"
#include "scopereplybuilder.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

using namespace ZELStudio;
using VelmoraTest::ScopeReplyBuilder;

Q_DECLARE_METATYPE(ScopeReplyBuilder::Kind)

namespace {

const QString kPrompt = QStringLiteral("\r\n-->");

QByteArray name16(const char* name)
{
    return QByteArray(name).leftJustified(16, '\0');
}

} // namespace

class TestOscilloscopeDataParse : public QObject
{
    Q_OBJECT

private slots:
    void channelKinds_data()
    {
        QTest::addColumn<ScopeReplyBuilder::Kind>("kind");
        QTest::addColumn<QString>("dataType");
        QTest::addColumn<int>("byteLength");
        QTest::addColumn<bool>("isSigned");
        QTest::addColumn<double>("scale");
        QTest::newRow("int64") << ScopeReplyBuilder::Int64 << "INT64" << 8 << true << 1.0;
        QTest::newRow("0x0069 current") << ScopeReplyBuilder::Int16Current << "INT16" << 2 << true << 2059.5849609375;
        QTest::newRow("0x004A current") << ScopeReplyBuilder::Int32Current << "INT32" << 4 << true << 2059.5849609375;
        QTest::newRow("0x0069 speed") << ScopeReplyBuilder::Int16Speed << "INT16" << 2 << true << 7.583333492279053;
        QTest::newRow("0x006A position") << ScopeReplyBuilder::Int32Position << "INT32" << 4 << true
                                         << 8947.7998046875;
        QTest::newRow("uint16") << ScopeReplyBuilder::UInt16 << "UINT16" << 2 << false << 1.0;
        QTest::newRow("uint32") << ScopeReplyBuilder::UInt32 << "UINT32" << 4 << false << 1.0;
        QTest::newRow("int16") << ScopeReplyBuilder::Int16 << "INT16" << 2 << true << 1.0;
        QTest::newRow("int32") << ScopeReplyBuilder::Int32 << "INT32" << 4 << true << 1.0;
        QTest::newRow("no kind matches") << ScopeReplyBuilder::Unknown << "INT16" << 2 << true << 1.0;
    }

    void channelKinds()
    {
        QFETCH(ScopeReplyBuilder::Kind, kind);
        // The name field never takes part in the match.
        const QByteArray reply = ScopeReplyBuilder().addChannel(kind, "\x01\x0B\x69 name").channelReply(false);
        OscilloscopeDataParse parser(QStringLiteral("Drive1"));
        QVERIFY(parser.analyzeChannelInfo(reply, ScopeReplyBuilder::head(), ScopeReplyBuilder::tail()));
        const QMap<int, OSCChannelInfo> channels = parser.getOSCChannelInfo();
        QCOMPARE(channels.keys(), QList<int>{1});
        QTEST(channels[1].dataType, "dataType");
        QTEST(channels[1].byteLength, "byteLength");
        QTEST(channels[1].isSigned, "isSigned");
        QTEST(channels[1].scale, "scale");
        QCOMPARE(channels[1].decimals, 3);
    }

    // The name is the whole 16-byte field, zero padding included.
    void namesKeepTheirPadding()
    {
        OscilloscopeDataParse parser(QStringLiteral("Drive1"));
        QByteArray samples;
        QVERIFY(parser.analyzeScopeData(
            ScopeReplyBuilder().addChannel(ScopeReplyBuilder::Int16, "speed").channelReply(false), samples));
        const QString name = parser.getOSCChannelInfo().value(1).name;
        QCOMPARE(name.size(), 16);
        QCOMPARE(name, QStringLiteral("speed") + QString(11, QChar(0)));
        QCOMPARE(parser.getChannelNames(), QStringList{QLatin1Char('"') + name + QLatin1Char('"')});
    }

    void sampleValues_data()
    {
        QTest::addColumn<ScopeReplyBuilder::Kind>("first");
        QTest::addColumn<ScopeReplyBuilder::Kind>("second");
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<QString>("values");
        QTest::newRow("scaled and unsigned") << ScopeReplyBuilder::Int16Current << ScopeReplyBuilder::UInt16
                                             << QByteArray::fromHex("1710FFFF") << "2.000,65535";
        QTest::newRow("signed scale 1") << ScopeReplyBuilder::Int16Current << ScopeReplyBuilder::Int16
                                        << QByteArray::fromHex("1710FFFF") << "2.000,-1";
        QTest::newRow("uint32 top") << ScopeReplyBuilder::UInt32 << ScopeReplyBuilder::Int32
                                    << QByteArray::fromHex("FFFFFFFF FEFFFFFF") << "4294967295,-2";
        QTest::newRow("negative position") << ScopeReplyBuilder::Int32Position << ScopeReplyBuilder::Int16Speed
                                           << QByteArray::fromHex("0CDDFFFF 0F00") << "-1.000,1.978";
    }

    void sampleValues()
    {
        QFETCH(ScopeReplyBuilder::Kind, first);
        QFETCH(ScopeReplyBuilder::Kind, second);
        QFETCH(QByteArray, rows);
        QFETCH(QString, values);
        const QByteArray reply =
            ScopeReplyBuilder().addChannel(first, "a").addChannel(second, "b").setSamples(rows + rows).channelReply();
        OscilloscopeDataParse parser(QStringLiteral("Drive1"));
        QString text;
        QVERIFY(parser.analyzeScopeData(reply, text));
        QVERIFY(parser.isChannelInfoPack());
        const QString names = QStringLiteral("\"a%1\",\"b%1\"").arg(QString(15, QChar(0)));
        QCOMPARE(text, QStringLiteral("\r\nGET\r\n2\r\n") + names + "\r\n" + values + "\r\n" + values + kPrompt);
    }

    void int64AllOnesIsMinusOne()
    {
        OscilloscopeDataParse parser(QStringLiteral("Drive1"));
        QByteArray samples;
        QVERIFY(parser.analyzeScopeData(ScopeReplyBuilder().addChannel(ScopeReplyBuilder::Int64, "p").channelReply(false),
                                        samples));
        QString text;
        QVERIFY(parser.scopeDataToString(QByteArray(8, '\xFF'), text));
        QCOMPARE(text.split("\r\n").last(), QStringLiteral("-1"));
        // Whole rows only: a trailing part of a row is not counted.
        QVERIFY(parser.scopeDataToString(QByteArray(12, '\xFF'), text));
        QCOMPARE(text.split("\r\n").first(), QStringLiteral("1"));
        QVERIFY(!parser.scopeDataToString(QByteArray(7, '\xFF'), text));
        QVERIFY(text.isEmpty());
    }

    void brokenReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        ScopeReplyBuilder good;
        good.addChannel(ScopeReplyBuilder::Int16, name16("a")).addChannel(ScopeReplyBuilder::Int16, name16("b"));
        good.setSamples(QByteArray::fromHex("0100020003000400"));
        const QByteArray reply = good.channelReply();
        QTest::newRow("no tail") << reply.left(reply.size() - 5);
        QTest::newRow("tail cut short") << reply.left(reply.size() - 1);
        QTest::newRow("marker misplaced") << QByteArray(reply).insert(5, '\0');
        QTest::newRow("no channel marker") << ScopeReplyBuilder::head() + ScopeReplyBuilder::tail();
        QTest::newRow("27-byte entry") << ScopeReplyBuilder().addRawEntryBytes(QByteArray(27, '\x01')).channelReply();
        QTest::newRow("29-byte entry") << ScopeReplyBuilder().addRawEntryBytes(QByteArray(29, '\x01')).channelReply();
        QTest::newRow("no entries") << ScopeReplyBuilder().channelReply();
        QTest::newRow("partial row") << ScopeReplyBuilder(good).setSamples(QByteArray(13, '\x02')).channelReply();
        QTest::newRow("empty sample packet") << ScopeReplyBuilder(good).setSamples(QByteArray()).channelReply();
        QTest::newRow("neither head nor marker") << QByteArray("PFB\r\n1000 [cnt]\r\n-->");
        QTest::newRow("sample reply without table") << good.sampleReply();
        QTest::newRow("empty") << QByteArray();
    }

    void brokenReplies()
    {
        QFETCH(QByteArray, reply);
        OscilloscopeDataParse parser(QStringLiteral("Drive1"));
        QByteArray samples("stale");
        QVERIFY(!parser.analyzeScopeData(reply, samples));
        QVERIFY(samples.isEmpty());
        QString text = QStringLiteral("stale");
        QVERIFY(!parser.analyzeScopeData(reply, text));
        QCOMPARE(text, kPrompt);
    }

    void channelReplyWithoutSamples()
    {
        const QByteArray reply = ScopeReplyBuilder().addChannel(ScopeReplyBuilder::Int16, name16("ab")).channelReply(false);
        OscilloscopeDataParse parser(QStringLiteral("Drive1"));
        QByteArray samples("stale");
        QVERIFY(parser.analyzeScopeData(reply, samples));
        QVERIFY(samples.isEmpty());
        QVERIFY(parser.isChannelInfoPack());
        QString text;
        QVERIFY(parser.analyzeScopeData(reply, text));
        QCOMPARE(text, QStringLiteral("\r\nGET\r\n\"ab%1\"").arg(QString(14, QChar(0))) + kPrompt);
    }

    // Sample replies use the table of the last channel reply; a faulty
    // channel reply leaves no table behind.
    void tableIsKeptBetweenReplies()
    {
        ScopeReplyBuilder builder;
        builder.addChannel(ScopeReplyBuilder::Int16, "a").addChannel(ScopeReplyBuilder::UInt16, "b");
        OscilloscopeDataParse parser(QStringLiteral("Drive1"));
        QByteArray samples;
        QVERIFY(parser.analyzeScopeData(builder.channelReply(false), samples));
        QVERIFY(parser.analyzeScopeData(builder.setSamples(QByteArray::fromHex("FFFFFFFF")).sampleReply(), samples));
        QVERIFY(!parser.isChannelInfoPack());
        QCOMPARE(samples, QByteArray::fromHex("FFFFFFFF"));
        QString text;
        QVERIFY(parser.analyzeScopeData(builder.sampleReply(), text));
        QCOMPARE(text, QStringLiteral("\r\n1\r\n%1\r\n-1,65535").arg(parser.getChannelNames().join(',')) + kPrompt);

        QVERIFY(!parser.analyzeScopeData(ScopeReplyBuilder().addRawEntryBytes(QByteArray(27, 1)).channelReply(), samples));
        QVERIFY(parser.getOSCChannelInfo().isEmpty());
        QVERIFY(!parser.analyzeScopeData(builder.sampleReply(), samples));
    }

    // A channel table whose sample part fails still counts as read.
    void flagSetDespiteBadSamples()
    {
        OscilloscopeDataParse parser(QStringLiteral("Drive1"));
        QByteArray samples;
        const QByteArray reply =
            ScopeReplyBuilder().addChannel(ScopeReplyBuilder::Int32, "a").setSamples(QByteArray(5, 1)).channelReply();
        QVERIFY(!parser.analyzeScopeData(reply, samples));
        QVERIFY(parser.isChannelInfoPack());
        QCOMPARE(parser.getOSCChannelInfo().size(), 1);
    }

    void onlyTheRawFormBroadcasts()
    {
        GlobalSignalManager* bus = QSingleton<GlobalSignalManager>::getInstance();
        QSignalSpy spy(bus, &GlobalSignalManager::sendOSCChannelInfoSignal);
        const QByteArray reply = ScopeReplyBuilder()
                                     .addChannel(ScopeReplyBuilder::Int32Position, "pos")
                                     .setSamples(QByteArray(8, 0))
                                     .channelReply();
        OscilloscopeDataParse parser(QStringLiteral("Drive1"));
        QString text;
        QVERIFY(parser.analyzeScopeData(reply, text));
        QCOMPARE(spy.count(), 0);
        parser.setDeviceName(QStringLiteral("Drive2"));
        QByteArray samples;
        QVERIFY(parser.analyzeScopeData(reply, samples));
        QCOMPARE(samples, QByteArray(8, 0));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("Drive2"));
        const auto channels = spy.at(0).at(1).value<QMap<int, OSCChannelInfo>>();
        QCOMPARE(channels.size(), 1);
        QCOMPARE(channels.value(1).scale, 8947.7998046875);
        // Sample replies do not broadcast.
        QVERIFY(parser.analyzeScopeData(ScopeReplyBuilder().setSamples(QByteArray(4, 0)).sampleReply(), samples));
        QCOMPARE(spy.count(), 1);
    }

    void frameBytes()
    {
        QByteArray head("x"), tail("y");
        OscilloscopeDataParse::getFrameHeadAndFrameTail(head, tail);
        QCOMPARE(head, QByteArray("GET\r\n"));
        QCOMPARE(tail, QByteArray("\r\n-->"));
    }

    // Random damage to good replies never crashes the decoder and never
    // yields a partial row or a text without the prompt.
    void damagedRepliesStaySafe()
    {
        ScopeReplyBuilder builder;
        builder.addChannel(ScopeReplyBuilder::Int16Current, "i").addChannel(ScopeReplyBuilder::Int64, "p");
        builder.addChannel(ScopeReplyBuilder::UInt32, "u");
        builder.setSamples(QByteArray(14 * 3, '\x5A'));
        const QVector<QByteArray> seeds{builder.channelReply(), builder.channelReply(false), builder.sampleReply()};
        QRandomGenerator random(54);
        OscilloscopeDataParse parser(QStringLiteral("Drive1"));
        for (int round = 0; round < 5000; ++round) {
            QByteArray reply = seeds.at(round % seeds.size());
            const int edits = 1 + int(random.bounded(4));
            for (int e = 0; e < edits && !reply.isEmpty(); ++e) {
                const int at = int(random.bounded(reply.size()));
                switch (random.bounded(4)) {
                case 0: reply[at] = char(random.bounded(256)); break;
                case 1: reply.remove(at, 1 + int(random.bounded(30))); break;
                case 2: reply.insert(at, QByteArray(1 + int(random.bounded(30)), char(random.bounded(256)))); break;
                default: reply.insert(at, QByteArray::fromHex(random.bounded(2) ? "AA80" : "AA90")); break;
                }
            }
            QByteArray samples;
            if (parser.analyzeScopeData(reply, samples) && !samples.isEmpty())
                QCOMPARE(samples.size() % parser.getChannelByteLength(), 0);
            QString text;
            if (!parser.analyzeScopeData(reply, text))
                QCOMPARE(text, kPrompt);
            else
                QVERIFY(text.endsWith(kPrompt));
        }
    }
};

QTEST_GUILESS_MAIN(TestOscilloscopeDataParse)
#include "tst_oscilloscopedataparse.moc"
