// The limit diagram file reader, the model's queries and text localisation.

#include "diagramconfigparser.h"
#include "diagrammodel.h"
#include "diagramtext.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

namespace {

QString dataFile(const QString& name)
{
    return QStringLiteral(VELMORA_TEST_DATA_DIR "/") + name;
}

} // namespace

class TestDiagramModel : public QObject
{
    Q_OBJECT
private slots:
    void goodFileLoads();
    void errorsInOrder_data();
    void errorsInOrder();
    void nullModelAndMissingFile();
    void invalidJsonLeavesModelUntouched();
    void defaultsAndWrongTypes();
    void integerKeysOutsideIntRangeAreMissing();
    void hugeLayoutLengthsAreClamped();
    void fromAsStringOrNumber();
    void findNodeAndLocalize();
};

void TestDiagramModel::goodFileLoads()
{
    DiagramModel model;
    QString error = QStringLiteral("untouched");
    QVERIFY(DiagramConfigParser::loadFromFile(dataFile("current_limit_tree.json"), &model, &error));
    QCOMPARE(error, QStringLiteral("untouched"));
    QVERIFY(model.isValid());
    QCOMPARE(model.templateName, QStringLiteral("limitTree"));
    QCOMPARE(model.nodes.size(), 4);
    QCOMPARE(model.layers.size(), 2);
    QCOMPARE(model.edges.size(), 1);
    QCOMPARE(model.edges.first().from, (QStringList{"drive", "motor", "user"}));
    QCOMPARE(model.edges.first().type, QStringLiteral("converge"));
    QCOMPARE(model.layers.at(1).placement, QStringLiteral("center"));
    QCOMPARE(model.layers.at(0).placement, QStringLiteral("spread"));
    QCOMPARE(model.layers.at(1).placements.first().between, (QStringList{"drive", "user"}));
    // Style: strings and integers taken, wrong types keep their defaults.
    QCOMPARE(model.nodeBorderColor, QStringLiteral("#112233"));
    QCOMPARE(model.titleHeight, 30);
    QCOMPARE(model.editHeight, 25);
    QCOMPARE(model.connectorColor, QStringLiteral("#8C8C8C"));

    const DiagramNodeDef& motor = model.nodes.at(1);
    QCOMPARE(motor.decimals, 3);            // 2.5 is not integral
    QCOMPARE(motor.minimum, 0.0);           // a string is no number
    QCOMPARE(motor.options, (QStringList{"a", "", "b"}));
    QCOMPARE(motor.label, QStringLiteral("Min"));
    QCOMPARE(model.nodes.at(0).decimals, 2);
    QVERIFY(model.nodes.at(0).readOnly);
    QVERIFY(!model.nodes.at(2).readOnly);   // the number 1 is no boolean
    QCOMPARE(model.nodes.at(2).step, 0.5);
    QCOMPARE(model.nodes.at(2).editorType, QStringLiteral("spinbox"));
}

void TestDiagramModel::errorsInOrder_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("parse") << "parse_error.json" << "Json parse error: ";
    QTest::newRow("array") << "top_array.json" << "Json parse error: no error occurred";
    QTest::newRow("layout") << "missing_layout.json" << "Missing layout section";
    QTest::newRow("nodes") << "missing_nodes.json" << "Missing nodes section";
    QTest::newRow("node") << "invalid_node.json" << "Invalid node definition";
    QTest::newRow("layers") << "missing_layers.json" << "Missing layers section";
    QTest::newRow("layer") << "empty_layer.json" << "Layer contains no nodes";
    QTest::newRow("edges") << "missing_edges.json" << "Missing edges section";
    QTest::newRow("edge") << "invalid_edge.json" << "Invalid edge definition";
}

void TestDiagramModel::errorsInOrder()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    DiagramModel model;
    QString error;
    QVERIFY(!DiagramConfigParser::loadFromFile(dataFile("errors/" + file), &model, &error));
    QVERIFY2(error.startsWith(message), qPrintable(error));
    if (file == QLatin1String("parse_error.json"))
        QVERIFY(error.size() > message.size());
    // A null error pointer only drops the message.
    QVERIFY(!DiagramConfigParser::loadFromFile(dataFile("errors/" + file), &model, nullptr));
}

