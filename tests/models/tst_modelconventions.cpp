// The rules every model type shares: container helpers, the key-tagged
// codec and the guards of the stream readers.

#include "streamtesthelpers.h"

#include "hardwareconfiguration.h"
#include "keytaggedcodec.h"
#include "modelcontainer.h"
#include "modelstream.h"

#include <QtEndian>
#include <QtTest>

#include <list>

using namespace ZELStudio;
using ModelTest::StreamBuilder;

namespace {

struct Named
{
    QString name;
};

using NamedList = std::vector<std::shared_ptr<Named>>;

NamedList makeList(const QStringList& names)
{
    NamedList list;
    for (const QString& n : names)
        list.push_back(std::make_shared<Named>(Named{n}));
    return list;
}

QStringList namesOf(const NamedList& list)
{
    QStringList names;
    for (const auto& e : list)
        names << e->name;
    return names;
}

// A record that uses the codec the way the model records do.
struct Probe
{
    Probe() : fieldTypes(codec().fieldTypes()) {}

    static const KeyTaggedCodec<Probe>& codec()
    {
        static const KeyTaggedCodec<Probe> c = [] {
            KeyTaggedCodec<Probe> k;
            k.text(QStringLiteral("zeta"), &Probe::zeta)
                .text(QStringLiteral("alpha"), &Probe::alpha)
                .field(
                    QStringLiteral("count"), QStringLiteral("INT"),
                    [](QDataStream& s, const Probe& p) { s << p.count; },
                    [](QDataStream& s, Probe& p) { s >> p.count; });
            return k;
        }();
        return c;
    }

    QString zeta;
    QString alpha;
    qint32 count = -1;
    QMap<QString, QString> fieldTypes;
};

QDataStream& operator<<(QDataStream& s, const Probe& p)
{
    Probe::codec().write(s, p, p.fieldTypes);
    return s;
}

QDataStream& operator>>(QDataStream& s, Probe& p)
{
    Probe::codec().read(s, p, p.fieldTypes);
    return s;
}

} // namespace

class TestModelConventions : public QObject
{
    Q_OBJECT

private slots:
    void insertAt_data();
    void insertAt();
    void insertIntoList();
    void removeObject();
    void removeByName_data();
    void removeByName();

    void keyTaggedWritesInKeyOrder();
    void keyTaggedWritesUnknownMapKeyAsHeadOnly();
    void keyTaggedRead_data();
    void keyTaggedRead();

    void negativeCountReadsNothingMore();
    void countBeyondBytesLeftIsCorrupt();
    void deepNestingStopsWithError();

    void readStringsMatchesQtsReader_data();
    void readStringsMatchesQtsReader();
    void writeStringsMatchesQtsWriter_data();
    void writeStringsMatchesQtsWriter();
};

void TestModelConventions::insertAt_data()
{
    QTest::addColumn<QStringList>("initial");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("expected");

    const QStringList abc{"a", "b", "c"};
    QTest::newRow("negative appends") << abc << -1 << QStringList{"a", "b", "c", "x"};
    QTest::newRow("at size appends") << abc << 3 << QStringList{"a", "b", "c", "x"};
    QTest::newRow("past size appends") << abc << 8 << QStringList{"a", "b", "c", "x"};
    QTest::newRow("zero on empty appends") << QStringList{} << 0 << QStringList{"x"};
    QTest::newRow("zero puts first") << abc << 0 << QStringList{"x", "a", "b", "c"};
    QTest::newRow("middle goes before") << abc << 2 << QStringList{"a", "b", "x", "c"};
}

void TestModelConventions::insertAt()
{
    QFETCH(QStringList, initial);
    QFETCH(int, index);
    QFETCH(QStringList, expected);

    NamedList list = makeList(initial);
    QVERIFY(ModelContainer::insertAt(list, index, std::make_shared<Named>(Named{"x"})));
    QCOMPARE(namesOf(list), expected);
}

