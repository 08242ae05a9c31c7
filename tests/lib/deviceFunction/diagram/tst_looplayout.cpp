// The loop layout engine: where blocks go, which files it refuses, how
// wires take their lanes and stubs, and the drawn templates against their
// golden dumps.

#include "fontsubstitutions.h"
#include "log.h"
#include "logtext.h"
#include "loopfixtures.h"
#include "loopconfigparser.h"
#include "loopdiagrammodel.h"
#include "looplayoutengine.h"
#include "loopscenedump.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QPainter>
#include <QFontMetricsF>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QTest>

using LoopFixtures::block;
using LoopFixtures::parse;

namespace {

QByteArray op(const char* id)
{
    return QByteArray("{\"id\":\"") + id + "\",\"type\":\"operator\",\"title\":\"PI\"}";
}

QByteArray signal(const char* id, const char* title = "S")
{
    return QByteArray("{\"id\":\"") + id + "\",\"type\":\"signal\",\"title\":\"" + title + "\"}";
}

QList<QGraphicsPathItem*> wiresOf(const QGraphicsScene& scene)
{
    QList<QGraphicsPathItem*> found;
    for (QGraphicsItem* item : scene.items(Qt::AscendingOrder)) {
        if (auto* path = dynamic_cast<QGraphicsPathItem*>(item))
            found.append(path);
    }
    return found;
}

QList<QGraphicsPolygonItem*> arrowsOf(const QGraphicsScene& scene)
{
    QList<QGraphicsPolygonItem*> found;
    for (QGraphicsItem* item : scene.items(Qt::AscendingOrder)) {
        if (auto* polygon = dynamic_cast<QGraphicsPolygonItem*>(item))
            found.append(polygon);
    }
    return found;
}

QList<QGraphicsTextItem*> labelsOf(const QGraphicsScene& scene)
{
    QList<QGraphicsTextItem*> found;
    for (QGraphicsItem* item : scene.items(Qt::AscendingOrder)) {
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
            found.append(text);
    }
    return found;
}

// The x of the first vertical stretch of a wire, or -1 when it has none.
double verticalX(const QGraphicsPathItem* wire)
{
    const QPainterPath path = wire->path();
    for (int i = 1; i < path.elementCount(); ++i) {
        const QPointF a = path.elementAt(i - 1);
        const QPointF b = path.elementAt(i);
        if (qAbs(a.x() - b.x()) < 0.01 && qAbs(a.y() - b.y()) > 1)
            return a.x();
    }
    return -1;
}

double textWidth(const QString& text)
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    return QFontMetricsF(font).horizontalAdvance(text);
}

QString rectText(const QRectF& r)
{
    return LoopSceneDump::point(r.topLeft()) + QLatin1Char(' ') + LoopSceneDump::number(r.width()) + QLatin1Char('x')
           + LoopSceneDump::number(r.height());
}

} // namespace

class TestLoopLayout : public QObject
{
    Q_OBJECT

    QTemporaryDir m_logDir;
    QByteArray m_programName = QByteArrayLiteral("devicefunction_looplayout");

private slots:
    void initTestCase()
    {
        FontSubstitutions::install();
        QVERIFY(m_logDir.isValid());
        ZELLogger::initLogger(m_programName.data(), m_logDir.path());
    }
    void cleanupTestCase() { ZELLogger::shutdownLogger(); }
    void placesAndRefuses_data();
    void placesAndRefuses();
    void nullSceneIsRefused();
    void wiresTakeLanes_data();
    void wiresTakeLanes();
    void hiddenInputStartsLeftOfItsLabel_data();
    void hiddenInputStartsLeftOfItsLabel();
    void alignedHiddenOutputsEndTogether();
    void blockMissingFromTheFileEndsAtTheOrigin();
    void templateMatchesGoldenDump_data();
    void templateMatchesGoldenDump();
};

