// Helpers behind the shell's commands: the support package, the clean-up of
// an abandoned import, and the project tree's default width.

#include "commands/abandonedimport.h"
#include "commands/supportpackagewriter.h"
#include "docking/docklayouthelpers.h"

#include <qtadvanceddocking/DockSplitter.h>

#include <quazip5/quazip.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace ZELStudio;

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestShellCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void supportPackageHoldsLogsDumpsAndChosenDevices()
    {
        const QString logs = m_dir.filePath(QStringLiteral("logs"));
        const QString dumps = m_dir.filePath(QStringLiteral("dumps"));
        const QString project = m_dir.filePath(QStringLiteral("project"));
        QVERIFY(writeFile(logs + QStringLiteral("/a.log"), "log"));
        QVERIFY(writeFile(logs + QStringLiteral("/old/b.log"), "older"));
        QVERIFY(writeFile(dumps + QStringLiteral("/v1.dmp"), "dump"));
        QVERIFY(writeFile(project + QStringLiteral("/project.prj"), "prj"));
        QVERIFY(writeFile(project + QStringLiteral("/PLC_1/build/project.st"), "code"));
        QVERIFY(writeFile(project + QStringLiteral("/Drive/x.txt"), "not chosen"));
        QVERIFY(writeFile(m_dir.filePath(QStringLiteral("secret.txt")), "outside"));
        const QString zipPath = m_dir.filePath(QStringLiteral("package.zip"));
        QString error;
        QVERIFY2(SupportPackageWriter::write(zipPath, logs, dumps, project,
                                             {QStringLiteral("PLC_1"), QStringLiteral(".."), QStringLiteral("Missing")},
                                             &error),
                 qPrintable(error));
        QuaZip zip(zipPath);
        QVERIFY(zip.open(QuaZip::mdUnzip));
        QStringList names = zip.getFileNameList();
        names.sort();
        QCOMPARE(names, (QStringList{QStringLiteral("DumpLog/v1.dmp"), QStringLiteral("Project/PLC_1/build/project.st"),
                                     QStringLiteral("Project/project.prj"), QStringLiteral("SoftwareLog/a.log"),
                                     QStringLiteral("SoftwareLog/old/b.log")}));
        QVERIFY(!QFile::exists(zipPath + QStringLiteral(".part")));
    }

    void supportPackageThatCannotBeWrittenLeavesNothing()
    {
        const QString zipPath = m_dir.filePath(QStringLiteral("no/such/folder/package.zip"));
        QVERIFY(!SupportPackageWriter::write(zipPath, QString(), QString(), QString(), {}));
        QVERIFY(!QFile::exists(zipPath));
        QVERIFY(!QFile::exists(zipPath + QStringLiteral(".part")));
    }

    void abandonedImportRemovesOnlyWhatItMade()
    {
        const QString made = m_dir.filePath(QStringLiteral("made"));
        QVERIFY(writeFile(made + QStringLiteral("/project.prj"), "p"));
        QVERIFY(writeFile(made + QStringLiteral("/project.prj.lock"), ""));
        QVERIFY(removeAbandonedImport(made));
        QVERIFY(!QFileInfo::exists(made));

        const QString picked = m_dir.filePath(QStringLiteral("picked"));
        QVERIFY(writeFile(picked + QStringLiteral("/project.prj"), "p"));
        QVERIFY(writeFile(picked + QStringLiteral("/notes.txt"), "the user's own"));
        removeAbandonedImport(picked);
        QVERIFY(QFile::exists(picked + QStringLiteral("/notes.txt")));
        QVERIFY(!QFile::exists(picked + QStringLiteral("/project.prj")));
    }

    void projectTreeDefaultWidth_data()
    {
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("side");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("260, tree first") << 260 << 0 << QList<int>{255, 5};
        QTest::newRow("259 is left alone") << 259 << 0 << QList<int>{};
        QTest::newRow("1000, tree second") << 1000 << 1 << QList<int>{745, 255};
    }

    void projectTreeDefaultWidth()
    {
        QFETCH(int, span);
        QFETCH(int, side);
        QFETCH(QList<int>, sizes);
        ads::CDockSplitter splitter(Qt::Horizontal);
        auto* first = new QWidget;
        auto* second = new QWidget;
        splitter.addWidget(first);
        splitter.addWidget(second);
        auto* area = new QWidget(side == 0 ? first : second);
        QCOMPARE(DockLayout::projectTreeSplit(&splitter, area, span), sizes);
        QCOMPARE(DockLayout::findSplitterByOrientation(area, Qt::Horizontal), &splitter);
        QCOMPARE(DockLayout::findSplitterByOrientation(area, Qt::Vertical), nullptr);
    }
};

QTEST_MAIN(TestShellCommands)
#include "tst_shellcommands.moc"
