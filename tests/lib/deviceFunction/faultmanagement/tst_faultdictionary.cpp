// The fault dictionaries read from the test's own files, the dictionary
// browser and the current-fault tips window over them.

#include "drivefunctiontestsupport.h"
#include "faultdictionarydialog.h"
#include "faultdictionarydialogform.h"
#include "faultdictionarymanager.h"
#include "faultinfotipsdialog.h"
#include "qsingleton.h"
#include "zelconfig.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

using namespace ZELStudio;

namespace {

const QString kRoot = QStringLiteral(VELMORA_TEST_DATA_DIR "/parameter");

struct Entry {
    bool found = false;
    QString codeKey, category, code, name, resettable;
};

Entry entryOf(const FaultDictionaryManager& manager, const QString& model, int code)
{
    Entry e;
    e.found = manager.getFaultDictionaryInfo(model, QString::number(code), e.codeKey, e.category, e.code, e.name,
                                             e.resettable);
    return e;
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(bytes);
    return path;
}

QString addDevice(const char* folder)
{
    auto description = DriveTest::loadDescription(QStringLiteral(VELMORA_TEST_DATA_DIR "/devices/") +
                                                   QLatin1String(folder) + QStringLiteral("/device.xml"));
    if (!description)
        return QString();
    const QString name = DriveTest::uniqueName("fault");
    description->name = name;
    DbgTest::addToProject(description);
    return name;
}

} // namespace

class TestFaultDictionary : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void languagePicksTheFiles();
    void iniGroupsAndReasonPages();
    void csvCodesAndCategories_data();
    void csvCodesAndCategories();
    void csvReasonPagesAndDroppedLines();
    void csvEncodings();
    void iniReplacesAndCsvAdds();
    void csvCodesThatDoNotFitAreLeftOut();
    void queriesOutOfRange();

    void dialogPagesThroughReasons();
    void dialogListsEveryModelWithoutOne();
    void dialogOfATextDriveHidesResetAndConfirmation();

    void tipsCodeText_data();
    void tipsCodeText();
    void tipsWindowSitsAtTheLowerRight();
};

void TestFaultDictionary::initTestCase()
{
    // English, from this test's own dictionaries.
    QVERIFY(ZELConfig::setConfigData(QStringLiteral("Language/ProgramLanguageId"), QStringLiteral("0")));
    QCOMPARE(ZELConfig::getLanguageType(), 0);
    FaultDictionaryManager::setDictionaryRoot(kRoot);
}

void TestFaultDictionary::languagePicksTheFiles()
{
    const FaultDictionaryManager english(kRoot, QStringLiteral("_en"));
    const FaultDictionaryManager chinese(kRoot, QString());
    QCOMPARE(entryOf(english, "M1", 0x1F00).name, QStringLiteral("Overcurrent"));
    QCOMPARE(entryOf(chinese, "M1", 0x1F00).name, QString::fromUtf8("过流"));
    QVERIFY(!entryOf(chinese, "M1", 0x1F01).found);   // only in the English file
    // The subfolder is walked; a tag in other letter case is found but not cut.
    QVERIFY(english.getProductModelNameList().contains(QStringLiteral("M2")));
    QVERIFY(english.getProductModelNameList().contains(QStringLiteral("m3_faultlist_EN")));
    QVERIFY(!chinese.getProductModelNameList().contains(QStringLiteral("M2")));
    // Not taken: a file of another prefix, a bare line-feed file (no model).
    QVERIFY(!english.getProductModelNameList().contains(QStringLiteral("OtherRX")));
    QVERIFY(!english.getProductModelNameList().contains(QStringLiteral("LF")));
    // The program's own instance reads the folder set for it in the language set.
    QCOMPARE(entryOf(*QSingleton<FaultDictionaryManager>::getInstance(), "M1", 0x1F00).name,
             QStringLiteral("Overcurrent"));
}

void TestFaultDictionary::iniGroupsAndReasonPages()
{
    const FaultDictionaryManager manager(kRoot, QStringLiteral("_en"));
    // "0x1F" and "31" are the same code; the group sorted later wins.
    const Entry thirtyOne = entryOf(manager, "M1", 31);
    QCOMPARE(thirtyOne.name, QStringLiteral("Decimal group"));
    QCOMPARE(thirtyOne.codeKey, QStringLiteral("31"));
    QCOMPARE(entryOf(manager, "M1", 0).name, QStringLiteral("Not a number"));
    QCOMPARE(manager.getReasonCount("M1", "7936"), 3);
    QString reason, confirm, solution;
    QVERIFY(manager.getFaultDictionaryInfo("M1", "7936", reason, confirm, solution, 2));
    QCOMPARE(reason, QStringLiteral("Drive damaged"));
    QCOMPARE(confirm, QStringLiteral("Swap the drive"));
    QCOMPARE(solution, QStringLiteral("Replace the drive"));
    // Reasons without confirmation methods have no pages at all.
    QCOMPARE(manager.getReasonCount("M1", QString::number(0x0300)), 0);
    QVERIFY(!manager.getFaultDictionaryInfo("M1", QString::number(0x0300), reason, confirm, solution, 0));
    const QList<int> codes = manager.getFaultNumberList("M1");
    QVERIFY(std::is_sorted(codes.begin(), codes.end()));
    QVERIFY(codes.contains(0x2000));
}

