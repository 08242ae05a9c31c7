// The function tree grouping file.

#include "devicefunctiontreemanager.h"
#include "zelconfig.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace ZELStudio;

namespace {

QByteArray treeFile(const QByteArray& enable, const QByteArray& groups, const QByteArray& bindings,
                    const QByteArray& strings = QByteArray())
{
    return "<Tree><EnableGroup>" + enable + "</EnableGroup><Strings>" + strings + "</Strings><Groups>" + groups
        + "</Groups><ModuleBindings>" + bindings + "</ModuleBindings></Tree>";
}

QString write(QTemporaryDir& dir, const QByteArray& text)
{
    static int counter = 0;
    const QString path = dir.filePath(QStringLiteral("tree%1.xml").arg(++counter));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QString();
    return path;
}

const QByteArray kChain = "<Group id=\" g1 \"><Group id=\"g2\"><Group id=\"g3\"/></Group></Group><Group id=\"g4\"/>";

} // namespace

class TestFunctionTreeGrouping : public QObject
{
    Q_OBJECT
private slots:
    void withoutTheFile();
    void enableText_data();
    void enableText();
    void chainOfGroups();
    void badEntriesAreSkipped();
    void deepChainKeepsTheInnermostSixteen();
    void nestingBeyondTheBoundIsRefused();
    void titlesFallBackAcrossLanguages();
};

void TestFunctionTreeGrouping::withoutTheFile()
{
    DeviceFunctionTreeManager manager;
    QVERIFY(!manager.isGroupingEnabled());
    QVERIFY(manager.groupPathOfModule(QStringLiteral("60030")).isEmpty());
    QCOMPARE(manager.groupTitle(QStringLiteral("motion")), QStringLiteral("motion"));
    QCOMPARE(manager.groupOrderIndex(QStringLiteral("motion")), std::numeric_limits<int>::max());
    QCOMPARE(manager.groupTitle(QString()), QString());
    QVERIFY(manager.topLevelGroupIdsInOrder().isEmpty());

    QTemporaryDir dir;
    QVERIFY(!manager.loadFromFile(dir.filePath(QStringLiteral("missing.xml"))));
    QVERIFY(!manager.loadFromFile(write(dir, "<Tree><EnableGroup>true</EnableGroup>")));
    QVERIFY(!manager.isGroupingEnabled());
}

void TestFunctionTreeGrouping::enableText_data()
{
    QTest::addColumn<QByteArray>("enable");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("TRUE with blanks") << QByteArray(" TRUE ") << true;
    QTest::newRow("true") << QByteArray("true") << true;
    QTest::newRow("1") << QByteArray("1") << false;
    QTest::newRow("yes") << QByteArray("yes") << false;
}

void TestFunctionTreeGrouping::enableText()
{
    QFETCH(QByteArray, enable);
    QFETCH(bool, enabled);
    QTemporaryDir dir;
    DeviceFunctionTreeManager manager;
    QCOMPARE(manager.loadFromFile(write(dir, treeFile(enable, kChain, "<Module type=\"60030\" group=\"g3\"/>"))),
             enabled);
    QCOMPARE(manager.isGroupingEnabled(), enabled);
    QCOMPARE(manager.groupPathOfModule(QStringLiteral("60030")).size(), enabled ? 3 : 0);

    // An empty Groups section never enables grouping.
    QVERIFY(manager.loadFromFile(write(dir, treeFile(enable, "", ""))) == enabled);
    QVERIFY(!manager.isGroupingEnabled());
}

void TestFunctionTreeGrouping::chainOfGroups()
{
    QTemporaryDir dir;
    DeviceFunctionTreeManager manager;
    QVERIFY(manager.loadFromFile(write(dir, treeFile("true", kChain, "<Module type=\" 60030 \" group=\"g3\"/>"))));
    QCOMPARE(manager.groupPathOfModule(QStringLiteral("60030")), (QStringList{"g1", "g2", "g3"}));
    QCOMPARE(manager.groupIdOfModule(QStringLiteral("60030")), QStringLiteral("g3"));
    QCOMPARE(manager.groupIdOfModule(QStringLiteral(" 60030")), QString());
    QCOMPARE(manager.groupOrderIndex(QStringLiteral("g1")), 0);
    QCOMPARE(manager.groupOrderIndex(QStringLiteral("g2")), 1);
    QCOMPARE(manager.groupOrderIndex(QStringLiteral("g3")), 2);
    QCOMPARE(manager.groupOrderIndex(QStringLiteral("g4")), 3);
    QCOMPARE(manager.topLevelGroupIdsInOrder(), (QStringList{"g1", "g4"}));
}

