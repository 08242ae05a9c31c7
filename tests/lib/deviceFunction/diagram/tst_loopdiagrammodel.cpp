// The loop diagram file reader, the loop model's queries and the
// translation of a loop model's texts.

#include "diagramtext.h"
#include "log.h"
#include "logtext.h"
#include "loopconfigparser.h"
#include "loopdiagrammodel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

QString loopFile(const QString& name)
{
    return QStringLiteral(VELMORA_TEST_DATA_DIR "/loop/") + name;
}

// A valid file around the given extra top-level keys.
QByteArray withSkeleton(const QByteArray& extra)
{
    QByteArray json = R"({"nodes": [{"id": "a", "type": "param"}, {"id": "b", "type": "sum"}],
        "columns": [{"nodes": ["a", "b"]}])";
    if (!extra.isEmpty())
        json += ", " + extra;
    return json + "}";
}

LoopDiagramModel parsed(const QByteArray& json)
{
    LoopDiagramModel model;
    QString error;
    if (!LoopConfigParser::loadFromJson(json, &model, &error))
        qWarning("unexpected failure: %s", qPrintable(error));
    return model;
}

LoopNodeDef node(const QString& id, bool hidden = false)
{
    LoopNodeDef def;
    def.id = id;
    def.type = QStringLiteral("param");
    def.hidden = hidden;
    return def;
}

LoopVisibilityRule rule(const QString& id, const QString& binding, const QStringList& showWhen)
{
    LoopVisibilityRule r;
    r.nodeId = id;
    r.watchBinding = binding;
    r.showWhen = showWhen;
    return r;
}

} // namespace

Q_DECLARE_METATYPE(QList<LoopVisibilityRule>)

class TestLoopDiagramModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void templatesLoad_data();
    void templatesLoad();
    void templateContents();
    void brokenFiles_data();
    void brokenFiles();
    void nullModelAndUntouchedModel();
    void oversizedFileIsRefused();
    void secondLoadReplacesEverything();
    void integerKeys_data();
    void integerKeys();
    void lenientValues();
    void optionalSectionsDropMalformedEntries();
    void feedbackBusStackRoles();
    void feedbackBusStackOverManyNodes();
    void layoutHintsOnlyFromNonEmptyObject();
    void hugeLengthsAreClamped();
    void lookups();
    void slotComputation_data();
    void slotComputation();
    void toDiagramNodeDef();
    void localizeLoopModel();

private:
    QTemporaryDir m_logDir;
};

void TestLoopDiagramModel::initTestCase()
{
    QVERIFY(m_logDir.isValid());
    static char name[] = "tst_devicefunction_loopdiagrammodel";
    ZELLogger::initLogger(name, m_logDir.path());
}

void TestLoopDiagramModel::templatesLoad_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    QTest::newRow("current") << "current_loop.json" << "current";
    QTest::newRow("speed") << "speed_loop.json" << "speed";
    QTest::newRow("position") << "position_loop.json" << "position";
}

void TestLoopDiagramModel::templatesLoad()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);
    LoopDiagramModel model;
    QString error = QStringLiteral("untouched");
    QVERIFY(LoopConfigParser::loadFromFile(loopFile(file), &model, &error));
    QCOMPARE(error, QStringLiteral("untouched"));
    QVERIFY(model.isValid());
    QCOMPARE(model.loopKind, kind);
    // Every column entry names a block of the file.
    for (const LoopColumnDef& column : model.columns) {
        for (const QString& id : column.nodes)
            QVERIFY2(model.findNode(id), qPrintable(id));
    }
}

