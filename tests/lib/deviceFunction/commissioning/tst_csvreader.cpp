// The homing help texts: splitting of one line (quotes, doubled quotes,
// unclosed quotes, trailing commas), the line-numbered warnings of skipped
// lines with the records that stay, duplicate and case-variant keys, a
// missing file, a byte-order mark, and reload() on its non-recursive lock.

#include "csvreader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg)
        g_warnings << text;
    if (g_previous)
        g_previous(type, context, text);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestCsvReader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void oneLine_data();
    void oneLine();
    void laterDuplicateWinsAndCaseCounts();
    void missingFileGivesEmptyTexts();
    void byteOrderMarkIsConsumed();
    void reloadUsesTheLastGoodPath();
    void reloadWithoutAGoodLoadWarns();
    void sharedInstanceReadsTheInstalledFile();

private:
    QTemporaryDir m_dir;
};

void TestCsvReader::initTestCase()
{
    QVERIFY(m_dir.isValid());
    g_previous = qInstallMessageHandler(recordWarnings);
}

void TestCsvReader::init()
{
    g_warnings.clear();
}

void TestCsvReader::cleanupTestCase()
{
    qInstallMessageHandler(g_previous);
}

void TestCsvReader::oneLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    QTest::addColumn<QString>("warning");
    // The line stands at physical line 3, after a comment and a blank line.
    QTest::newRow("quoted comma, blanks around the key")
        << "a,b,c,d, key ,\"x,y\",g,z" << "key" << "x,y" << "z" << "";
    QTest::newRow("doubled quote is one quote")
        << "a,b,c,d,k2,\"say \"\"hi\"\"\",g,\"\"" << "k2" << "say \"hi\"" << "\"" << "";
    QTest::newRow("unclosed quote takes the rest")
        << "a,b,c,d,k3,e,g,\"z,1,2" << "k3" << "e" << "z,1,2" << "";
    QTest::newRow("text after a closing quote joins the field")
        << "a,b,c,d,k4,\"ab\"cd,g,z" << "k4" << "abcd" << "z" << "";
    QTest::newRow("trailing comma counts as the eighth field")
        << "a,b,c,d,k5,e,g," << "k5" << "e" << "" << "";
    QTest::newRow("quoted blanks are trimmed")
        << "a,b,c,d,\" k6 \",\" e \",g,  z" << "k6" << "e" << "z" << "";
    QTest::newRow("fields after the eighth are free")
        << "a,b,c,d,k7,e,g,z,more,\"and,more\"" << "k7" << "e" << "z" << "";
    QTest::newRow("indented comment") << "   # a,b,c,d,k8,e,g,z" << "" << "" << "" << "";
    QTest::newRow("seven fields") << "a,b,c,d,k9,e,g" << "" << "" << ""
                                  << QStringLiteral("第3行数据不足7列，跳过该行");
    QTest::newRow("seven fields, a comma quoted") << "a,b,c,d,k10,e,\"g,z\"" << "" << "" << ""
                                                  << QStringLiteral("第3行数据不足7列，跳过该行");
    QTest::newRow("empty key") << "a,b,c,d,  ,e,g,z" << "" << "" << ""
                               << QStringLiteral("第3行第5列为空，跳过该行");
    QTest::newRow("empty quoted key") << "a,b,c,d,\" \",e,g,z" << "" << "" << ""
                                      << QStringLiteral("第3行第5列为空，跳过该行");
}

void TestCsvReader::oneLine()
{
    QFETCH(QString, line);
    QFETCH(QString, key);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    QFETCH(QString, warning);
    const QString path = m_dir.filePath(QStringLiteral("line.csv"));
    QVERIFY(writeFile(path, "# help texts\r\n\r\n" + line.toUtf8() + "\r\nw,x,y,z,good,Good,-,好\n"));
    CSVReader reader;
    const bool loaded = reader.loadCSV(path);
    // The good record after the line is always kept.
    QCOMPARE(reader.getEnglish(QStringLiteral("good")), QStringLiteral("Good"));
    QCOMPARE(reader.getChinese(QStringLiteral("good")), QStringLiteral("好"));
    if (!warning.isEmpty()) {
        QVERIFY(!loaded);
        QVERIFY2(g_warnings.contains(warning), qPrintable(g_warnings.join('\n')));
        QCOMPARE(reader.getAllData().size(), 1);
        // No path was kept: reload() has nothing to load.
        QVERIFY(!reader.reload());
        QVERIFY(g_warnings.contains(QStringLiteral("没有已加载的文件路径")));
        return;
    }
    QVERIFY2(loaded, qPrintable(g_warnings.join('\n')));
    QVERIFY(g_warnings.isEmpty());
    if (key.isEmpty()) {
        QCOMPARE(reader.getAllData().size(), 1);
        return;
    }
    QVERIFY(reader.contains(key));
    const LanguageData texts = reader.getLanguageData(key);
    QCOMPARE(texts.english, english);
    QCOMPARE(texts.chinese, chinese);
    QCOMPARE(reader.getEnglish(key), english);
    QCOMPARE(reader.getChinese(key), chinese);
}