void TestFunctionTreeGrouping::badEntriesAreSkipped()
{
    QTemporaryDir dir;
    DeviceFunctionTreeManager manager;
    const QByteArray groups = "<Group><Group id=\"hidden\"/></Group><Group id=\"a\"/><Group id=\"b\"/>";
    const QByteArray bindings = "<Module type=\"60026\" group=\"undeclared\"/><Module type=\"60028\" group=\"a\"/>"
                                "<Module type=\"60028\" group=\"b\"/><Module type=\"\" group=\"a\"/>";
    QVERIFY(manager.loadFromFile(write(dir, treeFile("true", groups, bindings))));
    QCOMPARE(manager.groupOrderIndex(QStringLiteral("a")), 0);
    QCOMPARE(manager.groupOrderIndex(QStringLiteral("hidden")), std::numeric_limits<int>::max());
    QVERIFY(manager.groupPathOfModule(QStringLiteral("60026")).isEmpty());
    QCOMPARE(manager.groupPathOfModule(QStringLiteral("60028")), QStringList{"b"});
}

void TestFunctionTreeGrouping::deepChainKeepsTheInnermostSixteen()
{
    QByteArray groups;
    for (int i = 1; i <= 20; ++i)
        groups += "<Group id=\"n" + QByteArray::number(i) + "\">";
    for (int i = 1; i <= 20; ++i)
        groups += "</Group>";
    QTemporaryDir dir;
    DeviceFunctionTreeManager manager;
    QVERIFY(manager.loadFromFile(write(dir, treeFile("true", groups, "<Module type=\"60033\" group=\"n20\"/>"))));
    QStringList expected;
    for (int i = 5; i <= 20; ++i)
        expected << QStringLiteral("n%1").arg(i);
    QCOMPARE(manager.groupPathOfModule(QStringLiteral("60033")), expected);
}

// Groups are read recursively: a file nested deeper than any real one is
// refused whole, while the same chain one level less deep still loads.
void TestFunctionTreeGrouping::nestingBeyondTheBoundIsRefused()
{
    const auto nested = [](int groups) {
        QByteArray text;
        for (int i = 1; i <= groups; ++i)
            text += "<Group id=\"n" + QByteArray::number(i) + "\">";
        for (int i = 1; i <= groups; ++i)
            text += "</Group>";
        return text;
    };
    QTemporaryDir dir;
    DeviceFunctionTreeManager accepted;
    // <Tree><Groups> take two levels.
    QVERIFY(accepted.loadFromFile(write(dir, treeFile("true", nested(250), "<Module type=\"1\" group=\"n250\"/>"))));
    QCOMPARE(accepted.groupPathOfModule(QStringLiteral("1")).size(), 16);
    DeviceFunctionTreeManager refused;
    QVERIFY(!refused.loadFromFile(write(dir, treeFile("true", nested(1000), "<Module type=\"1\" group=\"n9\"/>"))));
    QVERIFY(!refused.isGroupingEnabled());
    QVERIFY(refused.groupPathOfModule(QStringLiteral("1")).isEmpty());
}

void TestFunctionTreeGrouping::titlesFallBackAcrossLanguages()
{
    const int language = ZELConfig::getLanguageType();
    QTemporaryDir dir;
    DeviceFunctionTreeManager manager;
    const QByteArray strings = "<Language lang=\"zh-chs\"><String identifier=\"g1\">\xE8\xBF\x90\xE5\x8A\xA8</String>"
                               "</Language><Language lang=\" en \"><String identifier=\" g4 \"> Tuning </String>"
                               "<String identifier=\"\">lost</String></Language>";
    QVERIFY(manager.loadFromFile(write(dir, treeFile("true", kChain, "", strings))));
    if (language == 0)
        QCOMPARE(manager.currentLanguageKey(), QStringLiteral("en"));
    QCOMPARE(manager.groupTitle(QStringLiteral("g1")), QString::fromUtf8("\xE8\xBF\x90\xE5\x8A\xA8"));
    QCOMPARE(manager.groupTitle(QStringLiteral("g4")), QStringLiteral(" Tuning "));
    QCOMPARE(manager.groupTitle(QStringLiteral("g2")), QStringLiteral("g2"));
}

QTEST_MAIN(TestFunctionTreeGrouping)
#include "tst_functiontreegrouping.moc"
