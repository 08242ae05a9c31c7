#include "parameterworkbook.h"

#include "apppaths.h"
#include "log.h"
#include "logtext.h"
#include "xlsxdocument.h"
#include "zelconfig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using ZELStudio::AppPaths;
using ZELStudio::ParameterWorkbook;
using VelmoraTest::logText;

namespace {

QString fixture(const QString& name)
{
    return QStringLiteral(VELMORA_TEST_DATA_DIR) + QLatin1Char('/') + name;
}

bool install(const QString& source, const QString& relative)
{
    const QString target = AppPaths::userDataFile(relative);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    return QFile::copy(fixture(source), target);
}

QStringList fieldsOf(const QString& line)
{
    return line.split(QLatin1Char('\t'));
}

} // namespace

class TestParameterWorkbook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void readsHeaderInAnyCase();
    void readsRowsAndMergesPages();
    void vfdKeepsWorkbookValues();
    void missingColumnBuildsNothing();
    void optionListsAndUnits();
    void languageZeroLooksForEnglishFiles();
    void versionWorkbook();
    void refusesPathsOutsideTheParameterFolder_data();
    void refusesPathsOutsideTheParameterFolder();
    void refusesALinkOutOfTheParameterFolder();
    void samePageStartKeepsOrder();
    void unitIds_data();
    void unitIds();
    void exportWritesPagesBack();

private:
    ParameterWorkbook servoWorkbook();
    QTemporaryDir logDir;
    QByteArray programName = "tst_servoparameter_workbook";
};

void TestParameterWorkbook::initTestCase()
{
    QVERIFY(logDir.isValid());
    ZELLogger::initLogger(programName.data(), logDir.path());
    QVERIFY(AppPaths::ensureAppdataPath());
    QDir(AppPaths::userDataFile(QStringLiteral("parameter"))).removeRecursively();
    QVERIFY(install(QStringLiteral("M1.xlsx"), QStringLiteral("parameter/servo/M1/M1.xlsx")));
    QVERIFY(install(QStringLiteral("M1_en.xlsx"), QStringLiteral("parameter/servo/M1/M1_en.xlsx")));
    QVERIFY(install(QStringLiteral("M1.ini"), QStringLiteral("parameter/servo/M1/M1.ini")));
    QVERIFY(install(QStringLiteral("M1_en.ini"), QStringLiteral("parameter/servo/M1/M1_en.ini")));
    QVERIFY(install(QStringLiteral("parameterUnit.ini"), QStringLiteral("parameter/servo/parameterUnit.ini")));
    QVERIFY(install(QStringLiteral("ParameterTable/1.3/M1.xlsx"),
                    QStringLiteral("parameter/servo/M1/ParameterTable/1.3/M1.xlsx")));
}

void TestParameterWorkbook::init()
{
    ZELConfig::setConfigData(QStringLiteral("Language/ProgramLanguageId"), QStringLiteral("1"));
}

ParameterWorkbook TestParameterWorkbook::servoWorkbook()
{
    ParameterWorkbook workbook;
    workbook.setDeviceGroup(QStringLiteral("servo"));
    workbook.setModel(QStringLiteral("M1"));
    return workbook;
}

void TestParameterWorkbook::readsHeaderInAnyCase()
{
    ParameterWorkbook workbook = servoWorkbook();
    const QString path = workbook.workbookPath(QStringLiteral("servo"), QStringLiteral("M1"), QString());
    QVERIFY(!path.isEmpty());
    QVERIFY(workbook.readParameterColNameByFile(path));
    const QStringList names = workbook.columnNames();
    QCOMPARE(names.first(), QStringLiteral("Index"));
    QCOMPARE(names.at(1), QStringLiteral("DisplayName"));
    QCOMPARE(names.at(5), QStringLiteral("Address"));
    QCOMPARE(names.at(16), QStringLiteral("CANopen/EtherCAT"));
    QCOMPARE(names.mid(17), (QStringList{"ErrorFlag", "DataType", "axisNumber"}));
    QCOMPARE(workbook.findIndexByName(QStringLiteral("value")), 3);
    QCOMPARE(workbook.findNameByIndex(3), QStringLiteral("Value"));
    QCOMPARE(workbook.findIndexByName(QStringLiteral("ErrorMessage")), -1);
}