void TestModelConventions::insertIntoList()
{
    // The helpers also serve std::list and QVector containers.
    std::list<std::shared_ptr<Named>> list;
    ModelContainer::append(list, std::make_shared<Named>(Named{"a"}));
    ModelContainer::append(list, std::make_shared<Named>(Named{"c"}));
    ModelContainer::insertAt(list, 1, std::make_shared<Named>(Named{"b"}));
    QStringList names;
    for (const auto& e : list)
        names << e->name;
    QCOMPARE(names, (QStringList{"a", "b", "c"}));
}

void TestModelConventions::removeObject()
{
    NamedList list = makeList({"a", "b"});
    const auto twice = list[1];
    list.push_back(twice);

    // An equal object that is not held is not the same object.
    const auto lookAlike = std::make_shared<Named>(Named{"a"});
    QVERIFY(ModelContainer::removeObject(list, lookAlike));
    QCOMPARE(namesOf(list), (QStringList{"a", "b", "b"}));

    QVERIFY(ModelContainer::removeObject(list, twice));
    QCOMPARE(list.size(), size_t(2));
    QCOMPARE(list[1], twice);
}

void TestModelConventions::removeByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("other case removes") << "MOTOR1" << QStringList{"Drive", "motor1"};
    QTest::newRow("only the first") << "motor1" << QStringList{"Drive", "motor1"};
    QTest::newRow("no match changes nothing") << "Motor" << QStringList{"Drive", "Motor1", "motor1"};
}

void TestModelConventions::removeByName()
{
    QFETCH(QString, name);
    QFETCH(QStringList, expected);

    NamedList list = makeList({"Drive", "Motor1", "motor1"});
    QVERIFY(ModelContainer::removeByName(list, name));
    QCOMPARE(namesOf(list), expected);
    QCOMPARE(ModelContainer::findByName(list, "DRIVE"), list.front());
    QVERIFY(!ModelContainer::findByName(list, "Axis"));
}

void TestModelConventions::keyTaggedWritesInKeyOrder()
{
    Probe probe;
    probe.alpha = "A";
    probe.zeta = "Z";
    probe.count = 5;
    const QByteArray expected = StreamBuilder()
                                    .i32(3)
                                    .text("alpha").text("STRING").text("A")
                                    .text("count").text("INT").i32(5)
                                    .text("zeta").text("STRING").text("Z")
                                    .bytes();
    QCOMPARE(ModelTest::bytesOf(probe), expected);
}

void TestModelConventions::keyTaggedWritesUnknownMapKeyAsHeadOnly()
{
    Probe probe;
    probe.fieldTypes.insert("beta", "STRING");
    probe.fieldTypes.remove("zeta");
    probe.fieldTypes.remove("count");
    const QByteArray expected = StreamBuilder()
                                    .i32(2)
                                    .text("alpha").text("STRING").text(QString())
                                    .text("beta").text("STRING")
                                    .bytes();
    QCOMPARE(ModelTest::bytesOf(probe), expected);
}

void TestModelConventions::keyTaggedRead_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QString>("alpha");
    QTest::addColumn<QString>("zeta");
    QTest::addColumn<int>("count");

    QTest::newRow("any order")
        << StreamBuilder().i32(2).text("zeta").text("STRING").text("z").text("alpha").text("STRING").text("a").bytes()
        << "a" << "z" << -1;
    QTest::newRow("type name case ignored")
        << StreamBuilder().i32(1).text("alpha").text("string").text("a").bytes() << "a" << QString() << -1;
    QTest::newRow("key case not ignored: value dropped")
        << StreamBuilder().i32(2).text("ALPHA").text("STRING").text("x").text("zeta").text("STRING").text("z").bytes()
        << QString() << "z" << -1;
    QTest::newRow("known key, other STRING-typed: value dropped")
        << StreamBuilder().i32(2).text("count").text("STRING").text("7").text("zeta").text("STRING").text("z").bytes()
        << QString() << "z" << -1;
    QTest::newRow("known key, other type: nothing read")
        << StreamBuilder().i32(2).text("alpha").text("INT").text("zeta").text("STRING").text("z").bytes()
        << QString() << "z" << -1;
    QTest::newRow("unknown key of type STRING skipped")
        << StreamBuilder().i32(2).text("comment").text("STRING").text("c").text("count").text("INT").i32(9).bytes()
        << QString() << QString() << 9;
    QTest::newRow("count zero reads nothing")
        << StreamBuilder().i32(0).bytes() << QString() << QString() << -1;
}

