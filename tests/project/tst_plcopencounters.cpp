// Network comment and title ids are numbered by process-wide counters, so
// this test runs in a process of its own and checks the very first ids.

#include "plcopen_fixtures.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace ZELStudio;
using namespace PlcopenFixtures;

class TestPlcopenCounters : public QObject
{
    Q_OBJECT

private slots:
    void firstIdsAndContinuation();
};

void TestPlcopenCounters::firstIdsAndContinuation()
{
    auto info = std::make_shared<CustomImportExportInfo>();
    auto ladder = pou(QStringLiteral("FB_Ladder"), FunctionBlockPou, LdLanguage);
    auto first = ladderNetwork(1, QStringLiteral("line one\r\nline two"));
    first->title.text = QStringLiteral("title\r\nsecond");
    ladder->ldBody.addParagraph(first);
    ladder->ldBody.addParagraph(ladderNetwork(10, QStringLiteral("second")));
    // A coil fed by a block without output pins names no pin.
    auto bare = std::make_shared<BlockElement>();
    bare->localId = 20;
    bare->typeName = QStringLiteral("NOTHING");
    first->addElement(20, bare);
    auto coil = std::make_shared<CoilElement>();
    coil->localId = 21;
    coil->variable = QStringLiteral("other");
    coil->refLocalIds = {1, 20};
    first->addElement(21, coil);
    info->addPou(ladder);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.export"));
    XmlParser parser;
    QVERIFY(parser.save(path, info));
    QCOMPARE(xmllintProblem(path), QString());

    const QDomDocument doc = readDocument(path);
    const QDomNodeList comments = doc.elementsByTagName(QStringLiteral("comment"));
    const QDomNodeList titles = doc.elementsByTagName(QStringLiteral("vendorElement"));
    QCOMPARE(comments.size(), 2);
    QCOMPARE(titles.size(), 2);
    QCOMPARE(comments.item(0).toElement().attribute(QStringLiteral("localId")), QStringLiteral("100000001"));
    QCOMPARE(comments.item(1).toElement().attribute(QStringLiteral("localId")), QStringLiteral("100000002"));
    QCOMPARE(titles.item(0).toElement().attribute(QStringLiteral("localId")), QStringLiteral("200000001"));
    QCOMPARE(titles.item(1).toElement().attribute(QStringLiteral("localId")), QStringLiteral("200000002"));

    // CR LF became LF in the file and in the model.
    QCOMPARE(comments.item(0).toElement().text(), QStringLiteral("line one\nline two"));
    QCOMPARE(first->comment.text, QStringLiteral("line one\nline two"));
    QCOMPARE(first->title.text, QStringLiteral("title\nsecond"));
    QVERIFY(!readText(path).contains(QLatin1Char('\r')));

    // Coil connections: from a block, its first output pin; from a contact
    // or a block without outputs, none. Contact connections never carry one.
    QStringList coilPins;
    const QDomNodeList coils = doc.elementsByTagName(QStringLiteral("coil"));
    for (int c = 0; c < coils.size(); ++c) {
        const QDomNodeList connections = coils.item(c).toElement().elementsByTagName(QStringLiteral("connection"));
        for (int i = 0; i < connections.size(); ++i) {
            const QDomElement connection = connections.item(i).toElement();
            coilPins << connection.attribute(QStringLiteral("refLocalId")) + QLatin1Char('=')
                    + connection.attribute(QStringLiteral("formalParameter"), QStringLiteral("-"));
        }
    }
    QCOMPARE(
        coilPins,
        QStringList({QStringLiteral("2=Q"), QStringLiteral("1=-"), QStringLiteral("20=-"), QStringLiteral("11=Q")}));
    const QDomNodeList contacts = doc.elementsByTagName(QStringLiteral("contact"));
    QVERIFY(!contacts.item(0)
                 .toElement()
                 .elementsByTagName(QStringLiteral("connection"))
                 .item(0)
                 .toElement()
                 .hasAttribute(QStringLiteral("formalParameter")));

    // A second export in the same run continues the numbering.
    QVERIFY(parser.save(dir.filePath(QStringLiteral("b.export")), info));
    const QDomDocument again = readDocument(dir.filePath(QStringLiteral("b.export")));
    QCOMPARE(again.elementsByTagName(QStringLiteral("vendorElement"))
                 .item(0)
                 .toElement()
                 .attribute(QStringLiteral("localId")),
             QStringLiteral("200000003"));
    QCOMPARE(
        again.elementsByTagName(QStringLiteral("comment")).item(0).toElement().attribute(QStringLiteral("localId")),
        QStringLiteral("100000003"));
    QCOMPARE(XmlParser::nextTitleId(), 200000005ULL);
}

QTEST_GUILESS_MAIN(TestPlcopenCounters)
#include "tst_plcopencounters.moc"