void TestParameterWorkbook::readsRowsAndMergesPages()
{
    ParameterWorkbook workbook = servoWorkbook();
    const QString path = workbook.workbookPath(QStringLiteral("servo"), QStringLiteral("M1"), QString());
    QVERIFY(workbook.readParameterColNameByFile(path));
    QVector<QString> pages;
    QVector<QStringList> rows;
    QStringList nonDefault;
    QVERIFY(workbook.readParameterConfigFile(path, pages, rows, nonDefault));
    QCOMPARE(workbook.tableVersion(), QStringLiteral("V1.2"));
    QVERIFY(workbook.versionMatches(QStringLiteral("1.2")));
    QVERIFY(!workbook.versionMatches(QStringLiteral("1.3")));

    // Basic starts at 0x020A, Gain at 0x1000, Frequently used at 0x3000.
    QCOMPARE(QStringList(pages.toList()).join(QLatin1Char('|')), QStringLiteral("Basic|Gain|Frequently used"));
    const int address = workbook.findIndexByName(QStringLiteral("Address"));
    const int display = workbook.findIndexByName(QStringLiteral("DisplayName"));
    const int value = workbook.findIndexByName(QStringLiteral("Value"));
    const int type = workbook.findIndexByName(QStringLiteral("DataType"));
    const int axis = workbook.findIndexByName(QStringLiteral("axisNumber"));
    const int unit = workbook.findIndexByName(QStringLiteral("Unit"));
    const int readOnly = workbook.findIndexByName(QStringLiteral("ReadOnly"));
    const int active = workbook.findIndexByName(QStringLiteral("ActiveType"));

    const QStringList basic = rows.at(0);
    QStringList addresses;
    for (const QString& line : basic) {
        QCOMPARE(fieldsOf(line).size(), workbook.columnNames().size());
        addresses << fieldsOf(line).at(address);
    }
    // Sorted across Comm-Basic and Axis1-Basic; REV row gone; the empty
    // address ended the sheet before 0x2004.
    QCOMPARE(addresses, (QStringList{"020A", "2000", "2001", "2003"}));
    const QStringList axisRow = fieldsOf(basic.at(1));
    QCOMPARE(axisRow.at(axis), QStringLiteral("1"));
    const QStringList scaled = fieldsOf(basic.at(2));
    QCOMPARE(scaled.at(value), QStringLiteral("150.0"));
    QCOMPARE(scaled.at(type), QStringLiteral("FLOAT"));
    QCOMPARE(scaled.at(axis), QStringLiteral("0"));
    QCOMPARE(scaled.at(unit), QStringLiteral("rpm"));
    QCOMPARE(scaled.at(readOnly), QStringLiteral("RO"));
    QCOMPARE(scaled.at(active), QStringLiteral("Restart effective"));
    QCOMPARE(fieldsOf(basic.at(3)).at(type), QStringLiteral("STRING"));
    const QStringList padded = fieldsOf(basic.at(0));
    QCOMPARE(padded.at(display), QStringLiteral("02-0A"));
    QCOMPARE(padded.at(type), QStringLiteral("UINT32"));
    QCOMPARE(padded.at(readOnly), QStringLiteral("RW"));

    for (const QStringList& page : rows)
        for (const QString& line : page)
            QVERIFY(!line.contains(QStringLiteral("P01-02")) && !line.contains(QStringLiteral("AFTER")));
    QCOMPARE(nonDefault.size(), 1);
    QCOMPARE(fieldsOf(nonDefault.first()).at(display), QStringLiteral("P01-01"));
}