void TestModelConventions::keyTaggedRead()
{
    QFETCH(QByteArray, stream);
    QFETCH(QString, alpha);
    QFETCH(QString, zeta);
    QFETCH(int, count);

    Probe probe;
    qint64 consumed = 0;
    QCOMPARE(ModelTest::readInto(stream, probe, &consumed), QDataStream::Ok);
    QCOMPARE(consumed, qint64(stream.size()));
    QCOMPARE(probe.alpha, alpha);
    QCOMPARE(probe.alpha.isNull(), alpha.isNull());
    QCOMPARE(probe.zeta, zeta);
    QCOMPARE(probe.count, count);
    QCOMPARE(probe.fieldTypes, Probe().fieldTypes);
}

void TestModelConventions::negativeCountReadsNothingMore()
{
    const QByteArray bytes = StreamBuilder().i32(-3).text("after").bytes();
    QDataStream stream(bytes);
    ModelTest::prepare(stream);
    QCOMPARE(ModelStream::readCount(stream), 0);
    QCOMPARE(stream.device()->pos(), qint64(4));
    QString after;
    stream >> after;
    QCOMPARE(after, QString("after"));
    QCOMPARE(stream.status(), QDataStream::Ok);
}

void TestModelConventions::countBeyondBytesLeftIsCorrupt()
{
    // A device claims two thousand million connectors in a few bytes: the
    // reader must refuse before it makes a single one.
    Device device;
    const QByteArray bytes = StreamBuilder()
                                 .object(DeviceIdentification())
                                 .object(DeviceInfo())
                                 .i32(0x7fffffff)
                                 .raw(QByteArray(64, '\0'))
                                 .bytes();
    QCOMPARE(ModelTest::readInto(bytes, device), QDataStream::ReadCorruptData);
    QVERIFY(device.connectors.empty());
}

void TestModelConventions::deepNestingStopsWithError()
{
    // Each attached device holding one more: far deeper than any real
    // description, and deep enough to exhaust the stack if unguarded.
    const int depth = 5000;
    Device small;
    small.info.image.clear();
    QByteArray head;
    {
        StreamBuilder b;
        b.text(QString()).object(small).text(QString()).raw(QByteArray(1, '\0')).i32(1);
        head = b.bytes();
    }
    QByteArray bytes;
    bytes.reserve(head.size() * depth);
    for (int i = 0; i < depth; ++i)
        bytes += head;
    bytes += StreamBuilder().text(QString()).object(small).text(QString()).raw(QByteArray(1, '\0')).i32(0).bytes();

    HardwareConfiguration configuration;
    QCOMPARE(ModelTest::readInto(bytes, configuration), QDataStream::ReadCorruptData);
}

namespace {

// Three texts as Qt writes them, then what follows them.
QByteArray threeTexts()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << QString() << QString(QLatin1String("")) << QStringLiteral("Motor_1 \u00b5s \U0001F600") << qint32(77);
    return bytes;
}

QByteArray lengthThenBytes(quint32 length, const QByteArray& bytes)
{
    QByteArray out(4, 0);
    qToBigEndian(length, out.data());
    return out + bytes;
}

} // namespace