void TestLoopDiagramModel::templateContents()
{
    LoopDiagramModel current;
    QVERIFY(LoopConfigParser::loadFromFile(loopFile("current_loop.json"), &current, nullptr));
    QCOMPARE(current.layout.compactStackLineGap, 4.0);
    QCOMPARE(current.style.nodeMinWidth, 160);
    QCOMPARE(current.layoutHints.feedbackBusGap, 30.0);
    QCOMPARE(current.layoutHints.alignedHiddenOutputs.size(), 1);
    QCOMPARE(current.findNode("filterTime")->layoutRole, QStringLiteral("feedbackBusStack"));
    QCOMPARE(current.findNode("currentCmd")->label, QStringLiteral("Current command"));
    const LoopConnectionDef& via = current.connections.last();
    QCOMPARE(via.type, QStringLiteral("feedback"));
    QCOMPARE(via.viaNode, QStringLiteral("filterTime"));
    QCOMPARE(current.connections.first().type, QStringLiteral("forward"));
    QCOMPARE(current.connections.first().toPort, 0);
    QCOMPARE(current.connections.at(1).toPort, -1);

    LoopDiagramModel speed;
    QVERIFY(LoopConfigParser::loadFromFile(loopFile("speed_loop.json"), &speed, nullptr));
    QCOMPARE(speed.layout.rowSpacing, 72.0); // absent keys keep their defaults
    QCOMPARE(speed.findNode("autoTune")->layoutRole, QStringLiteral("detachedSide"));
    QCOMPARE(speed.compactStacks.size(), 2);
    QCOMPARE(speed.layoutHints.placeFeedbackLabel, false);
    QCOMPARE(speed.alignments.size(), 4);
    QVERIFY(speed.alignments.last().target.isEmpty());
    const QStringList stack = speed.compactStacks.first().nodes;
    // integralMode's rule has no values: fixed. kvi and integralDecay share
    // values 1 and 2, integralLimit is shown for 2 as well: three at once.
    QCOMPARE(speed.maxConcurrentVisibleCount(stack), 4);
    QCOMPARE(speed.layoutSlotIndex("integralMode", stack), 0);
    QCOMPARE(speed.layoutSlotIndex("kvi", stack), 1);
    QCOMPARE(speed.layoutSlotIndex("integralLimit", stack), 2);
    QCOMPARE(speed.layoutSlotIndex("integralDecay", stack), 3);

    LoopDiagramModel position;
    QVERIFY(LoopConfigParser::loadFromFile(loopFile("position_loop.json"), &position, nullptr));
    QCOMPARE(position.findNode("fbSource")->layoutRole, QStringLiteral("feedbackBusStack"));
    QCOMPARE(position.layoutHints.alignedHiddenOutputs.size(), 2);
    QCOMPARE(position.findNode("sumOutput")->inputSides, (QStringList{"top", "left"}));
}

void TestLoopDiagramModel::brokenFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("nodesKept");
    QTest::addColumn<int>("columnsKept");
    QTest::addColumn<int>("connectionsKept");
    QTest::addColumn<QString>("loopKind");
    // -1: the model is untouched.
    QTest::newRow("root array") << "root_array.json" << "json parse error: no error occurred" << -1 << -1 << -1
                                << "";
    QTest::newRow("truncated") << "truncated.json" << "json parse error: unterminated array" << -1 << -1 << -1
                               << "";
    QTest::newRow("no nodes") << "no_nodes.json" << "missing nodes section" << 0 << 0 << 0 << "speed";
    QTest::newRow("empty nodes") << "empty_nodes.json" << "missing nodes section" << 0 << 0 << 0 << "speed";
    QTest::newRow("nodes object") << "nodes_object.json" << "missing nodes section" << 0 << 0 << 0 << "speed";
    QTest::newRow("node without type") << "node_without_type.json" << "invalid loop node definition" << 1 << 0 << 0
                                       << "";
    QTest::newRow("node without id") << "node_without_id.json" << "invalid loop node definition" << 1 << 0 << 0
                                     << "";
    QTest::newRow("node not object") << "node_not_object.json" << "invalid loop node definition" << 1 << 0 << 0
                                     << "";
    QTest::newRow("no columns") << "no_columns.json" << "missing columns section" << 2 << 0 << 0 << "";
    QTest::newRow("column plain array") << "column_plain_array.json" << "column contains no nodes" << 2 << 1 << 0
                                        << "";
    QTest::newRow("column empty") << "column_empty.json" << "column contains no nodes" << 2 << 1 << 0 << "";
    QTest::newRow("connection without to")
        << "connection_without_to.json" << "invalid loop connection definition" << 2 << 2 << 1 << "";
    QTest::newRow("connection empty from")
        << "connection_empty_from.json" << "invalid loop connection definition" << 2 << 2 << 0 << "";
}