void TestCsvReader::laterDuplicateWinsAndCaseCounts()
{
    const QString path = m_dir.filePath(QStringLiteral("duplicates.csv"));
    QVERIFY(writeFile(path, "a,b,c,d,key,first,-,一\n"
                            "a,b,c,d,Key,capital,-,大\n"
                            "a,b,c,d,key,second,-,二\n"));
    CSVReader reader;
    QVERIFY(reader.loadCSV(path));
    QCOMPARE(reader.getAllData().size(), 2);
    QCOMPARE(reader.getEnglish(QStringLiteral("key")), QStringLiteral("second"));
    QCOMPARE(reader.getChinese(QStringLiteral("key")), QStringLiteral("二"));
    QCOMPARE(reader.getEnglish(QStringLiteral("Key")), QStringLiteral("capital"));
    QVERIFY(!reader.contains(QStringLiteral("KEY")));
    QCOMPARE(reader.getEnglish(QStringLiteral("KEY")), QString());
}

void TestCsvReader::missingFileGivesEmptyTexts()
{
    const QString good = m_dir.filePath(QStringLiteral("good.csv"));
    QVERIFY(writeFile(good, "a,b,c,d,key,text,-,文\n"));
    CSVReader reader;
    QVERIFY(reader.loadCSV(good));
    const QString missing = m_dir.filePath(QStringLiteral("missing.csv"));
    QVERIFY(!reader.loadCSV(missing));
    QVERIFY(g_warnings.contains(QStringLiteral("无法打开文件:") + missing));
    QVERIFY(reader.getAllData().isEmpty());
    QCOMPARE(reader.getEnglish(QStringLiteral("key")), QString());
    QCOMPARE(reader.getChinese(QStringLiteral("key")), QString());
    QVERIFY(!reader.contains(QStringLiteral("key")));
}

void TestCsvReader::byteOrderMarkIsConsumed()
{
    const QString path = m_dir.filePath(QStringLiteral("bom.csv"));
    QVERIFY(writeFile(path, "\xEF\xBB\xBF# a comment only without its mark\na,b,c,d,key,text,-,文\n"));
    CSVReader reader;
    QVERIFY2(reader.loadCSV(path), qPrintable(g_warnings.join('\n')));
    QCOMPARE(reader.getChinese(QStringLiteral("key")), QStringLiteral("文"));
}

void TestCsvReader::reloadUsesTheLastGoodPath()
{
    const QString good = m_dir.filePath(QStringLiteral("reload-good.csv"));
    const QString bad = m_dir.filePath(QStringLiteral("reload-bad.csv"));
    QVERIFY(writeFile(good, "a,b,c,d,key,old,-,旧\n"));
    QVERIFY(writeFile(bad, "a,b,c,d,key,bad,-,坏\nshort,line\n"));
    CSVReader reader;
    QVERIFY(reader.loadCSV(good));
    QVERIFY(!reader.loadCSV(bad));
    QCOMPARE(reader.getEnglish(QStringLiteral("key")), QStringLiteral("bad"));
    QVERIFY(writeFile(good, "a,b,c,d,key,new,-,新\n"));
    // Takes the lock inside loadCSV only: a second lock here would hang.
    QVERIFY(reader.reload());
    QCOMPARE(reader.getEnglish(QStringLiteral("key")), QStringLiteral("new"));
    reader.clear();
    QVERIFY(reader.getAllData().isEmpty());
    QVERIFY(!reader.reload());
}

void TestCsvReader::reloadWithoutAGoodLoadWarns()
{
    CSVReader reader;
    QVERIFY(!reader.reload());
    QCOMPARE(g_warnings, QStringList{QStringLiteral("没有已加载的文件路径")});
}

// The file installed beside the program has a title and a body for every
// homing type that an animation is installed for.
void TestCsvReader::sharedInstanceReadsTheInstalledFile()
{
    CSVReader* shared = CSVReader::getInstance();
    QCOMPARE(CSVReader::getInstance(), shared);
    QVERIFY2(shared->loadCSV(QStringLiteral(VELMORA_PROGRAM_DIR "/GUI_Strings.csv")), qPrintable(g_warnings.join('\n')));
    for (const char* type : {"1", "2", "35"}) {
        QVERIFY(QFile::exists(QStringLiteral(VELMORA_PROGRAM_DIR "/Movies/Homing_%1.gif").arg(type)));
        for (const char* stem : {"short_home_type_", "Home_Type_"}) {
            const QString key = QLatin1String(stem) + QLatin1String(type);
            QVERIFY2(!shared->getEnglish(key).isEmpty(), qPrintable(key));
            QVERIFY2(!shared->getChinese(key).isEmpty(), qPrintable(key));
        }
    }
}

QTEST_GUILESS_MAIN(TestCsvReader)
#include "tst_csvreader.moc"