void TestDiagramModel::nullModelAndMissingFile()
{
    QString error;
    QVERIFY(!DiagramConfigParser::loadFromFile(dataFile("current_limit_tree.json"), nullptr, &error));
    QCOMPARE(error, QStringLiteral("Model is null"));
    QVERIFY(!DiagramConfigParser::loadFromJson("{}", nullptr, &error));
    QCOMPARE(error, QStringLiteral("Model is null"));
    DiagramModel model;
    const QString missing = dataFile("no_such_file.json");
    QVERIFY(!DiagramConfigParser::loadFromFile(missing, &model, &error));
    QCOMPARE(error, QStringLiteral("File open failed: ") + missing);
}

void TestDiagramModel::invalidJsonLeavesModelUntouched()
{
    DiagramModel model;
    QVERIFY(DiagramConfigParser::loadFromFile(dataFile("current_limit_tree.json"), &model, nullptr));
    QVERIFY(!DiagramConfigParser::loadFromJson("{ not json", &model, nullptr));
    QCOMPARE(model.nodes.size(), 4);
    QVERIFY(!DiagramConfigParser::loadFromJson("[]", &model, nullptr));
    QCOMPARE(model.nodes.size(), 4);
    // A valid document that fails later resets the model and keeps what came before.
    QVERIFY(!DiagramConfigParser::loadFromFile(dataFile("errors/invalid_node.json"), &model, nullptr));
    QCOMPARE(model.nodes.size(), 1);
    QVERIFY(model.layers.isEmpty());
    QCOMPARE(model.templateName, QString());
}

void TestDiagramModel::defaultsAndWrongTypes()
{
    const QByteArray json = R"({"layout": {"template": ""},
        "nodes": [{"id": "a", "type": "param"}], "layers": [{"nodes": ["a"]}],
        "edges": [{"from": ["a"], "to": "a"}]})";
    DiagramModel model;
    model.sceneWidth = 1;
    QVERIFY(DiagramConfigParser::loadFromJson(json, &model, nullptr));
    QCOMPARE(model.sceneWidth, 900.0);
    QCOMPARE(model.topMargin, 20.0);
    QCOMPARE(model.sideMargin, 20.0);
    QCOMPARE(model.verticalLineLength, 18.0);
    QCOMPARE(model.verticalStubLength, 12.0);
    QCOMPARE(model.arrowSize, 8.0);
    QCOMPARE(model.horizontalSpacing, 40.0);
    QCOMPARE(model.nodeBorderColor, QStringLiteral("#008080"));
    QCOMPARE(model.titleHeight, 25);
    QCOMPARE(model.editHeight, 25);
    QCOMPARE(model.connectorColor, QStringLiteral("#8C8C8C"));
    const DiagramNodeDef& node = model.nodes.first();
    QCOMPARE(node.editorType, QStringLiteral("lineedit"));
    QCOMPARE(node.unit, QStringLiteral("A"));
    QVERIFY(node.showUnit && node.showSpinButtons && !node.readOnly);
    QCOMPARE(node.maximum, 100.0);
    QCOMPARE(node.step, 0.001);
    QCOMPARE(node.decimals, 3);
    QCOMPARE(model.edges.first().type, QStringLiteral("vertical"));
    // A default record has an empty label; the reader supplies "Min".
    QCOMPARE(DiagramNodeDef().label, QString());
    QCOMPARE(node.label, QStringLiteral("Min"));
}

void TestDiagramModel::integerKeysOutsideIntRangeAreMissing()
{
    const QByteArray json = R"({"layout": {"sceneWidth": 900}, "style": {"titleHeight": -3e10, "editHeight": 40},
        "nodes": [{"id": "a", "type": "param", "decimals": 1e20}, {"id": "b", "type": "param", "decimals": 4}],
        "layers": [{"nodes": ["a"]}], "edges": [{"from": "a", "to": "a"}]})";
    DiagramModel model;
    QVERIFY(DiagramConfigParser::loadFromJson(json, &model, nullptr));
    QCOMPARE(model.titleHeight, 25);
    QCOMPARE(model.editHeight, 40);
    QCOMPARE(model.nodes.at(0).decimals, 3);
    QCOMPARE(model.nodes.at(1).decimals, 4);
}