void TestLoopDiagramModel::brokenFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    QFETCH(int, nodesKept);
    QFETCH(int, columnsKept);
    QFETCH(int, connectionsKept);
    QFETCH(QString, loopKind);

    LoopDiagramModel model;
    model.loopKind = QStringLiteral("before");
    model.nodes.append(node("old1"));
    model.nodes.append(node("old2"));
    model.nodes.append(node("old3"));
    QString error;
    QVERIFY(!LoopConfigParser::loadFromFile(loopFile("errors/" + file), &model, &error));
    QCOMPARE(error, message);
    if (nodesKept < 0) {
        QCOMPARE(model.loopKind, QStringLiteral("before"));
        QCOMPARE(model.nodes.size(), 3);
        return;
    }
    QCOMPARE(model.loopKind, loopKind);
    QCOMPARE(model.nodes.size(), nodesKept);
    QCOMPARE(model.columns.size(), columnsKept);
    QCOMPARE(model.connections.size(), connectionsKept);
    QVERIFY(!model.findNode("old1"));
}

void TestLoopDiagramModel::nullModelAndUntouchedModel()
{
    QString error;
    QVERIFY(!LoopConfigParser::loadFromFile(loopFile("current_loop.json"), nullptr, &error));
    QCOMPARE(error, QStringLiteral("model is null"));
    error.clear();
    QVERIFY(!LoopConfigParser::loadFromJson(withSkeleton({}), nullptr, &error));
    QCOMPARE(error, QStringLiteral("model is null"));

    LoopDiagramModel model = parsed(withSkeleton(R"("loopKind": "kept")"));
    const QString missing = loopFile("does_not_exist.json");
    QVERIFY(!LoopConfigParser::loadFromFile(missing, &model, &error));
    QCOMPARE(error, QStringLiteral("cannot open config file: ") + missing);
    QCOMPARE(model.loopKind, QStringLiteral("kept"));
    // A null error text only suppresses the message.
    QVERIFY(!LoopConfigParser::loadFromFile(missing, &model, nullptr));
    QVERIFY(LoopConfigParser::loadFromJson(withSkeleton({}), &model, nullptr));
}

void TestLoopDiagramModel::oversizedFileIsRefused()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("big.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Valid JSON, padded with white space beyond the limit.
    QByteArray json = withSkeleton({});
    json += QByteArray(int(LoopConfigParser::kMaxFileSize) - json.size() + 1, ' ');
    QCOMPARE(file.write(json), qint64(json.size()));
    file.close();

    LoopDiagramModel model = parsed(withSkeleton(R"("loopKind": "kept")"));
    QString error;
    QVERIFY(!LoopConfigParser::loadFromFile(path, &model, &error));
    QCOMPARE(error, QStringLiteral("cannot open config file: ") + path);
    QCOMPARE(model.loopKind, QStringLiteral("kept"));
    QTRY_VERIFY_WITH_TIMEOUT(VelmoraTest::logText(m_logDir.path()).contains(QString::number(json.size()) + " bytes"),
                             5000);

    // One byte less is read.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    json.chop(1);
    file.write(json);
    file.close();
    QVERIFY(LoopConfigParser::loadFromFile(path, &model, &error));
}

void TestLoopDiagramModel::secondLoadReplacesEverything()
{
    LoopDiagramModel model;
    QVERIFY(LoopConfigParser::loadFromFile(loopFile("speed_loop.json"), &model, nullptr));
    QVERIFY(!model.visibilityRules.isEmpty());
    QVERIFY(LoopConfigParser::loadFromJson(withSkeleton({}), &model, nullptr));
    QVERIFY(model.loopKind.isEmpty());
    QCOMPARE(model.layout.sceneWidth, 780.0);
    QCOMPARE(model.style.nodeMinWidth, 200);
    QCOMPARE(model.nodes.size(), 2);
    QVERIFY(model.visibilityRules.isEmpty());
    QVERIFY(model.compactStacks.isEmpty());
    QVERIFY(model.alignments.isEmpty());
    QVERIFY(model.layoutHints.placeFeedbackLabel);
    QVERIFY(model.connections.isEmpty());
}

void TestLoopDiagramModel::integerKeys_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("nodeMinWidth");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("toPort");
    QTest::addColumn<int>("titleHeight");
    QTest::newRow("zero") << QByteArray("0") << 200 << 0 << 0 << 0;
    QTest::newRow("negative") << QByteArray("-5") << 200 << -5 << -5 << -5;
    QTest::newRow("whole") << QByteArray("150") << 150 << 150 << 150 << 150;
    QTest::newRow("written with a point") << QByteArray("2.0") << 2 << 2 << 2 << 2;
    QTest::newRow("fraction") << QByteArray("150.5") << 200 << 3 << -1 << 25;
    QTest::newRow("beyond int") << QByteArray("1e20") << 200 << 3 << -1 << 25;
    QTest::newRow("below int") << QByteArray("-1e20") << 200 << 3 << -1 << 25;
    QTest::newRow("string") << QByteArray("\"7\"") << 200 << 3 << -1 << 25;
}