void TestParameterWorkbook::vfdKeepsWorkbookValues()
{
    ParameterWorkbook workbook = servoWorkbook();
    workbook.setDeviceGroup(QStringLiteral("vfd"));
    const QString path = fixture(QStringLiteral("M1.xlsx"));
    QVERIFY(workbook.readParameterColNameByFile(path));
    QVector<QString> pages;
    QVector<QStringList> rows;
    QStringList nonDefault;
    workbook.parseLocalFile(path, pages, rows, nonDefault, false);
    QVERIFY(workbook.tableVersion().isEmpty());
    const QStringList line = fieldsOf(rows.at(0).at(2));
    QCOMPARE(line.at(workbook.findIndexByName(QStringLiteral("Value"))), QStringLiteral("1500"));
    QCOMPARE(line.at(workbook.findIndexByName(QStringLiteral("DataType"))), QStringLiteral("FLOAT"));
}

void TestParameterWorkbook::missingColumnBuildsNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.xlsx"));
    {
        QXlsx::Document document;
        QVERIFY(document.addSheet(QStringLiteral("Comm-Basic")));
        const QStringList header{"Value", "DefaultValue", "DisplayName", "Address", "DecimalPoint",
                                 "MaxValue", "MinValue", "ReadOnly", "Unit"};
        for (int c = 0; c < header.size(); ++c)
            document.write(5, c + 1, header.at(c));
        document.write(6, 4, QStringLiteral("0x2000"));
        QVERIFY(document.saveAs(path));
    }
    ParameterWorkbook workbook = servoWorkbook();
    QVERIFY(workbook.readParameterColNameByFile(fixture(QStringLiteral("M1.xlsx"))));
    const QStringList good = workbook.columnNames();
    QVERIFY(!workbook.readParameterColNameByFile(path));
    QVERIFY(workbook.columnNames().isEmpty());
    QTRY_VERIFY(logText(logDir.path()).contains(QStringLiteral("列不存在：RunSet")));
    QVector<QString> pages;
    QVector<QStringList> rows;
    QStringList nonDefault;
    workbook.parseLocalFile(path, pages, rows, nonDefault, true);
    QVERIFY(pages.isEmpty());
    workbook.restoreBackupNames();
    QCOMPARE(workbook.columnNames(), good);
}

void TestParameterWorkbook::optionListsAndUnits()
{
    ParameterWorkbook workbook = servoWorkbook();
    workbook.readUnitByFile();
    QCOMPARE(workbook.units().value(QStringLiteral("u_rpm")), QStringLiteral("rpm"));
    QVERIFY(!workbook.units().contains(QStringLiteral("u_empty")));
    QString text = QStringLiteral("RPM");
    workbook.findIndexByUnit(text);
    QCOMPARE(text, QStringLiteral("u_rpm"));
    text = QStringLiteral("furlong");
    workbook.findIndexByUnit(text);
    QCOMPARE(text, QStringLiteral("furlong"));

    // Nothing beside the workbook: the model's folder is used.
    QTemporaryDir elsewhere;
    workbook.readParameterComboxValueByFile(elsewhere.path());
    const auto options = workbook.comboItems().value(QStringLiteral("P01-01"));
    QCOMPARE(options.size(), 3);
    QCOMPARE(options.at(0).first, QStringLiteral("1"));
    QCOMPARE(options.at(0).second, QStringLiteral("Mode A,B,C"));
    QCOMPARE(options.at(1).first, QStringLiteral("2"));
    QCOMPARE(options.at(1).second, QStringLiteral("位置模式"));
    QCOMPARE(options.at(2).first, QStringLiteral("10"));

    workbook.setModel(QString());
    workbook.readParameterComboxValueByFile(elsewhere.path());
    QVERIFY(workbook.comboItems().isEmpty());
}

