#include "helpers/fileHelpers.h"
#include "helpers/pinyin.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace ZELStudio;

class TestFileHelpers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hideDirectory();
    void deleteSingleFile();
    void deleteMatchingFiles();
    void suffixFileExists();
    void deleteDirStopsAtNamedFolder();
    void deleteDirLeavesLinkTargets();
    void deleteDirWithHiddenEntry();
    void readStopsAtZeroByte();
    void writeAndReadBack();
    void writeFailsInMissingFolder();
    void timeStamp();

    void pinyin_data();
    void pinyin();
    void pinyinTable();

private:
    void touch(const QString& path, const QByteArray& content = "x");
    QTemporaryDir* temp_ = nullptr;
};

void TestFileHelpers::init()
{
    temp_ = new QTemporaryDir;
    QVERIFY(temp_->isValid());
}

void TestFileHelpers::cleanup()
{
    delete temp_;
    temp_ = nullptr;
}

void TestFileHelpers::touch(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void TestFileHelpers::hideDirectory()
{
    const QString work = temp_->filePath("work");
    QVERIFY(createHideDirectory(work, false));
    QVERIFY(QDir(work).exists());
    touch(work + "/keep.txt");
    QVERIFY(createHideDirectory(work, false));
    QVERIFY(QFile::exists(work + "/keep.txt"));
    QVERIFY(createHideDirectory(work, true));
    QVERIFY(QDir(work).exists());
    QVERIFY(QDir(work).isEmpty());
    // One level only: the parent must exist.
    QVERIFY(!createHideDirectory(temp_->filePath("missing/work"), false));
}

void TestFileHelpers::deleteSingleFile()
{
    const QString file = temp_->filePath("a.o");
    touch(file);
    QVERIFY(deleteFile(file));
    QVERIFY(!QFile::exists(file));
    QVERIFY(!deleteFile(file));
    QVERIFY(!deleteFile(QString()));
    // A directory counts as existing and stays.
    QVERIFY(deleteFile(temp_->path()));
    QVERIFY(QDir(temp_->path()).exists());
}

void TestFileHelpers::deleteMatchingFiles()
{
    QDir(temp_->path()).mkdir("sub");
    touch(temp_->filePath("a.o"));
    touch(temp_->filePath("b.c"));
    touch(temp_->filePath("sub/c.o"));
    QVERIFY(deleteFiles(temp_->path(), {"*.o"}));
    QVERIFY(!QFile::exists(temp_->filePath("a.o")));
    QVERIFY(QFile::exists(temp_->filePath("b.c")));
    QVERIFY(QFile::exists(temp_->filePath("sub/c.o")));
    QVERIFY(deleteFiles(temp_->filePath("missing"), {"*.o"}));
    QVERIFY(!deleteFiles(QString(), {"*.o"}));
}

void TestFileHelpers::suffixFileExists()
{
    QDir(temp_->path()).mkdir("lib.d");
    touch(temp_->filePath("a.st"));
    QVERIFY(isExistSuffixFile(temp_->path(), {"*.st"}));
    QVERIFY(isExistSuffixFile(temp_->path(), {"*.d"}));
    QVERIFY(!isExistSuffixFile(temp_->path(), {"*.o"}));
    QVERIFY(!isExistSuffixFile(temp_->filePath("missing"), {"*"}));
    QVERIFY(!isExistSuffixFile(QString(), {"*"}));
}

void TestFileHelpers::deleteDirStopsAtNamedFolder()
{
    // a/b/c where b holds only c: removing c must not take b (or a) along.
    QDir root(temp_->path());
    QVERIFY(root.mkpath("a/b/c/d"));
    touch(temp_->filePath("a/b/c/file.txt"));
    touch(temp_->filePath("a/b/c/d/deep.txt"));
    QVERIFY(DeleteDir(temp_->filePath("a/b/c")));
    QVERIFY(!QDir(temp_->filePath("a/b/c")).exists());
    QVERIFY(QDir(temp_->filePath("a/b")).exists());
    QVERIFY(QDir(temp_->filePath("a")).exists());
    QVERIFY(DeleteDir(temp_->filePath("a/b/c")));
    QVERIFY(!DeleteDir(QString()));
}

void TestFileHelpers::deleteDirLeavesLinkTargets()
{
    QDir root(temp_->path());
    QVERIFY(root.mkpath("precious"));
    touch(temp_->filePath("precious/data.txt"));
    QVERIFY(root.mkpath("build"));
    QVERIFY(QFile::link(temp_->filePath("precious"), temp_->filePath("build/link")));
    QVERIFY(DeleteDir(temp_->filePath("build")));
    QVERIFY(!QDir(temp_->filePath("build")).exists());
    QVERIFY(QFile::exists(temp_->filePath("precious/data.txt")));
}

void TestFileHelpers::deleteDirWithHiddenEntry()
{
    QDir root(temp_->path());
    QVERIFY(root.mkpath("work"));
    touch(temp_->filePath("work/.hidden"));
    touch(temp_->filePath("work/visible"));
    QVERIFY(!DeleteDir(temp_->filePath("work")));
    QVERIFY(QFile::exists(temp_->filePath("work/.hidden")));
    QVERIFY(!QFile::exists(temp_->filePath("work/visible")));
}

void TestFileHelpers::readStopsAtZeroByte()
{
    const QString file = temp_->filePath("zero.bin");
    touch(file, QByteArray("A\0B", 3));
    QString text = "old";
    QVERIFY(readFile(file, text));
    QCOMPARE(text, QStringLiteral("A"));

    touch(file, QByteArray());
    QVERIFY(readFile(file, text));
    QVERIFY(text.isNull());

    text = "kept";
    QVERIFY(!readFile(temp_->filePath("missing"), text));
    QCOMPARE(text, QStringLiteral("kept"));
}

void TestFileHelpers::writeAndReadBack()
{
    const QString file = temp_->filePath("out.st");
    touch(file, "a much longer old content that must disappear");
    QVERIFY(writeFile(file, QStringLiteral(u"电机 := 1;")));
    QString text;
    QVERIFY(readFile(file, text));
    QCOMPARE(text, QStringLiteral(u"电机 := 1;"));

    QVERIFY(writeFile(file, QStringLiteral("ab") + QChar(0) + QStringLiteral("cd")));
    QFile raw(file);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QCOMPARE(raw.readAll(), QByteArray("ab"));
}

void TestFileHelpers::writeFailsInMissingFolder()
{
    QVERIFY(!writeFile(temp_->filePath("missing/out.st"), QStringLiteral("x")));
}

void TestFileHelpers::timeStamp()
{
    const QString stamp = getDataTimeString();
    QVERIFY2(QRegularExpression(QStringLiteral("^[1-9]\\d*(_(0|[1-9]\\d*)){6}$")).match(stamp).hasMatch(),
             qPrintable(stamp));
    QCOMPARE(stamp.split('_').first().toInt(), QDate::currentDate().year());
}

void TestFileHelpers::pinyin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("initials");
    QTest::newRow("mixed") << QStringLiteral(u"PID控制") << "PIDkz";
    QTest::newRow("digit") << QStringLiteral(u"中文1") << "zw1";
    QTest::newRow("table ends") << QStringLiteral(u"阿座") << "az";
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("full-width comma") << QStringLiteral(u"a，") << QStringLiteral("a") + QChar(0);
}

void TestFileHelpers::pinyin()
{
    QFETCH(QString, text);
    QFETCH(QString, initials);
    QCOMPARE(getChineseSpell(text), initials);
}

void TestFileHelpers::pinyinTable()
{
    QVERIFY(In(0x4E00, 0x9FA5, 0x4E2D));
    QVERIFY(!In(0x4E00, 0x9FA5, 0x9FA6));
    QCOMPARE(convert(0xB0A1), 'a');
    QCOMPARE(convert(0xD7F9), 'z');
    QCOMPARE(convert(0xCBF5), char(0));
    QCOMPARE(convert(0xB0A0), char(0));
    QCOMPARE(convert(0x1B0A1), char(0));
}

QTEST_GUILESS_MAIN(TestFileHelpers)
#include "tst_filehelpers.moc"