// probe: "pos:<id>", "width:<id>", "scene", "column:<index>" (left x), or
// "error" for a refused file.
void TestLoopLayout::placesAndRefuses_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<QString>("expected");

    const QByteArray oneColumn = "{\"nodes\":[" + block("a") + "," + block("b")
                                 + "],\"columns\":[{\"nodes\":[\"a\",\"b\"]}]}";
    QTest::newRow("first block") << oneColumn << "pos:a" << "30.0,40.0";
    QTest::newRow("second block one pitch lower") << oneColumn << "pos:b" << "30.0,112.0";
    QTest::newRow("short title takes the minimum width") << oneColumn << "width:a" << "202.0";
    QTest::newRow("scene fits the content with 15 around") << oneColumn << "scene" << "15.0,25.0 232.0x162.0";
    const QByteArray twoColumns = "{\"nodes\":[" + block("a") + "," + block("c")
                                  + "],\"columns\":[{\"nodes\":[\"a\"]},{\"nodes\":[\"c\"]}]}";
    QTest::newRow("second column after width and spacing") << twoColumns << "column:1" << "302.0";
    QTest::newRow("second column's block") << twoColumns << "pos:c" << "302.0,40.0";
    const QByteArray side = "{\"nodes\":[" + block("a") + "," + block("d1", ",\"layoutRole\":\"detachedSide\"") + ","
                            + block("d2", ",\"layoutRole\":\"detachedSide\"") + ","
                            + block("d3", ",\"layoutRole\":\"detachedSide\"")
                            + "],\"columns\":[{\"nodes\":[\"a\"]},{\"nodes\":[\"d1\",\"d2\",\"d3\"]}]}";
    QTest::newRow("side blocks share the raised width") << side << "width:d1" << "208.0";
    QTest::newRow("third side block as wide") << side << "width:d3" << "208.0";
    QTest::newRow("side column takes no room") << side << "scene" << "15.0,25.0 232.0x90.0";
    QTest::newRow("nothing visible gives the file's scene size")
        << QByteArray("{\"nodes\":[{\"id\":\"s\",\"type\":\"signal\",\"title\":\"x\",\"hidden\":true}],"
                      "\"columns\":[{\"nodes\":[\"s\"]}]}")
        << "scene" << "0.0,0.0 780.0x300.0";
    QTest::newRow("hidden block at the column's top")
        << QByteArray("{\"nodes\":[" + block("a") + ",{\"id\":\"h\",\"type\":\"param\",\"title\":\"K\",\"hidden\":true}],"
                      "\"columns\":[{\"nodes\":[\"a\"]},{\"nodes\":[\"h\"]}]}")
        << "pos:h" << "302.0,40.0";

    QTest::newRow("duplicate id") << QByteArray("{\"nodes\":[" + block("a") + "," + block("a")
                                                + "],\"columns\":[{\"nodes\":[\"a\"]}]}")
                                  << "error" << "duplicate loop node id: a";
    QTest::newRow("type names are case-sensitive")
        << QByteArray("{\"nodes\":[{\"id\":\"s\",\"type\":\"Sum\"}],\"columns\":[{\"nodes\":[\"s\"]}]}") << "error"
        << "unsupported loop node type: Sum";
    QTest::newRow("column names no block") << QByteArray("{\"nodes\":[" + block("a")
                                                         + "],\"columns\":[{\"nodes\":[\"a\",\"X\"]}]}")
                                           << "error" << "unknown loop node in column: X";
}

