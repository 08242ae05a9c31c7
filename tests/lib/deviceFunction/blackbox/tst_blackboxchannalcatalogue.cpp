#include "blackboxchannalcatalogue.h"
#include "blackboxtestsupport.h"

#include "apppaths.h"
#include "hardwareconfiguration.h"
#include "xlsxdocument.h"
#include "zelconfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace ZELStudio;

namespace {

using BlackboxTest::row;
using BlackboxTest::Sheet;
using BlackboxTest::workbookPath;
using BlackboxTest::writeWorkbook;

const QStringList& kHeader = BlackboxTest::header();

QList<quint16> paramNumbers(const BlackboxChannalCatalogue& catalogue)
{
    QList<quint16> numbers;
    for (const auto& group : catalogue.catalogue())
        for (const ChannalItemStruct& item : group.second)
            numbers << item.paramNo;
    return numbers;
}

} // namespace

class TestBlackboxChannalCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void sheetsBecomeOneGroupWithAxisNumbers();
    void emptyCellEndsSheet();
    void sortKeyChosenByFirstChannel_data();
    void sortKeyChosenByFirstChannel();
    void descriptionAndUnit_data();
    void descriptionAndUnit();
    void unsafeOrMissingNamesLoadNothing_data();
    void unsafeOrMissingNamesLoadNothing();
    void onlyFreeSheetGivesNothing();
};

void TestBlackboxChannalCatalogue::initTestCase()
{
    QDir(AppPaths::userDataFile(QStringLiteral("parameter"))).removeRecursively();
    QDir().mkpath(AppPaths::userDataFile(QStringLiteral("parameter/SERVO")));
    QFile ini(AppPaths::userDataFile(QStringLiteral("parameter/SERVO/parameterUnit.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[unit]\n3=rpm\n");
}

void TestBlackboxChannalCatalogue::init()
{
    QVERIFY(ZELConfig::setConfigData(QStringLiteral("Language/ProgramLanguageId"), QStringLiteral("0")));
}

void TestBlackboxChannalCatalogue::sheetsBecomeOneGroupWithAxisNumbers()
{
    QVERIFY(writeWorkbook(workbookPath(QStringLiteral("SERVO"), QStringLiteral("M1")), kHeader,
                          {{QStringLiteral("COMMON"), {row(40), row(2)}},
                           {QStringLiteral("Axis1"), {row(11)}},
                           {QStringLiteral("AxisX"), {row(12)}},
                           {QStringLiteral("Axis2"), {row(21, QStringLiteral("3"), QStringLiteral("INT32"))}}}));
    auto description = std::make_shared<HardwareConfiguration>();
    description->deviceCategory = QStringLiteral("SERVO");
    description->device.info.name = QStringLiteral("M1");
    BlackboxChannalCatalogue catalogue;
    catalogue.initChannalInfo(description);

    QCOMPARE(catalogue.catalogue().size(), size_t(1));
    QCOMPARE(catalogue.catalogue().front().first, QStringLiteral("COMMON"));
    QCOMPARE(paramNumbers(catalogue), (QList<quint16>{2, 11, 12, 21, 40}));
    const struct { quint16 axis; quint16 paramNo; const char* group; } expected[] = {
        {0, 40, "COMMON"}, {0, 2, "COMMON"}, {1, 11, "Axis1"}, {1, 12, "AxisX"}, {2, 21, "Axis2"}};
    for (const auto& e : expected) {
        const ChannalItemStruct* item = catalogue.findChannal(e.axis, e.paramNo);
        QVERIFY2(item, qPrintable(QStringLiteral("axis %1 param %2").arg(e.axis).arg(e.paramNo)));
        QCOMPARE(item->group, QString::fromLatin1(e.group));
    }
    QVERIFY(!catalogue.findChannal(0, 21));
    const ChannalItemStruct* wide = catalogue.findChannal(2, 21);
    QCOMPARE(wide->dataType, QStringLiteral("INT32"));
    QCOMPARE(int(wide->byteSize), 4);
    QCOMPARE(int(catalogue.findChannal(0, 2)->byteSize), 2);
}

void TestBlackboxChannalCatalogue::emptyCellEndsSheet()
{
    QList<QStringList> rows;
    for (int r = 4; r <= 12; ++r)
        rows << row(r);
    rows[10 - 4][3] = QString(); // row 10 lacks its unit
    QVERIFY(writeWorkbook(workbookPath(QStringLiteral("SERVO"), QStringLiteral("Gap")), kHeader,
                          {{QStringLiteral("COMMON"), rows}, {QStringLiteral("Axis1"), {row(100)}}}));
    BlackboxChannalCatalogue catalogue;
    catalogue.initChannalInfo(QStringLiteral("SERVO"), QStringLiteral("Gap"));
    QCOMPARE(paramNumbers(catalogue), (QList<quint16>{4, 5, 6, 7, 8, 9, 100}));
}

void TestBlackboxChannalCatalogue::sortKeyChosenByFirstChannel_data()
{
    QTest::addColumn<QList<int>>("sortIndexes"); // for parameter numbers 10, 30, 20 in sheet order
    QTest::addColumn<QList<quint16>>("order");
    QTest::newRow("first has an index: by index, -1 first") << QList<int>{5, -1, 1} << QList<quint16>{30, 20, 10};
    QTest::newRow("first has none: by number") << QList<int>{-1, 1, 5} << QList<quint16>{10, 20, 30};
}

void TestBlackboxChannalCatalogue::sortKeyChosenByFirstChannel()
{
    QFETCH(QList<int>, sortIndexes);
    QFETCH(QList<quint16>, order);
    QStringList header = kHeader;
    header << QStringLiteral("SortIndex");
    const int numbers[] = {10, 30, 20};
    QList<QStringList> rows;
    for (int i = 0; i < 3; ++i)
        rows << (row(numbers[i]) << QString::number(sortIndexes.at(i)));
    QVERIFY(writeWorkbook(workbookPath(QStringLiteral("SERVO"), QStringLiteral("Sorted")), header,
                          {{QStringLiteral("COMMON"), rows}}));
    BlackboxChannalCatalogue catalogue;
    catalogue.initChannalInfo(QStringLiteral("SERVO"), QStringLiteral("Sorted"));
    QCOMPARE(paramNumbers(catalogue), order);
}

void TestBlackboxChannalCatalogue::descriptionAndUnit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("unitCell");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("unit");
    QTest::newRow("english, unit key") << "0" << "3" << "Channel 7" << "rpm";
    QTest::newRow("chinese, unit key") << "1" << "3" << "通道7" << "rpm";
    QTest::newRow("english, no key") << "0" << "mm/s" << "Channel 7" << "mm/s";
}

void TestBlackboxChannalCatalogue::descriptionAndUnit()
{
    QFETCH(QString, language);
    QFETCH(QString, unitCell);
    QFETCH(QString, description);
    QFETCH(QString, unit);
    QVERIFY(ZELConfig::setConfigData(QStringLiteral("Language/ProgramLanguageId"), language));
    QVERIFY(writeWorkbook(workbookPath(QStringLiteral("SERVO"), QStringLiteral("Lang")), kHeader,
                          {{QStringLiteral("COMMON"), {row(7, unitCell)}}}));
    BlackboxChannalCatalogue catalogue;
    catalogue.initChannalInfo(QStringLiteral("SERVO"), QStringLiteral("Lang"));
    const ChannalItemStruct* item = catalogue.findChannal(0, 7);
    QVERIFY(item);
    QCOMPARE(item->description, description);
    QCOMPARE(item->unit, unit);
}

void TestBlackboxChannalCatalogue::unsafeOrMissingNamesLoadNothing_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("model");
    QTest::newRow("model with slash") << "SERVO" << "../SERVO/M1";
    QTest::newRow("model with backslash") << "SERVO" << "M1\\x";
    QTest::newRow("family dot-dot") << ".." << "M1";
    QTest::newRow("family dot") << "." << "M1";
    QTest::newRow("case differs") << "servo" << "m1";
    QTest::newRow("no description") << "" << "";
}