void TestLoopDiagramModel::integerKeys()
{
    QFETCH(QByteArray, value);
    QFETCH(int, nodeMinWidth);
    QFETCH(int, decimals);
    QFETCH(int, toPort);
    QFETCH(int, titleHeight);
    const QByteArray json = R"({"style": {"nodeMinWidth": )" + value + R"(, "titleHeight": )" + value
        + R"(, "editHeight": )" + value + R"(}, "nodes": [{"id": "a", "type": "param", "decimals": )" + value
        + R"(}], "columns": [{"nodes": ["a"]}], "connections": [{"from": "a", "to": "a", "toPort": )" + value
        + "}]}";
    const LoopDiagramModel model = parsed(json);
    QCOMPARE(model.style.nodeMinWidth, nodeMinWidth);
    QCOMPARE(model.style.titleHeight, titleHeight);
    QCOMPARE(model.style.editHeight, titleHeight);
    QCOMPARE(model.nodes.first().decimals, decimals);
    QCOMPARE(model.connections.first().toPort, toPort);
}

void TestLoopDiagramModel::lenientValues()
{
    const LoopDiagramModel model = parsed(R"({"nodes": [
        {"id": "a", "type": "param", "title": "T", "options": ["x", 1, null], "readOnly": "true", "showSpinButtons": 0},
        {"id": "b", "type": "param", "title": "T", "label": "", "options": "x"},
        {"id": "c", "type": "param", "title": 5, "unit": ["A"], "minimum": "3"}],
        "columns": [{"nodes": ["a"]}], "connections": [{"from": "a", "to": "nowhere", "type": 3}]})");
    const LoopNodeDef& a = model.nodes.at(0);
    QCOMPARE(a.options, (QStringList{"x", "", ""}));
    QCOMPARE(a.readOnly, false);
    QCOMPARE(a.showSpinButtons, true);
    QCOMPARE(a.label, QStringLiteral("T"));
    QCOMPARE(a.editorType, QStringLiteral("lineedit"));
    QCOMPARE(a.showUnit, false);
    QVERIFY(a.unit.isEmpty());
    const LoopNodeDef& b = model.nodes.at(1);
    QVERIFY(b.options.isEmpty());
    QVERIFY(b.label.isEmpty());
    const LoopNodeDef& c = model.nodes.at(2);
    QVERIFY(c.title.isEmpty());
    QVERIFY(c.label.isEmpty());
    QVERIFY(c.unit.isEmpty());
    QCOMPARE(c.minimum, 0.0);
    QCOMPARE(model.connections.first().type, QStringLiteral("forward"));
}

void TestLoopDiagramModel::optionalSectionsDropMalformedEntries()
{
    const LoopDiagramModel model = parsed(withSkeleton(R"(
        "compactStacks": [["x"], ["x", "y"], {"nodes": ["a", "b"]}, "s", {"nodes": ["z"]}],
        "visibilityRules": [{"nodeId": "a", "watchBinding": "P1"}, {"nodeId": "b", "showWhen": ["1"]},
                            {"nodeId": "", "watchBinding": "P1"}, {"nodeId": "b", "watchBinding": "P2", "showWhen": ["1", 2]}],
        "alignments": [{"op": "repackCompactStacks"}, {"op": "alignSum"}, {"op": "RepackCompactStacks"},
                       {"target": "a"}, {"op": "alignBelow", "target": "a", "ref": "b"}, {"op": "shuffle", "target": "a"}],
        "feedbackBusStacks": [{"anchor": "a", "nodes": []}, {"nodes": ["b"]}, {"anchor": "a", "nodes": ["b"]}])"));
    QCOMPARE(model.compactStacks.size(), 2);
    QCOMPARE(model.compactStacks.at(0).nodes, (QStringList{"x", "y"}));
    QCOMPARE(model.compactStacks.at(1).nodes, (QStringList{"a", "b"}));

    QCOMPARE(model.visibilityRules.size(), 2);
    QVERIFY(model.visibilityRules.at(0).showWhen.isEmpty());
    QCOMPARE(model.visibilityRules.at(1).showWhen, (QStringList{"1", ""}));

    QCOMPARE(model.alignments.size(), 3);
    QCOMPARE(model.alignments.at(0).op, QStringLiteral("repackCompactStacks"));
    QCOMPARE(model.alignments.at(1).gap, 16.0);
    QCOMPARE(model.alignments.at(1).ref, QStringLiteral("b"));
    QCOMPARE(model.alignments.at(2).op, QStringLiteral("shuffle"));

    QCOMPARE(model.feedbackBusStacks.size(), 1);
}

void TestLoopDiagramModel::feedbackBusStackRoles()
{
    const LoopDiagramModel model = parsed(R"({"nodes": [
        {"id": "s", "type": "param", "layoutRole": "detachedSide"},
        {"id": "twin", "type": "param"}, {"id": "twin", "type": "param"}, {"id": "other", "type": "param"}],
        "columns": [{"nodes": ["s"]}],
        "feedbackBusStacks": [{"anchor": "x", "nodes": ["s", "twin", "missing"]}]})");
    QCOMPARE(model.nodes.at(0).layoutRole, QStringLiteral("detachedSide"));
    QCOMPARE(model.nodes.at(1).layoutRole, QStringLiteral("feedbackBusStack"));
    QCOMPARE(model.nodes.at(2).layoutRole, QStringLiteral("feedbackBusStack"));
    QVERIFY(model.nodes.at(3).layoutRole.isEmpty());
}

