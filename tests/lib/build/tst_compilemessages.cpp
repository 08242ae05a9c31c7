#include "base/zelconfig.h"
#include "code/ieccodemanager.h"
#include "compilemessages.h"
#include "qsingleton.h"
#include "zelcompileinfoviewer.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTranslator>
#include <QtTest>

using namespace ZELStudio;

namespace {

QString identity(const QString& text)
{
    return text;
}

// A Chinese catalogue for the pane's context.
class ChineseTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (qstrcmp(context, "ZELStudio::ZELCompileInfoViewer") != 0)
            return QString();
        if (qstrcmp(source, "%s-%s..%s-%s: error: C0046: Identifier '%s' not defined.") == 0)
            return QString::fromUtf8("%s-%s..%s-%s: error: C0046: 标识符'%s'未定义。");
        if (qstrcmp(source, "%s error(s), %s warning(s) found.") == 0)
            return QString::fromUtf8("发现%s个错误，%s个警告。");
        return QString();
    }
};

QColor lineColour(const ZELCompileInfoViewer& pane, int block)
{
    QTextCursor c(pane.document()->findBlockByNumber(block));
    c.movePosition(QTextCursor::NextCharacter);
    return c.charFormat().foreground().color();
}

const QString kC0046 = "%s-%s..%s-%s: error: C0046: Identifier '%s' not defined.[12#&#5#&#12#&#9#&#xyz]";

} // namespace

class TestCompileMessages : public QObject
{
    Q_OBJECT
private slots:
    void catalogue()
    {
        const auto& texts = compileMessageCatalogue();
        QCOMPARE(texts.size(), 187);
        QStringList all;
        for (const char* t : texts)
            all << QString::fromLatin1(t);
        QCOMPARE(all.first(), QString("error: C0500: Program unknown error."));
        QVERIFY(all.contains("%s error(s), %s warning(s) found."));
        QVERIFY(all.filter("exceeds maximum number of elements (%s).").size() == 2); // C0472 and C0475
        int longest = 0;
        for (const QString& t : all)
            longest = qMax(longest, t.size());
        QCOMPARE(longest, 419);
    }

