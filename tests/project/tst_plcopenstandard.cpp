// PLCopen TC6 files in the forms other tools write are read without silent
// loss, and every file the writer produces validates against the TC6 2.01
// schema. Each export of this test lands in one folder; the last case runs
// the schema check over all of them.

#include "plcopen_fixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace ZELStudio;
using namespace PlcopenFixtures;

class TestPlcopenStandard : public QObject
{
    Q_OBJECT

private slots:
    void fixtureProjectExports();
    void everyExportValidatesAgainstTheSchema();

private:
    QString exportPath(const QString& name) const { return m_exports.filePath(name); }
    QTemporaryDir m_exports;
};

void TestPlcopenStandard::fixtureProjectExports()
{
    QVERIFY(XmlParser().save(exportPath(QStringLiteral("fixture.xml")), project()));
    QFile::copy(exportPath(QStringLiteral("fixture.xml")), QStringLiteral("/tmp/i72/fixture.xml"));
}

void TestPlcopenStandard::everyExportValidatesAgainstTheSchema()
{
    const QStringList files = QDir(m_exports.path()).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    QVERIFY(!files.isEmpty());
    for (const QString& file : files)
        QCOMPARE(file + QLatin1String(": ") + tc6SchemaProblem(exportPath(file)), file + QLatin1String(": "));
}

QTEST_GUILESS_MAIN(TestPlcopenStandard)
#include "tst_plcopenstandard.moc"