void TestFaultDictionary::csvCodesAndCategories_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("name");
    // The faults file shifts its codes by 8 bits, the warnings file does not.
    QTest::newRow("fault 0C") << "RX" << 0x0C00 << "4" << "Overvoltage";
    QTest::newRow("fault 0x1A") << "RX" << 0x1A00 << "4" << "Under voltage";
}

void TestFaultDictionary::csvCodesAndCategories()
{
    QFETCH(QString, model);
    QFETCH(int, code);
    QFETCH(QString, category);
    QFETCH(QString, name);
    const FaultDictionaryManager manager(kRoot, QStringLiteral("_en"));
    const Entry entry = entryOf(manager, model, code);
    QVERIFY(entry.found);
    QCOMPARE(entry.category, category);
    QCOMPARE(entry.name, name);
    QCOMPARE(entry.resettable, QString());
    // The same line of the warnings file is code 12, a warning.
    const Entry warning = entryOf(manager, model, 12);
    QVERIFY(warning.found);
    QCOMPARE(warning.category, QStringLiteral("3"));
    QCOMPARE(warning.code, QStringLiteral("0C"));
}

void TestFaultDictionary::csvReasonPagesAndDroppedLines()
{
    const FaultDictionaryManager manager(kRoot, QStringLiteral("_en"));
    // Meaning with two "Action Required" columns: two pages, no confirmations.
    QCOMPARE(manager.getReasonCount("RX", QString::number(0x0C00)), 2);
    QString reason, confirm, solution;
    QVERIFY(manager.getFaultDictionaryInfo("RX", QString::number(0x0C00), reason, confirm, solution, 1));
    QCOMPARE(reason, QString());
    QCOMPARE(solution, QStringLiteral("Add a brake resistor"));
    QVERIFY(manager.getFaultDictionaryInfo("RX", QString::number(0x1A00), reason, confirm, solution, 0));
    QCOMPARE(reason, QStringLiteral("Description wins"));
    // "ZZ" is no hexadecimal number, an empty Display no entry: three codes
    // in all (12 fault-shifted is 3072, plus 0x1A00) and warnings 12, 0x1A.
    QCOMPARE(manager.getFaultNumberList("RX"), (QList<int>{0x0C, 0x1A, 0x0C00, 0x1A00}));
}

void TestFaultDictionary::csvEncodings()
{
    // A Chinese spreadsheet saved as GBK, and one saved as UTF-8 with a mark.
    const FaultDictionaryManager chinese(kRoot, QString());
    QCOMPARE(entryOf(chinese, "RX", 0x0C00).name, QString::fromUtf8("过压"));
    QCOMPARE(entryOf(chinese, "RX", 0x0C).name, QString::fromUtf8("过压"));
    QString reason, confirm, solution;
    QVERIFY(chinese.getFaultDictionaryInfo("RX", QString::number(0x0C00), reason, confirm, solution, 0));
    QCOMPARE(reason, QString::fromUtf8("母线电压过高"));
}

void TestFaultDictionary::iniReplacesAndCsvAdds()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ini = writeFile(dir, "Q_FaultList_en.ini", "[0x0100]\r\nfaultCategory=4\r\nfaultName=From ini\r\n");
    const QString csv = writeFile(dir, "FaultsQ_FaultList_en.csv", "Display,Fault Name\r\n02,From csv\r\n");
    QVERIFY(!ini.isEmpty() && !csv.isEmpty());
    const QString none = dir.filePath("nothing");

    FaultDictionaryManager csvFirst(none, QStringLiteral("_en"));
    QVERIFY(csvFirst.parseFaultDictionaryFile(csv));
    QVERIFY(csvFirst.parseFaultDictionaryFile(ini));
    QCOMPARE(csvFirst.getFaultNumberList("Q"), QList<int>{0x0100});

    FaultDictionaryManager iniFirst(none, QStringLiteral("_en"));
    QVERIFY(iniFirst.parseFaultDictionaryFile(ini));
    QVERIFY(iniFirst.parseFaultDictionaryFile(csv));
    QCOMPARE(iniFirst.getFaultNumberList("Q"), (QList<int>{0x0100, 0x0200}));
    QVERIFY(!iniFirst.parseFaultDictionaryFile(writeFile(dir, "Q_FaultList_en.txt", "x")));
}