void TestLoopLayout::placesAndRefuses()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, probe);
    QFETCH(QString, expected);
    const LoopDiagramModel model = parse(json);
    QVERIFY(model.isValid());
    QGraphicsScene scene;
    LoopLayoutEngine engine;
    QString error;
    const bool built = engine.build(model, &scene, &error);
    if (probe == QLatin1String("error")) {
        QVERIFY(!built);
        QCOMPARE(error, expected);
        return;
    }
    QVERIFY2(built, qPrintable(error));
    QString actual;
    const QString id = probe.section(QLatin1Char(':'), 1);
    if (probe.startsWith(QLatin1String("pos:"))) {
        QVERIFY(engine.itemOf(id));
        actual = LoopSceneDump::point(engine.itemOf(id)->pos());
    } else if (probe.startsWith(QLatin1String("width:"))) {
        QVERIFY(engine.itemOf(id));
        actual = LoopSceneDump::number(engine.itemOf(id)->sceneBoundingRect().width());
    } else if (probe.startsWith(QLatin1String("column:"))) {
        actual = LoopSceneDump::number(engine.columnBounds().value(id.toInt()).left);
    } else if (probe == QLatin1String("scene")) {
        actual = rectText(scene.sceneRect());
    }
    QCOMPARE(actual, expected);
}

void TestLoopLayout::nullSceneIsRefused()
{
    const LoopDiagramModel model = parse("{\"nodes\":[" + block("a") + "],\"columns\":[{\"nodes\":[\"a\"]}]}");
    LoopLayoutEngine engine;
    QString error;
    QVERIFY(!engine.build(model, nullptr, &error));
    QCOMPARE(error, QStringLiteral("scene is null"));
    // A null text pointer only drops the message.
    QVERIFY(!engine.build(model, nullptr, nullptr));
}

// Each row: a file with wires and, per wire, the offset of its vertical
// stretch from the centre of the gap before its target column ("none":
// one straight segment).
void TestLoopLayout::wiresTakeLanes_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("offsets");

    // a in column 0, t one column further than its neighbour, lower than a.
    const QByteArray fourIntoFar =
        "{\"nodes\":[" + block("a") + "," + block("m") + "," + block("u") + "," + block("t")
        + "],\"columns\":[{\"nodes\":[\"a\"]},{\"nodes\":[\"m\"]},{\"nodes\":[\"u\",\"t\"]}],"
          "\"connections\":[{\"from\":\"a\",\"to\":\"t\"},{\"from\":\"a\",\"to\":\"t\"},"
          "{\"from\":\"a\",\"to\":\"t\"},{\"from\":\"a\",\"to\":\"t\"}]}";
    QTest::newRow("lanes +4 -4 +8 -8") << fourIntoFar << QStringList{"4.0", "-4.0", "8.0", "-8.0"};
    // An operator (centre 50) into a label (centre 54): a difference of 4.
    QTest::newRow("adjacent, 4 apart: lane route")
        << QByteArray("{\"nodes\":[" + op("o") + "," + signal("s")
                      + "],\"columns\":[{\"nodes\":[\"o\"]},{\"nodes\":[\"s\"]}],"
                        "\"connections\":[{\"from\":\"o\",\"to\":\"s\"}]}")
        << QStringList{"4.0"};
    // The target centred between an operator (50) and a label (54): 2 apart.
    QTest::newRow("adjacent, 2 apart: one segment")
        << QByteArray("{\"nodes\":[" + op("o") + "," + op("t") + "," + op("r1") + "," + signal("r2")
                      + "],\"columns\":[{\"nodes\":[\"o\"]},{\"nodes\":[\"t\"]},{\"nodes\":[\"r1\"]},{\"nodes\":[\"r2\"]}],"
                        "\"connections\":[{\"from\":\"o\",\"to\":\"t\"}],"
                        "\"alignments\":[{\"op\":\"alignSum\",\"target\":\"t\",\"refs\":[\"r1\",\"r2\"]}]}")
        << QStringList{"none"};
}

void TestLoopLayout::wiresTakeLanes()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, offsets);
    const LoopDiagramModel model = parse(json);
    QGraphicsScene scene;
    LoopLayoutEngine engine;
    QVERIFY(engine.build(model, &scene, nullptr));
    const QList<QGraphicsPathItem*> wires = wiresOf(scene);
    QCOMPARE(wires.size(), offsets.size());
    for (int i = 0; i < wires.size(); ++i) {
        const int column = engine.columnIndexOfNode(model.connections.at(i).to);
        const auto bounds = engine.columnBounds();
        const double centre = (bounds.at(column - 1).right + bounds.at(column).left) / 2;
        const double x = verticalX(wires.at(i));
        QCOMPARE(x < 0 ? QStringLiteral("none") : LoopSceneDump::number(x - centre), offsets.at(i));
    }
}