void TestBlackboxChannalCatalogue::unsafeOrMissingNamesLoadNothing()
{
    QFETCH(QString, family);
    QFETCH(QString, model);
    QVERIFY(writeWorkbook(workbookPath(QStringLiteral("SERVO"), QStringLiteral("M1")), kHeader,
                          {{QStringLiteral("COMMON"), {row(1)}}}));
    BlackboxChannalCatalogue catalogue;
    catalogue.initChannalInfo(family, model);
    QVERIFY(catalogue.catalogue().empty());
    catalogue.initChannalInfo(std::shared_ptr<HardwareConfiguration>());
    QVERIFY(catalogue.catalogue().empty());
}

void TestBlackboxChannalCatalogue::onlyFreeSheetGivesNothing()
{
    const QString path = workbookPath(QStringLiteral("SERVO"), QStringLiteral("Bare"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QXlsx::Document document;
    document.addSheet(QStringLiteral("COMMON"));
    for (int c = 0; c < kHeader.size(); ++c)
        document.write(3, c + 1, kHeader.at(c));
    const QStringList data = row(5);
    for (int c = 0; c < data.size(); ++c)
        document.write(4, c + 1, data.at(c));
    QVERIFY(document.saveAs(path));
    BlackboxChannalCatalogue catalogue;
    catalogue.initChannalInfo(QStringLiteral("SERVO"), QStringLiteral("Bare"));
    QVERIFY(catalogue.catalogue().empty());
}

QTEST_GUILESS_MAIN(TestBlackboxChannalCatalogue)
#include "tst_blackboxchannalcatalogue.moc"