void TestParameterWorkbook::languageZeroLooksForEnglishFiles()
{
    ZELConfig::setConfigData(QStringLiteral("Language/ProgramLanguageId"), QStringLiteral("0"));
    ParameterWorkbook workbook = servoWorkbook();
    const QString path = workbook.workbookPath(QStringLiteral("servo"), QStringLiteral("M1"), QString());
    QVERIFY2(path.endsWith(QStringLiteral("/M1/M1_en.xlsx")), qPrintable(path));
    workbook.readParameterComboxValueByFile(QFileInfo(path).absolutePath());
    QCOMPARE(workbook.comboItems().value(QStringLiteral("P01-01")).size(), 1);

    QVERIFY(workbook.workbookPath(QStringLiteral("servo"), QStringLiteral("M9"), QString()).isEmpty());
    QTRY_VERIFY(logText(logDir.path()).contains(QStringLiteral("参数表不存在：")
                                                + AppPaths::programDir()
                                                + QStringLiteral("/parameter/servo/M9/M9_en.xlsx")));
}

void TestParameterWorkbook::versionWorkbook()
{
    ParameterWorkbook workbook = servoWorkbook();
    const QString path = workbook.workbookPath(QStringLiteral("servo"), QStringLiteral("M1"), QStringLiteral("1.3"));
    QVERIFY(path.endsWith(QStringLiteral("/ParameterTable/1.3/M1.xlsx")));
    QVERIFY(workbook.readParameterColNameByFile(path));
    QVector<QString> pages;
    QVector<QStringList> rows;
    QStringList nonDefault;
    workbook.readParameterConfigFile(path, pages, rows, nonDefault);
    QVERIFY(workbook.versionMatches(QStringLiteral("1.3")));
    QVERIFY(workbook.workbookPath(QStringLiteral("servo"), QStringLiteral("M1"), QStringLiteral("1.4")).isEmpty());
}

void TestParameterWorkbook::refusesPathsOutsideTheParameterFolder_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("version");
    QTest::newRow("version steps up") << "servo" << "M1" << "../../M1";
    QTest::newRow("version dots") << "servo" << "M1" << "1.3/..";
    QTest::newRow("version two dots") << "servo" << "M1" << "..";
    QTest::newRow("version blank") << "servo" << "M1" << "1 3";
    QTest::newRow("group separator") << "servo/M1" << "M1" << "";
    QTest::newRow("model steps up") << "servo" << ".." << "";
    QTest::newRow("empty group") << "" << "M1" << "";
}

void TestParameterWorkbook::refusesPathsOutsideTheParameterFolder()
{
    QFETCH(QString, group);
    QFETCH(QString, model);
    QFETCH(QString, version);
    // A file that each of these would reach if it were joined blindly.
    QVERIFY(install(QStringLiteral("M1.xlsx"), QStringLiteral("M1.xlsx")));
    QVERIFY(install(QStringLiteral("M1.xlsx"), QStringLiteral("parameter/servo/M1.xlsx")));
    ParameterWorkbook workbook;
    QCOMPARE(workbook.workbookPath(group, model, version), QString());
}

void TestParameterWorkbook::refusesALinkOutOfTheParameterFolder()
{
    QTemporaryDir outside;
    QVERIFY(QFile::copy(fixture(QStringLiteral("M1.xlsx")), outside.filePath(QStringLiteral("L1.xlsx"))));
    const QString folder = AppPaths::userDataFile(QStringLiteral("parameter/servo"));
    QFile::remove(folder + QStringLiteral("/L1"));
    QVERIFY(QFile::link(outside.path(), folder + QStringLiteral("/L1")));
    ParameterWorkbook workbook;
    QCOMPARE(workbook.workbookPath(QStringLiteral("servo"), QStringLiteral("L1"), QString()), QString());
}