// A file under the size cap whose stacks name tens of thousands of nodes
// reads at once: ids are looked up, not searched for.
void TestLoopDiagramModel::feedbackBusStackOverManyNodes()
{
    constexpr int count = 20000;
    QByteArray nodes;
    QByteArray ids;
    for (int i = 0; i < count; ++i) {
        const QByteArray id = "\"n" + QByteArray::number(i) + "\"";
        nodes += (i ? "," : "") + QByteArray("{\"id\":") + id + ",\"type\":\"param\"}";
        ids += (i ? "," : "") + id;
    }
    const QByteArray json = "{\"nodes\":[" + nodes + "],\"columns\":[{\"nodes\":[\"n0\"]}],"
                            "\"feedbackBusStacks\":[{\"anchor\":\"n0\",\"nodes\":[" + ids + "]}]}";
    QVERIFY(json.size() < LoopConfigParser::kMaxFileSize);
    QElapsedTimer timer;
    timer.start();
    LoopDiagramModel model;
    QString error;
    QVERIFY2(LoopConfigParser::loadFromJson(json, &model, &error), qPrintable(error));
    // Generous for a loaded machine; a search per id takes minutes here.
    QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(model.nodes.size(), count);
    QCOMPARE(model.feedbackBusStacks.size(), 1);
    for (const LoopNodeDef& def : model.nodes)
        QCOMPARE(def.layoutRole, QStringLiteral("feedbackBusStack"));
}

void TestLoopDiagramModel::layoutHintsOnlyFromNonEmptyObject()
{
    for (const QByteArray& hints : {QByteArray(R"("layoutHints": {})"),
                                    QByteArray(R"("layoutHints": [{"feedbackBusGap": 5}])")}) {
        const LoopDiagramModel model = parsed(withSkeleton(hints));
        QCOMPARE(model.layoutHints.feedbackBusGap, 36.0);
        QVERIFY(model.layoutHints.placeFeedbackLabel);
    }
    const LoopDiagramModel model = parsed(withSkeleton(R"("layoutHints": {"feedbackOutputNode": "a",
        "placeFeedbackLabel": false, "feedbackBusGap": -12,
        "alignedHiddenOutputs": [{"from": "a", "to": "b"}, {"from": "a"}, {"to": "b", "from": ""}, 7]})"));
    QCOMPARE(model.layoutHints.feedbackOutputNode, QStringLiteral("a"));
    QVERIFY(!model.layoutHints.placeFeedbackLabel);
    QCOMPARE(model.layoutHints.feedbackBusGap, -12.0);
    QCOMPARE(model.layoutHints.alignedHiddenOutputs.size(), 1);
}