void TestLoopLayout::hiddenInputStartsLeftOfItsLabel_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("unit");
    // A long label needs more room than the stretch left of the sum.
    QTest::newRow("long label") << "Speed command" << "rpm";
    // A short one starts at the right edge of the first column.
    QTest::newRow("short label") << "v" << "";
}

void TestLoopLayout::hiddenInputStartsLeftOfItsLabel()
{
    QFETCH(QString, title);
    QFETCH(QString, unit);
    const QByteArray json = "{\"nodes\":[{\"id\":\"speedCmd\",\"type\":\"signal\",\"hidden\":true,\"title\":\""
                            + title.toUtf8() + "\",\"unit\":\"" + unit.toUtf8()
                            + "\"},{\"id\":\"sumError\",\"type\":\"sum\",\"inputs\":[\"+\",\"-\"]}],"
                              "\"columns\":[{\"nodes\":[\"speedCmd\"]},{\"nodes\":[\"sumError\"]}],"
                              "\"connections\":[{\"from\":\"speedCmd\",\"to\":\"sumError\"}]}";
    const LoopDiagramModel model = parse(json);
    QGraphicsScene scene;
    LoopLayoutEngine engine;
    QVERIFY(engine.build(model, &scene, nullptr));
    auto* sum = dynamic_cast<LoopSumItem*>(engine.itemOf(QStringLiteral("sumError")));
    QVERIFY(sum);
    const QPointF port = sum->inputPortAt(0);
    const QString text = unit.isEmpty() ? title : title + '[' + unit + ']';
    const double startX = qMin(port.x() - (textWidth(text) + 20), engine.columnBounds().first().right);

    const QList<QGraphicsPathItem*> wires = wiresOf(scene);
    QCOMPARE(wires.size(), 1);
    const QPointF start = wires.first()->path().elementAt(0);
    QCOMPARE(LoopSceneDump::point(start), LoopSceneDump::point(QPointF(startX, port.y())));
    QCOMPARE(LoopSceneDump::point(arrowsOf(scene).first()->polygon().first()), LoopSceneDump::point(port));

    const QList<QGraphicsTextItem*> labels = labelsOf(scene);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first()->toPlainText(), text);
    const QRectF rect = labels.first()->sceneBoundingRect();
    QCOMPARE(LoopSceneDump::number(rect.center().x()), LoopSceneDump::number((startX + port.x()) / 2));
    QCOMPARE(rect.top(), port.y() + 4);
    QCOMPARE(labels.first()->zValue(), 15.0);
}

void TestLoopLayout::alignedHiddenOutputsEndTogether()
{
    const LoopDiagramModel model = parse(
        "{\"nodes\":[" + block("a") + "," + block("b")
        + ",{\"id\":\"o1\",\"type\":\"signal\",\"title\":\"x\",\"hidden\":true},"
          "{\"id\":\"o2\",\"type\":\"signal\",\"title\":\"Long output signal\",\"unit\":\"A\",\"hidden\":true}],"
          "\"columns\":[{\"nodes\":[\"a\",\"b\"]},{\"nodes\":[\"o1\",\"o2\"]}],"
          "\"connections\":[{\"from\":\"a\",\"to\":\"o1\",\"route\":\"rightOutputStub\"},"
          "{\"from\":\"b\",\"to\":\"o2\",\"route\":\"rightOutputStub\"}],"
          "\"layoutHints\":{\"alignedHiddenOutputs\":[{\"from\":\"a\",\"to\":\"o1\"},{\"from\":\"b\",\"to\":\"o2\"}]}}");
    QGraphicsScene scene;
    LoopLayoutEngine engine;
    QVERIFY(engine.build(model, &scene, nullptr));
    // Both blocks end at x 232; the longer label sets the common end.
    const double end = 232 + textWidth(QStringLiteral("Long output signal[A]")) + 20;
    const QList<QGraphicsPolygonItem*> arrows = arrowsOf(scene);
    QCOMPARE(arrows.size(), 2);
    QCOMPARE(LoopSceneDump::number(arrows.at(0)->polygon().first().x()), LoopSceneDump::number(end));
    QCOMPARE(LoopSceneDump::number(arrows.at(1)->polygon().first().x()), LoopSceneDump::number(end));
    QVERIFY(engine.hasAlignedHiddenOutputEndX());
}