void TestParameterWorkbook::samePageStartKeepsOrder()
{
    ParameterWorkbook workbook = servoWorkbook();
    QVERIFY(workbook.readParameterColNameByFile(fixture(QStringLiteral("M1.xlsx"))));
    const int n = workbook.columnNames().size();
    const int address = workbook.findIndexByName(QStringLiteral("Address"));
    auto line = [&](const QString& a) {
        QStringList fields;
        for (int i = 0; i < n; ++i)
            fields << (i == address ? a : QString());
        return fields.join(QLatin1Char('\t'));
    };
    QVector<QString> pages{"Z", "Y", "X"};
    QVector<QStringList> rows{{line("3000")}, {line("1000")}, {line("3000")}};
    workbook.mergeParameterList(pages, rows);
    QCOMPARE(pages, (QVector<QString>{"Z", "Y", "X"}));

    pages = {"Z", "Y"};
    rows = {{line("3000"), line("000F")}, {line("1000")}};
    workbook.mergeParameterList(pages, rows);
    QCOMPARE(pages, (QVector<QString>{"Z", "Y"}));
    QCOMPARE(fieldsOf(rows.at(0).at(0)).at(address), QStringLiteral("000F"));

    pages = {"Z"};
    workbook.mergeParameterList(pages, rows);
    QCOMPARE(pages, QVector<QString>{"Z"});
}

void TestParameterWorkbook::unitIds_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("unit");
    QTest::newRow("axis 2") << "Axis2-Speed" << 3;
    QTest::newRow("comm") << "Comm-Basic" << 1;
    QTest::newRow("plain") << "Basic" << 1;
    QTest::newRow("axis without number") << "Axis-Speed" << 1;
}

void TestParameterWorkbook::unitIds()
{
    QFETCH(QString, page);
    QFETCH(int, unit);
    QCOMPARE(ParameterWorkbook::getUnitID(page), unit);
}

void TestParameterWorkbook::exportWritesPagesBack()
{
    ParameterWorkbook workbook = servoWorkbook();
    const QString source = workbook.workbookPath(QStringLiteral("servo"), QStringLiteral("M1"), QString());
    QVERIFY(workbook.readParameterColNameByFile(source));
    QVector<QString> pages;
    QVector<QStringList> rows;
    QStringList nonDefault;
    workbook.readParameterConfigFile(source, pages, rows, nonDefault);

    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("export.xlsx"));
    {
        QXlsx::Document existing;
        QVERIFY(existing.addSheet(QStringLiteral("Notes")));
        existing.write(1, 1, QStringLiteral("keep me"));
        QVERIFY(existing.addSheet(QStringLiteral("Gain")));
        existing.write(1, 1, QStringLiteral("old head"));
        QVERIFY(existing.saveAs(target));
    }
    QVector<ParameterWorkbook::ExportPage> shown;
    shown.append({QStringLiteral("Non default parameter"), {}});
    for (int i = 0; i < pages.size(); ++i) {
        ParameterWorkbook::ExportPage page{pages.at(i), {}};
        for (const QString& line : rows.at(i))
            page.rows << fieldsOf(line);
        shown << page;
    }
    shown.append({QStringLiteral("Search results"), {fieldsOf(rows.at(0).at(0))}});
    int reported = 0;
    QVERIFY(workbook.writeWorkbook(target, shown, [&](int written) { reported = written; return true; }));
    QCOMPARE(reported, 6);

    QXlsx::Document written(target);
    QCOMPARE(written.sheetNames(), (QStringList{"Notes", "Gain", "Basic", "Frequently used"}));
    QCOMPARE(written.sheet(QStringLiteral("Notes"))->read(1, 1).toString(), QStringLiteral("keep me"));
    QCOMPARE(written.sheet(QStringLiteral("Gain"))->read(1, 1).toString(), QStringLiteral("old head"));
    const QXlsx::Worksheet* basic = written.sheet(QStringLiteral("Basic"));
    QCOMPARE(basic->read(1, 1).toString(), QStringLiteral("Basic"));
    QCOMPARE(basic->read(5, 6).toString(), QStringLiteral("Address"));
    // Row 8 holds P01-01: value 150.0 with one decimal goes back as 1500, rpm as its key.
    QCOMPARE(basic->read(8, 2).toString(), QStringLiteral("P01-01"));
    QCOMPARE(basic->read(8, 4).toString(), QStringLiteral("1500"));
    QCOMPARE(basic->read(8, 5).toString(), QStringLiteral("u_rpm"));
}

QTEST_GUILESS_MAIN(TestParameterWorkbook)
#include "tst_parameterworkbook.moc"