// Fault codes are kept a byte up: a code that would not fit there, or a
// negative one, names no fault and is left out rather than overflowing.
void TestFaultDictionary::csvCodesThatDoNotFitAreLeftOut()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString csv = writeFile(dir, "FaultsQ_FaultList_en.csv",
                                  "Display,Fault Name\r\n7FFFFF,Largest\r\n800000,Too large\r\n180300E,Far too large\r\n"
                                  "-1,Negative\r\n02,Small\r\n");
    QVERIFY(!csv.isEmpty());
    FaultDictionaryManager manager(dir.filePath("nothing"), QStringLiteral("_en"));
    QVERIFY(manager.parseFaultDictionaryFile(csv));
    QCOMPARE(manager.getFaultNumberList("Q"), (QList<int>{0x0200, 0x7FFFFF00}));
}

void TestFaultDictionary::queriesOutOfRange()
{
    const FaultDictionaryManager manager(kRoot, QStringLiteral("_en"));
    QString reason = "kept", confirm, solution;
    QVERIFY(!manager.getFaultDictionaryInfo("M1", "7936", reason, confirm, solution, 3));
    QVERIFY(!manager.getFaultDictionaryInfo("M1", "7936", reason, confirm, solution, -1));
    QCOMPARE(reason, QStringLiteral("kept"));
    QVERIFY(!manager.getFaultDictionaryInfo("NOPE", "7936", reason, confirm, solution, 0));
    QCOMPARE(manager.getReasonCount("NOPE", "7936"), 0);
    QVERIFY(manager.getFaultNumberList("NOPE").isEmpty());
    // An empty or non-numeric code text is code 0.
    QCOMPARE(entryOf(manager, "M1", 0).name, QStringLiteral("Not a number"));
    QString key, category, code, name, resettable;
    QVERIFY(manager.getFaultDictionaryInfo("M1", QString(), key, category, code, name, resettable));
    QCOMPARE(name, QStringLiteral("Not a number"));
}

void TestFaultDictionary::dialogPagesThroughReasons()
{
    const QString device = addDevice("M1");
    QVERIFY(!device.isEmpty());
    FaultDictionaryDialog dialog(device, nullptr);
    Ui_FaultDictionaryDialog* ui = dialog.form();
    QVERIFY(ui->comboBoxProductModel->isHidden());
    QCOMPARE(ui->comboBoxProductModel->count(), 1);
    // Codes ascend whatever their order in the file.
    QList<int> keys;
    for (int i = 0; i < ui->comboBoxFaultCode->count(); ++i)
        keys << ui->comboBoxFaultCode->itemData(i).toInt();
    QVERIFY(std::is_sorted(keys.begin(), keys.end()));
    const int overcurrent = ui->comboBoxFaultCode->findData(QStringLiteral("7936"));
    QVERIFY(overcurrent >= 0);
    QCOMPARE(ui->comboBoxFaultCode->itemText(overcurrent), QStringLiteral("0x1F00(Overcurrent)"));

    ui->comboBoxFaultCode->setCurrentIndex(overcurrent);
    QMetaObject::invokeMethod(&dialog, "on_comboBoxFaultCode_activated", Q_ARG(int, overcurrent));
    QCOMPARE(ui->labelPage->text(), QStringLiteral("1/3"));
    QCOMPARE(dialog.tableModel()->rowCount(), 1);
    QCOMPARE(dialog.tableModel()->item(0, 2)->text(), QStringLiteral("Yes"));
    QCOMPARE(dialog.tableModel()->item(0, 3)->text(), QStringLiteral("Fault"));
    ui->pushButton->click();
    QCOMPARE(ui->labelPage->text(), QStringLiteral("1/3"));
    for (int i = 0; i < 3; ++i)
        ui->pushButton_2->click();
    QCOMPARE(ui->labelPage->text(), QStringLiteral("3/3"));
    QCOMPARE(ui->plainTextEditSolution->toPlainText(), QStringLiteral("Replace the drive"));

    const int encoder = ui->comboBoxFaultCode->findData(QString::number(0x2000));
    ui->comboBoxFaultCode->setCurrentIndex(encoder);
    QMetaObject::invokeMethod(&dialog, "on_comboBoxFaultCode_activated", Q_ARG(int, encoder));
    QCOMPARE(dialog.tableModel()->item(0, 2)->text(), QStringLiteral("No"));
    QCOMPARE(dialog.tableModel()->item(0, 3)->text(), QStringLiteral("NO.1"));
    QCOMPARE(ui->labelPage->text(), QStringLiteral("1/1"));

    const int odd = ui->comboBoxFaultCode->findData(QString::number(0x0500));
    ui->comboBoxFaultCode->setCurrentIndex(odd);
    QMetaObject::invokeMethod(&dialog, "on_comboBoxFaultCode_activated", Q_ARG(int, odd));
    QCOMPARE(dialog.tableModel()->item(0, 3)->text(), QStringLiteral("unknown"));
    QCOMPARE(ui->labelPage->text(), QStringLiteral("0/0"));
}