void TestLoopLayout::blockMissingFromTheFileEndsAtTheOrigin()
{
    const LoopDiagramModel model = parse("{\"nodes\":[" + block("a") + "," + block("b")
                                         + "],\"columns\":[{\"nodes\":[\"a\"]},{\"nodes\":[\"b\"]}],"
                                           "\"connections\":[{\"from\":\"a\",\"to\":\"ghost\"}]}");
    QGraphicsScene scene;
    LoopLayoutEngine engine;
    QVERIFY(engine.build(model, &scene, nullptr));
    QCOMPARE(engine.anchorLeft(QStringLiteral("ghost")), QPointF(0, 0));
    const QList<QGraphicsPolygonItem*> arrows = arrowsOf(scene);
    QCOMPARE(arrows.size(), 1);
    QCOMPARE(arrows.first()->polygon().first(), QPointF(0, 0));
    // One warning names the id, however often it is looked up.
    const QString warning = QStringLiteral("loop diagram names no block with id: ghost");
    QTRY_VERIFY_WITH_TIMEOUT(VelmoraTest::logText(m_logDir.path(), QStringLiteral("WARNING")).contains(warning), 5000);
    QCOMPARE(VelmoraTest::logText(m_logDir.path(), QStringLiteral("WARNING")).count(warning), 1);
}

void TestLoopLayout::templateMatchesGoldenDump_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("current") << "current_loop";
    QTest::newRow("speed") << "speed_loop";
    QTest::newRow("position") << "position_loop";
}

void TestLoopLayout::templateMatchesGoldenDump()
{
    QFETCH(QString, name);
    const QString data = QStringLiteral(VELMORA_DIAGRAM_DATA_DIR "/loop/");
    LoopDiagramModel model;
    QString error;
    QVERIFY2(LoopConfigParser::loadFromFile(data + name + ".json", &model, &error), qPrintable(error));
    QGraphicsScene scene;
    LoopLayoutEngine engine;
    QVERIFY2(engine.build(model, &scene, &error), qPrintable(error));
    const QString dump = LoopSceneDump::dump(scene);

    const QString goldenPath = data + "golden/" + name + ".txt";
    if (qEnvironmentVariableIsSet("VELMORA_WRITE_GOLDEN")) {
        QFile out(goldenPath);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(dump.toUtf8());
        // The picture to check by eye before a dump is kept.
        QImage picture(scene.sceneRect().size().toSize() * 2, QImage::Format_ARGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        scene.render(&painter);
        painter.end();
        picture.save(QDir::temp().filePath(name + ".png"));
    }
    QFile golden(goldenPath);
    QVERIFY2(golden.open(QIODevice::ReadOnly), qPrintable(goldenPath));
    const QStringList expected = QString::fromUtf8(golden.readAll()).split('\n');
    const QStringList actual = dump.split('\n');
    for (int i = 0; i < qMin(expected.size(), actual.size()); ++i)
        QCOMPARE(actual.at(i), expected.at(i));
    QCOMPARE(actual.size(), expected.size());
}

QTEST_MAIN(TestLoopLayout)
#include "tst_looplayout.moc"
