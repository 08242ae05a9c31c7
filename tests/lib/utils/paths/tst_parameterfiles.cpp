// Drive files under the "parameter" folder, found by device group and model
// whatever the letter case of their folders.

#include "paths/apppaths.h"
#include "paths/parameterfiles.h"

#include <QtTest>

using namespace ZELStudio;

namespace {

void writeFile(const QString& path, const QByteArray& content = "x")
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

class TestParameterFiles : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_parameter = AppPaths::appdataPath() + QStringLiteral("/parameter");
        QDir(m_parameter).removeRecursively();
        writeFile(m_parameter + "/SERVO/RX7-A/RX7-A.xlsx");
        writeFile(m_parameter + "/SERVO/parameterUnit.ini");
        writeFile(m_parameter + "/Motion Control/MC-4/ParameterValueConfig.ini");
        writeFile(m_parameter + "/vfd/VX-1/ParameterTable/1.2/VX-1_en.xlsx");
    }

    void cleanup() { QDir(m_parameter).removeRecursively(); }

    void findsInAnyCase_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("SERVO") << "SERVO" << "RX7-A" << "RX7-A.xlsx" << "SERVO/RX7-A/RX7-A.xlsx";
        QTest::newRow("servo") << "servo" << "RX7-A" << "RX7-A.xlsx" << "SERVO/RX7-A/RX7-A.xlsx";
        QTest::newRow("Servo, model in other case") << "Servo" << "rx7-a" << "RX7-A.xlsx" << "SERVO/RX7-A/RX7-A.xlsx";
        QTest::newRow("group file") << "servo" << "" << "parameterUnit.ini" << "SERVO/parameterUnit.ini";
        QTest::newRow("Motion Control") << "Motion Control" << "MC-4" << "ParameterValueConfig.ini"
                                        << "Motion Control/MC-4/ParameterValueConfig.ini";
        QTest::newRow("motion control") << "motion control" << "mc-4" << "ParameterValueConfig.ini"
                                        << "Motion Control/MC-4/ParameterValueConfig.ini";
        QTest::newRow("VFD finds vfd, sub-folders") << "VFD" << "VX-1" << "ParameterTable/1.2/VX-1_en.xlsx"
                                                    << "vfd/VX-1/ParameterTable/1.2/VX-1_en.xlsx";
        QTest::newRow("missing file") << "SERVO" << "RX7-A" << "other.xlsx" << "";
        QTest::newRow("missing model") << "SERVO" << "RX8" << "RX7-A.xlsx" << "";
        QTest::newRow("missing group") << "PLC" << "RX7-A" << "RX7-A.xlsx" << "";
        QTest::newRow("folder is no file") << "SERVO" << "" << "RX7-A" << "";
        QTest::newRow("separator in group") << "SERVO/RX7-A" << "" << "RX7-A.xlsx" << "";
        QTest::newRow("step up in model") << "SERVO" << ".." << "SERVO/parameterUnit.ini" << "";
        QTest::newRow("step up in file") << "SERVO" << "RX7-A" << "../parameterUnit.ini" << "";
        QTest::newRow("absolute file") << "SERVO" << "RX7-A" << "/etc/hostname" << "";
        QTest::newRow("empty group") << "" << "RX7-A" << "RX7-A.xlsx" << "";
    }

    void findsInAnyCase()
    {
        QFETCH(QString, group);
        QFETCH(QString, model);
        QFETCH(QString, fileName);
        QFETCH(QString, expected);
        const QString found = ParameterFiles::find(group, model, fileName);
        QCOMPARE(found, expected.isEmpty() ? QString() : m_parameter + QLatin1Char('/') + expected);
    }

    // A link inside the folder that leads out of it finds nothing.
    void linkOutOfTheFolderFindsNothing()
    {
        const QString outside = AppPaths::appdataPath() + QStringLiteral("/outside/secret.ini");
        writeFile(outside);
        QVERIFY(QFile::link(outside, m_parameter + "/SERVO/RX7-A/secret.ini"));
        QVERIFY(ParameterFiles::find("servo", "RX7-A", "secret.ini").isEmpty());
        QFile::remove(outside);
    }

    void installedPathNamesTheProgramFolder()
    {
        QCOMPARE(ParameterFiles::installedPath("SERVO", "RX7-A", "a.ini"),
                 AppPaths::programDir() + "/parameter/SERVO/RX7-A/a.ini");
        QCOMPARE(ParameterFiles::installedPath("SERVO", "", "u.ini"), AppPaths::programDir() + "/parameter/SERVO/u.ini");
    }

private:
    QString m_parameter;
};

QTEST_GUILESS_MAIN(TestParameterFiles)
#include "tst_parameterfiles.moc"