void TestFaultDictionary::dialogListsEveryModelWithoutOne()
{
    FaultDictionaryDialog dialog(QStringLiteral("no such device"), nullptr);
    Ui_FaultDictionaryDialog* ui = dialog.form();
    QVERIFY(!ui->comboBoxProductModel->isHidden());
    QStringList models;
    for (int i = 0; i < ui->comboBoxProductModel->count(); ++i)
        models << ui->comboBoxProductModel->itemText(i);
    QCOMPARE(models, QSingleton<FaultDictionaryManager>::getInstance()->getProductModelNameList());
    QVERIFY(models.contains(QStringLiteral("M1")));
    QVERIFY(std::is_sorted(models.begin(), models.end()));
}

void TestFaultDictionary::dialogOfATextDriveHidesResetAndConfirmation()
{
    const QString device = addDevice("M1-LC");
    QVERIFY(!device.isEmpty());
    FaultDictionaryDialog dialog(device, nullptr);
    QVERIFY(dialog.form()->tableViewFaultDiag->isColumnHidden(2));
    QVERIFY(dialog.form()->plainTextEditConfirmMethod->isHidden());
    QVERIFY(dialog.form()->labelConfirmMethod->isHidden());
    QVERIFY(!dialog.form()->plainTextEditSolution->isHidden());
}

void TestFaultDictionary::tipsCodeText_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("codeText");
    QTest::addColumn<QString>("categoryText");
    QTest::newRow("text drive, no entry") << "M1-LC" << "NONE" << "7936" << "4" << "1F" << "Fault";
    QTest::newRow("register drive, no entry") << "M1" << "NONE" << "7936" << "4" << "0x1F00" << "Fault";
    QTest::newRow("dictionary category wins") << "M1" << "M1" << "8192" << "3" << "0x2000" << "NO.1";
    QTest::newRow("blank before category") << "M1" << "NONE" << "5" << " 3" << "0x5" << "unknown";
    QTest::newRow("leading zero") << "M1" << "NONE" << "5" << "03" << "0x5" << "unknown";
    QTest::newRow("warning") << "M1" << "NONE" << "12" << "3" << "0xC" << "Warning";
}

void TestFaultDictionary::tipsCodeText()
{
    QFETCH(QString, device);
    QFETCH(QString, model);
    QFETCH(QString, code);
    QFETCH(QString, category);
    QFETCH(QString, codeText);
    QFETCH(QString, categoryText);
    const QString name = addDevice(device.toLatin1().constData());
    FaultInfoTipsDialog tips(model, nullptr);
    FaultWarningInfo record;
    record.code = code;
    record.category = category;
    record.name = QStringLiteral("drive text");
    tips.updateCurrentFaults(name, {record});
    QCOMPARE(tips.model()->rowCount(), 1);
    QCOMPARE(tips.model()->item(0, 0)->text(), codeText);
    QCOMPARE(tips.model()->item(0, 2)->text(), categoryText);
    tips.updateCurrentFaults(name, {});
    QCOMPARE(tips.model()->rowCount(), 0);
}

void TestFaultDictionary::tipsWindowSitsAtTheLowerRight()
{
    QMainWindow window;
    window.setGeometry(100, 100, 700, 500);
    FaultInfoTipsDialog tips(QStringLiteral("M1"), &window);
    QVERIFY(tips.testAttribute(Qt::WA_ShowWithoutActivating));
    tips.updateCurrentFaults(QStringLiteral("x"), {FaultWarningInfo{QStringLiteral("7936"), {}, {}, {}}});
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(tips.size(), QSize(450, 200));
    const QRect outer = window.geometry();
    QCOMPARE(tips.pos().x(), qMax(qMin(outer.right(), area.right()) - 450, area.left()));
    QCOMPARE(tips.pos().y(), qMax(qMin(outer.bottom(), area.bottom()) - 200 - 30, area.top()));
    // A main window running off the right of the screen: the window stays in.
    window.setGeometry(area.right() - 200, area.top() + 10, 700, 500);
    tips.resizeWindowSize();
    QCOMPARE(tips.pos().x(), area.right() - 450);
}

QTEST_MAIN(TestFaultDictionary)
#include "tst_faultdictionary.moc"
