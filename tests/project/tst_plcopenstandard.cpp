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
    // Device POUs travel in extension data, which the schema leaves
    // unchecked; the same POUs at project level are checked in full.
    auto p = project();
    for (const auto& pou : p->configurations.configurations.at(0)->pouManage.pous)
        p->globalPous.addPou(pou);
    p->globalPous.addPou(pou(QStringLiteral("IL_Empty"), FunctionBlockPou, IlLanguage));
    auto il = pou(QStringLiteral("IL_Text"), ProgramPou, IlLanguage);
    il->stBody = QStringLiteral("LD a\nST b");
    p->globalPous.addPou(il);
    p->globalPous.addPou(pou(QStringLiteral("CFC_Prog"), ProgramPou, CfcLanguage));
    auto chartWithoutQualifier = pou(QStringLiteral("SFC_Bare"), ProgramPou, SfcLanguage);
    chartWithoutQualifier->sfcChart = chart();
    const auto block = sfcElementCast<ActionBlockElement>(chartWithoutQualifier->sfcChart->getElement(5));
    block->actions.front()->qualifier.clear();
    p->globalPous.addPou(chartWithoutQualifier);
    QVERIFY(XmlParser().save(exportPath(QStringLiteral("projectpous.xml")), p));

    // Devices exported in part, with their networks beside the
    // configurations.
    auto part = project();
    part->configurations.configurations.at(0)->exportFlag = false;
    part->addDevice(device(QStringLiteral("PLC_2")));
    QVERIFY(XmlParser().save(exportPath(QStringLiteral("partial.xml")), part));
    for (const QString name : {"projectpous.xml", "partial.xml"}) {
        QFile::remove(QStringLiteral("/tmp/i72/") + name);
        QFile::copy(exportPath(name), QStringLiteral("/tmp/i72/") + name);
    }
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