    void fillsOnlyStringPlaceholders_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two") << "'%s' %s." << QStringList{"a", "b"} << "'a' b.";
        QTest::newRow("missing argument") << "%s and %s" << QStringList{"a"} << "a and ";
        QTest::newRow("other conversions") << "%d %n %s %%" << QStringList{"x"} << "%d %n x %%";
        QTest::newRow("trailing percent") << "50%" << QStringList{} << "50%";
    }
    void fillsOnlyStringPlaceholders()
    {
        QFETCH(QString, format);
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        QCOMPARE(formatErrorInfo(format, args), expected);
    }

    void cutsAt511Bytes()
    {
        QCOMPARE(formatErrorInfo("%s", {QString(600, 'a')}).size(), 511);
        // Never inside a character: 255 two-byte characters plus one byte.
        const QString cut = formatErrorInfo("x%s", {QString(300, QChar(0x00e9))});
        QCOMPARE(cut.toUtf8().size(), 511);
        QVERIFY(!cut.contains(QChar::ReplacementCharacter));
    }

    void translation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("counted"); // the device has a count entry
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("errors");
        QTest::addColumn<int>("warnings");
        QTest::newRow("empty") << "" << true << 4 << "" << 0 << 0;
        QTest::newRow("only a line break") << "\r\n" << true << 4 << "" << 0 << 0;
        QTest::newRow("coded") << kC0046 << true << 2 << "12-5..12-9: error: C0046: Identifier 'xyz' not defined.\r\n" << 1 << 0;
        QTest::newRow("C0047 shown as written")
            << "%s-%s..%s-%s: error: C0047: Cannot apply indexing with '[]' to an expression of type '%s'.[1#&#2#&#1#&#4#&#INT]"
            << true << 2
            << "%s-%s..%s-%s: error: C0047: Cannot apply indexing with '[]' to an expression of type '%s'.[1#&#2#&#1#&#4#&#INT]\r\n"
            << 1 << 0;
        QTest::newRow("placeholders and arguments disagree") << "%s-%s..%s-%s: warning: x[]" << true << 1
                                                             << "%s-%s..%s-%s: warning: x[]\r\n" << 0 << 1;
        QTest::newRow("no placeholders") << "note: x[]" << true << 4 << "note: x[]\r\n" << 0 << 0;
        QTest::newRow("plain single line") << "hello" << true << 4 << "hello" << 0 << 0;
        QTest::newRow("plain lines") << "a\r\n\r\nb" << true << 4 << "a\r\nb\r\n" << 0 << 0;
        QTest::newRow("error line without entry") << "error: C0501: Program startup failed." << false << 4
                                                  << "error: C0501: Program startup failed." << 0 << 0;
        QTest::newRow("gcc error") << "/w/POUS.c:3:5: error: bad" << true << 2 << "/w/POUS.c:3:5: error: bad" << 1 << 0;
        QTest::newRow("gcc warning, no column") << "/w/POUS.c:3: warning: odd" << true << 1
                                                << "/w/POUS.c:3: warning: odd" << 0 << 1;
    }
    void translation()
    {
        QFETCH(QString, text);
        QFETCH(bool, counted);
        QFETCH(int, level);
        QFETCH(QString, shown);
        QFETCH(int, errors);
        QFETCH(int, warnings);
        CompileCounts counts;
        if (counted)
            counts.insert("PLC1", qMakePair(0, 0));
        const CompileTranslation t = getCompileErrorTrans(text, counts, "PLC1", identity);
        QCOMPARE(t.level, level);
        QCOMPARE(t.text, shown);
        QCOMPARE(counts.value("PLC1").first, errors);
        QCOMPARE(counts.value("PLC1").second, warnings);
    }

    void summaryUsesOwnCounts()
    {
        CompileCounts counts{{"PLC1", qMakePair(3, 1)}};
        const CompileTranslation t = getCompileErrorTrans("7 error(s) found. Bailing out!", counts, "PLC1", identity);
        QCOMPARE(t.text, QString("3 error(s), 1 warning(s) found."));
    }

    void chineseTranslation()
    {
        ChineseTranslator chinese;
        QCoreApplication::installTranslator(&chinese);
        ZELCompileInfoViewer pane;
        pane.currentCompileDeviceSlots("PLC1");
        pane.printInfoSlots(kC0046);
        pane.printInfoSlots("1 error(s) found. Bailing out!");
        QCoreApplication::removeTranslator(&chinese);
        QVERIFY(pane.toPlainText().contains(QString::fromUtf8("error: C0046: 标识符'xyz'未定义。")));
        QVERIFY(pane.toPlainText().contains(QString::fromUtf8("发现1个错误，0个警告。")));
    }

    void paneTagsCountsAndColours()
    {
        ZELCompileInfoViewer pane;
        QSignalSpy progress(&pane, &ZELCompileInfoViewer::compileProcessInfo);
        std::vector<std::shared_ptr<CompileErrorLineInfo>> lines;
        int emitted = 0;
        connect(&pane, &ZELCompileInfoViewer::errorLines, this,
                [&](const QString&, const std::vector<std::shared_ptr<CompileErrorLineInfo>>& records) {
                    lines = records;
                    ++emitted;
                });
        pane.currentCompileDeviceSlots("PLC1");
        pane.printInfoSlots("plain text");
        pane.printInfoSlots(kC0046);
        pane.printInfoSlots("warning: C0600: variable '%s' address conflict.");
        QCOMPARE(pane.getCompileErrorNum("plc1"), 1);
        QCOMPARE(pane.getCompileWarningNum("PLC1"), 1);
        QCOMPARE(pane.document()->findBlockByNumber(1).text(), QString("error: C0046: Identifier 'xyz' not defined."));
        QCOMPARE(pane.lineTag(1), (QStringList{"12-5..12-9", "PLC1"}));
        QCOMPARE(pane.lineTag(0), QStringList());
        QCOMPARE(lineColour(pane, 0), QColor(Qt::black));
        QCOMPARE(lineColour(pane, 1), QColor(Qt::darkRed));
        QCOMPARE(lineColour(pane, 3), QColor(Qt::darkYellow));
        QVERIFY(!progress.isEmpty());

        pane.compileFinishedSlots(false);
        QVERIFY(emitted >= 2);
        QCOMPARE(int(lines.size()), 1);
        QCOMPARE(lines.front()->stLine, quint64(12));
        QCOMPARE(lines.front()->type, 2);
        QVERIFY(lines.front()->message.startsWith("C0046: Identifier 'xyz'"));

        pane.renameDeviceForCompileQuestion("PLC1", "PLC2");
        QCOMPARE(pane.getCompileErrorNum("PLC1"), 0);
        QCOMPARE(pane.getCompileErrorNum("PLC2"), 1);
        pane.deleteDeviceForCompileQuestion("plc2");
        QCOMPARE(pane.getCompileErrorNum("PLC2"), 0);
    }

    void blackStyleShowsPlainTextWhite()
    {
        QSettings(ZELConfig::getConfigPath(), QSettings::IniFormat).setValue("UIStyle/TypeId", "2");
        ZELCompileInfoViewer pane;
        pane.printInfoSlots("plain");
        QSettings(ZELConfig::getConfigPath(), QSettings::IniFormat).remove("UIStyle/TypeId");
        QCOMPARE(lineColour(pane, 0), QColor(Qt::white));
    }

    void ioAddressReport()
    {
        ZELCompileInfoViewer pane;
        pane.currentCompileDeviceSlots("PLC1");
        pane.printSoftwareErrorInfoSlots("PLC1", 4, {{"1", "DI_1", "I", "100,101"}, {"short"}});
        QCOMPARE(pane.getCompileErrorNum("PLC1"), 1);
        QVERIFY(pane.toPlainText().startsWith("error: C0505: The 'DI_1' address [100,101] exceeds the range of Zone I [0~"));
        QCOMPARE(pane.lineTag(0), (QStringList{"4", "PLC1", "1", "DI_1", "I", "100,101"}));
    }

    void conflictChecksCountWarnings()
    {
        auto* code = QSingleton<IECCodeManager>::getInstance();
        code->insertVarConflictInfo("PLC9", {"3", "speed", "MAIN", "MAIN", "INT", "%MW10"});
        code->insertLibConflictInfo("PLC9", {"0", "Motion", "1.0", "x", "Library missing"});
        ZELCompileInfoViewer pane;
        pane.currentCompileDeviceSlots("PLC9");
        code->clearVarConflictInfo("PLC9");
        code->clearLibConflictInfo("PLC9");
        QCOMPARE(pane.getCompileWarningNum("PLC9"), 2);
        QVERIFY(pane.toPlainText().contains("warning: C0600: variable 'speed' address conflict."));
        QVERIFY(pane.toPlainText().contains("warning: C0700: 'Motion' Library missing."));
        QCOMPARE(pane.lineTag(0).mid(0, 3), (QStringList{"0", "PLC9", "3"}));
    }

    void pendingCodeGenerationMessages()
    {
        ZELCompileInfoViewer pane;
        pane.printInfoSlots("PLC1", QStringList{"project.st:4-1..4-3: error: bad name", "other: dropped",
                                                "project.st:5-1..5-2: warning: odd"});
        QVERIFY(pane.toPlainText().isEmpty());
        pane.currentCompileDeviceSlots("PLC1");
        const QStringList lines = pane.toPlainText().split('\n');
        QCOMPARE(lines.value(0), QString("error: bad name"));
        QCOMPARE(pane.lineTag(0), (QStringList{"4-1..4-3", "PLC1"}));
        QCOMPARE(lines.value(1), QString("5-1..5-2: warning: odd"));
        QCOMPARE(pane.lineTag(1), QStringList{"PLC1"});
        pane.currentCompileDeviceSlots("PLC1"); // shown once
        QCOMPARE(pane.toPlainText().count("bad name"), 1);
    }

    void noGeneratedCodeStartsNothing()
    {
        QSingleton<IECCodeManager>::getInstance()->clearData();
        ZELCompileInfoViewer pane;
        QCOMPARE(pane.compileProject(), -1);
        QVERIFY(pane.toPlainText().isEmpty());
    }
};

QTEST_MAIN(TestCompileMessages)
#include "tst_compilemessages.moc"