void TestDiagramModel::hugeLayoutLengthsAreClamped()
{
    const QByteArray json = R"({"layout": {"sceneWidth": 1e300, "arrowSize": -1e300, "sideMargin": -5},
        "nodes": [{"id": "a", "type": "param"}], "layers": [{"nodes": ["a"]}], "edges": [{"from": "a", "to": "a"}]})";
    DiagramModel model;
    QVERIFY(DiagramConfigParser::loadFromJson(json, &model, nullptr));
    QCOMPARE(model.sceneWidth, DiagramConfigParser::kMaxLayoutLength);
    QCOMPARE(model.arrowSize, -DiagramConfigParser::kMaxLayoutLength);
    QCOMPARE(model.sideMargin, -5.0);
}

void TestDiagramModel::fromAsStringOrNumber()
{
    auto load = [](const QByteArray& edge, DiagramModel* model, QString* error) {
        const QByteArray json = R"({"layout": {"sceneWidth": 900}, "nodes": [{"id": "a", "type": "param"}],
            "layers": [{"nodes": ["a"]}], "edges": [)" + edge + "]}";
        return DiagramConfigParser::loadFromJson(json, model, error);
    };
    DiagramModel model;
    QString error;
    QVERIFY(load(R"({"from": "a", "to": "a"})", &model, &error));
    QCOMPARE(model.edges.first().from, QStringList{"a"});
    QVERIFY(load(R"({"from": [""], "to": "a"})", &model, &error));
    QCOMPARE(model.edges.first().from, QStringList{""});
    QVERIFY(!load(R"({"from": 7, "to": "a"})", &model, &error));
    QCOMPARE(error, QStringLiteral("Invalid edge definition"));
    error.clear();
    QVERIFY(!load(R"({"from": "", "to": "a"})", &model, &error));
    QCOMPARE(error, QStringLiteral("Invalid edge definition"));
    error.clear();
    QVERIFY(!load(R"({"from": "a"})", &model, &error));
    QCOMPARE(error, QStringLiteral("Invalid edge definition"));
}

void TestDiagramModel::findNodeAndLocalize()
{
    DiagramModel model;
    QVERIFY(DiagramConfigParser::loadFromFile(dataFile("current_limit_tree.json"), &model, nullptr));
    DiagramNodeDef twin = model.nodes.first();
    twin.title = QStringLiteral("second");
    model.nodes.append(twin);
    QCOMPARE(model.findNode("drive"), &model.nodes.first());
    QCOMPARE(model.findNode("DRIVE"), nullptr);

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(VELMORA_DIAGRAM_QM)));
    QCoreApplication::installTranslator(&translator);
    model.nodes[0].buttonText = QStringLiteral("Min");
    model.nodes[0].label.clear();
    DiagramModel copy = model;
    DiagramText::localizeModel(&copy);
    DiagramText::localizeModel(static_cast<DiagramModel*>(nullptr));
    QCOMPARE(copy.nodes.at(1).title, QStringLiteral("电机峰值电流"));
    QCOMPARE(copy.nodes.at(0).title, QStringLiteral("Drive peak current")); // no translation
    QCOMPARE(copy.nodes.at(0).buttonText, QStringLiteral("最小"));
    QCOMPARE(copy.nodes.at(0).label, QString());
    QCOMPARE(copy.nodes.at(3).label, QStringLiteral("最小"));
    QCOMPARE(copy.nodes.at(1).unit, QStringLiteral("A"));
    QCOMPARE(DiagramText::translate(QString()), QString());
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(DiagramText::translate(QStringLiteral("Min")), QStringLiteral("Min"));
}

QTEST_GUILESS_MAIN(TestDiagramModel)
#include "tst_diagrammodel.moc"