void TestLoopDiagramModel::hugeLengthsAreClamped()
{
    const LoopDiagramModel model = parsed(withSkeleton(R"("layout": {"sceneWidth": 1e308, "arrowSize": -1e300,
        "leftMargin": -40, "rowSpacing": 100000}, "style": {"nodeMinWidth": 2000000},
        "layoutHints": {"feedbackBusGap": 1e9})"));
    QCOMPARE(model.layout.sceneWidth, 100000.0);
    QCOMPARE(model.layout.arrowSize, -100000.0);
    QCOMPARE(model.layout.leftMargin, -40.0);
    QCOMPARE(model.layout.rowSpacing, 100000.0);
    QCOMPARE(model.style.nodeMinWidth, 100000);
    QCOMPARE(model.layoutHints.feedbackBusGap, 100000.0);
    QTRY_VERIFY_WITH_TIMEOUT(VelmoraTest::logText(m_logDir.path()).contains("\"sceneWidth\""), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(VelmoraTest::logText(m_logDir.path()).contains("\"nodeMinWidth\""), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(VelmoraTest::logText(m_logDir.path()).contains("\"feedbackBusGap\""), 5000);
    QVERIFY(!VelmoraTest::logText(m_logDir.path()).contains("\"leftMargin\""));
}

void TestLoopDiagramModel::lookups()
{
    LoopDiagramModel model;
    QVERIFY(!model.isValid());
    model.nodes.append(node("a"));
    QVERIFY(!model.isValid());
    model.columns.append(LoopColumnDef{{"a"}});
    QVERIFY(model.isValid());
    model.nodes.clear();
    QVERIFY(!model.isValid());

    LoopNodeDef first = node("dup");
    first.title = QStringLiteral("first");
    LoopNodeDef second = node("dup");
    second.title = QStringLiteral("second");
    model.nodes = {first, second};
    QCOMPARE(model.findNode("dup")->title, QStringLiteral("first"));
    QVERIFY(!model.findNode("Dup"));
    QVERIFY(!model.findNode(QString()));
    model.visibilityRules = {rule("dup", "P1", {"1"}), rule("dup", "P2", {"2"})};
    QCOMPARE(model.findVisibilityRule("dup")->watchBinding, QStringLiteral("P1"));
    QVERIFY(!model.findVisibilityRule("x"));
}

void TestLoopDiagramModel::slotComputation_data()
{
    QTest::addColumn<QStringList>("stack");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QList<LoopVisibilityRule>>("rules");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("slotsOfMembers");

    QTest::newRow("worked example") << QStringList{"M1", "M2", "M3", "M4"} << QStringList()
                                    << QList<LoopVisibilityRule>{rule("M2", "P", {"1"}), rule("M3", "P", {"2"}),
                                                                 rule("M4", "P", {"1", "2"})}
                                    << 3 << QList<int>{0, 1, 1, 2};
    QTest::newRow("P before Q whatever the order")
        << QStringList{"Q1", "Q2", "P1", "P2"} << QStringList()
        << QList<LoopVisibilityRule>{rule("Q1", "Q", {"1"}), rule("Q2", "Q", {"1"}), rule("P1", "P", {"1"}),
                                     rule("P2", "P", {"2"})}
        << 3 << QList<int>{1, 2, 0, 0};
    QTest::newRow("all hidden or unknown") << QStringList{"H1", "nowhere", "H2"} << QStringList{"H1", "H2"}
                                           << QList<LoopVisibilityRule>() << 0 << QList<int>{0, 0, 0};
    QTest::newRow("three fixed") << QStringList{"A", "B", "C"} << QStringList() << QList<LoopVisibilityRule>() << 3
                                 << QList<int>{0, 1, 2};
    QTest::newRow("empty showWhen is fixed")
        << QStringList{"A", "B"} << QStringList()
        << QList<LoopVisibilityRule>{rule("A", "P", {"1"}), rule("B", "P", {})} << 2 << QList<int>{1, 0};
    QTest::newRow("disjoint values share a slot")
        << QStringList{"A", "B"} << QStringList()
        << QList<LoopVisibilityRule>{rule("A", "P", {"1"}), rule("B", "P", {"2", "3"})} << 1 << QList<int>{0, 0};
    QTest::newRow("one common value")
        << QStringList{"A", "B"} << QStringList()
        << QList<LoopVisibilityRule>{rule("A", "P", {"1", "2"}), rule("B", "P", {"2"})} << 2 << QList<int>{0, 1};
    QTest::newRow("hidden member takes no slot")
        << QStringList{"A", "H", "B"} << QStringList{"H"} << QList<LoopVisibilityRule>() << 2
        << QList<int>{0, 0, 1};
    QTest::newRow("case-sensitive binding order")
        << QStringList{"a1", "B1"} << QStringList()
        << QList<LoopVisibilityRule>{rule("a1", "p", {"1"}), rule("B1", "P", {"1"})} << 2 << QList<int>{1, 0};
    QTest::newRow("named twice counts twice") << QStringList{"A", "A"} << QStringList() << QList<LoopVisibilityRule>()
                                              << 2 << QList<int>{0, 0};
}

void TestLoopDiagramModel::slotComputation()
{
    QFETCH(QStringList, stack);
    QFETCH(QStringList, hidden);
    QFETCH(QList<LoopVisibilityRule>, rules);
    QFETCH(int, count);
    QFETCH(QList<int>, slotsOfMembers);
    LoopDiagramModel model;
    for (const QString& id : stack) {
        if (id != QLatin1String("nowhere") && !model.findNode(id))
            model.nodes.append(node(id, hidden.contains(id)));
    }
    model.visibilityRules = rules;
    QCOMPARE(model.maxConcurrentVisibleCount(stack), count);
    for (int i = 0; i < stack.size(); ++i)
        QCOMPARE(model.layoutSlotIndex(stack.at(i), stack), slotsOfMembers.at(i));
    QCOMPARE(model.layoutSlotIndex("not a member", stack), 0);
}

void TestLoopDiagramModel::toDiagramNodeDef()
{
    LoopNodeDef sum;
    sum.id = QStringLiteral("sumError");
    sum.type = QStringLiteral("sum");
    sum.title = QStringLiteral("Error");
    sum.label = QStringLiteral("label");
    sum.value = QStringLiteral("1.5");
    sum.readOnly = true;
    sum.valueBinding = QStringLiteral("P1");
    sum.editorType = QStringLiteral("spinbox");
    sum.showUnit = true;
    sum.buttonText = QStringLiteral("Go");
    sum.options = QStringList{"a"};
    sum.minimum = -2;
    sum.maximum = 7;
    sum.step = 0.5;
    sum.decimals = 1;
    sum.showSpinButtons = false;
    const DiagramNodeDef def = ::toDiagramNodeDef(sum);
    QCOMPARE(def.id, sum.id);
    QCOMPARE(def.type, QStringLiteral("param"));
    QCOMPARE(def.title, sum.title);
    QVERIFY(def.label.isEmpty());
    QCOMPARE(def.value, sum.value);
    QCOMPARE(def.readOnly, true);
    QCOMPARE(def.valueBinding, sum.valueBinding);
    QCOMPARE(def.editorType, sum.editorType);
    QVERIFY(def.unit.isEmpty());
    QCOMPARE(def.showUnit, true);
    QCOMPARE(def.buttonText, sum.buttonText);
    QCOMPARE(def.options, sum.options);
    QCOMPARE(def.minimum, -2.0);
    QCOMPARE(def.maximum, 7.0);
    QCOMPARE(def.step, 0.5);
    QCOMPARE(def.decimals, 1);
    QCOMPARE(def.showSpinButtons, false);
}

void TestLoopDiagramModel::localizeLoopModel()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(VELMORA_DIAGRAM_QM)));
    QCoreApplication::installTranslator(&translator);
    LoopDiagramModel* none = nullptr;
    DiagramText::localizeModel(none);

    LoopDiagramModel model = parsed(R"({"nodes": [{"id": "a", "type": "param", "title": "Position loop gain",
        "unit": "Position loop gain", "value": "Position loop gain", "buttonText": "Position loop gain"}],
        "columns": [{"nodes": ["a"]}],
        "connections": [{"from": "a", "to": "a", "wireLabel": "Position loop gain"}, {"from": "a", "to": "a"}]})");
    DiagramText::localizeModel(&model);
    QCoreApplication::removeTranslator(&translator);
    const QString translated = QStringLiteral("位置环增益");
    const LoopNodeDef& a = model.nodes.first();
    QCOMPARE(a.title, translated);
    QCOMPARE(a.label, translated);
    QCOMPARE(a.buttonText, translated);
    QCOMPARE(a.unit, QStringLiteral("Position loop gain"));
    QCOMPARE(a.value, QStringLiteral("Position loop gain"));
    QCOMPARE(model.connections.at(0).wireLabel, translated);
    QVERIFY(model.connections.at(1).wireLabel.isEmpty());
}

QTEST_GUILESS_MAIN(TestLoopDiagramModel)
#include "tst_loopdiagrammodel.moc"