void TestModelConventions::readStringsMatchesQtsReader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("null, empty, text, then a number") << threeTexts();
    QTest::newRow("odd length") << lengthThenBytes(3, QByteArray("\0a\0", 3)) + threeTexts();
    QTest::newRow("length beyond the end") << lengthThenBytes(40, QByteArray("\0a\0b", 4));
    QTest::newRow("length cut short") << QByteArray("\0\0", 2);
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("second text cut") << lengthThenBytes(2, QByteArray("\0a", 2)) + lengthThenBytes(4, QByteArray("\0b", 2));
}

// The fast reader of texts gives what Qt's reader gives: the same texts
// (null and empty apart), the same status and the same position after.
void TestModelConventions::readStringsMatchesQtsReader()
{
    QFETCH(QByteArray, bytes);
    QDataStream expected(bytes);
    expected.setVersion(QDataStream::Qt_5_15);
    QString e1 = QStringLiteral("old"), e2 = e1, e3 = e1;
    expected >> e1 >> e2 >> e3;
    qint32 eTail = -1;
    expected >> eTail;

    QDataStream actual(bytes);
    actual.setVersion(QDataStream::Qt_5_15);
    QString a1 = QStringLiteral("old"), a2 = a1, a3 = a1;
    ModelStream::readStrings(actual, {&a1, &a2, &a3});
    qint32 aTail = -1;
    actual >> aTail;

    QCOMPARE(a1, e1);
    QCOMPARE(a2, e2);
    QCOMPARE(a3, e3);
    QCOMPARE(a1.isNull(), e1.isNull());
    QCOMPARE(a2.isNull(), e2.isNull());
    QCOMPARE(a3.isNull(), e3.isNull());
    QCOMPARE(aTail, eTail);
    QCOMPARE(actual.status(), expected.status());
    QCOMPARE(actual.device()->pos(), expected.device()->pos());
}

void TestModelConventions::writeStringsMatchesQtsWriter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("overwrite"); // the stream writes over bytes already there
    for (bool overwrite : {false, true}) {
        const char* where = overwrite ? " over old bytes" : "";
        QTest::newRow(qPrintable(QStringLiteral("null%1").arg(where))) << QString() << overwrite;
        QTest::newRow(qPrintable(QStringLiteral("empty%1").arg(where))) << QString(QLatin1String("")) << overwrite;
        QTest::newRow(qPrintable(QStringLiteral("text%1").arg(where)))
            << QStringLiteral("Motor_1 \u00b5s \U0001F600") << overwrite;
    }
}

// The fast writer of texts gives Qt's bytes, before and after other data,
// also where the stream does not append.
void TestModelConventions::writeStringsMatchesQtsWriter()
{
    QFETCH(QString, text);
    QFETCH(bool, overwrite);
    const QString other = QStringLiteral("Axis");
    auto write = [&](bool fast) {
        QByteArray bytes = overwrite ? QByteArray(64, 'x') : QByteArray();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly | (overwrite ? QIODevice::OpenMode() : QIODevice::Append));
        QDataStream out(&buffer);
        out.setVersion(QDataStream::Qt_5_15);
        out << qint32(5);
        if (fast)
            ModelStream::writeStrings(out, {&text, &other, &text});
        else
            out << text << other << text;
        out << qint32(6);
        buffer.close();
        return bytes;
    };
    const QByteArray expected = write(false);
    QCOMPARE(write(true), expected);
    // And the fast reader takes back what was written.
    QDataStream in(expected);
    in.setVersion(QDataStream::Qt_5_15);
    qint32 head = 0, tail = 0;
    QString a, b, c;
    in >> head;
    ModelStream::readStrings(in, {&a, &b, &c});
    in >> tail;
    QCOMPARE(head, 5);
    QCOMPARE(a, text);
    QCOMPARE(a.isNull(), text.isNull());
    QCOMPARE(b, other);
    QCOMPARE(c, text);
    QCOMPARE(tail, 6);
}

QTEST_APPLESS_MAIN(TestModelConventions)
#include "tst_modelconventions.moc"
