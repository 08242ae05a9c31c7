#include "base/versioninfomanager.h"

#include <QtTest>

using ZELStudio::SoftwareVersionInfo;
using ZELStudio::VersionInfoManager;

// Version order, release notes and OEM editions.
class TestVersionInfo : public QObject
{
    Q_OBJECT

    static VersionInfoManager* parsed(const QString& path)
    {
        static VersionInfoManager manager;
        manager.parseVersionInfoFile(path);
        return &manager;
    }

private slots:
    void versionOrder_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("1.9 < 1.9.1") << "1.9" << "1.9.1" << -1;
        QTest::newRow("1.9.1 < 1.10") << "1.9.1" << "1.10" << -1;
        QTest::newRow("1.10 > 1.9") << "1.10" << "1.9" << 1;
        QTest::newRow("2.0 == 2.0.0") << "2.0" << "2.0.0" << 0;
        QTest::newRow("2.0.0 < 2.0.1") << "2.0.0" << "2.0.1" << -1;
        QTest::newRow("letters count as 0") << "1.a.3" << "1.0.3" << 0;
        QTest::newRow("empty part counts as 0") << "1..2" << "1.0.2" << 0;
        QTest::newRow("large part") << "1.4294967296" << "1.4294967295" << 1;
    }

    void versionOrder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QCOMPARE(VersionInfoManager::compareVersions(a, b), order);
        QCOMPARE(VersionInfoManager::compareVersions(b, a), -order);
    }

    void releaseNotesAreSortedAndSplit()
    {
        VersionInfoManager* manager = parsed(QStringLiteral(VELMORA_TEST_DATA_DIR "/versionInfo_sample.ini"));
        const QStringList list = manager->getVersionList();
        auto pos = [&](const char* v) { return list.indexOf(QString::fromLatin1(v)); };
        QVERIFY2(pos("1.a.3") >= 0 && pos("1.a.3") < pos("1.9"), qPrintable(list.join(' ')));
        QVERIFY(pos("1.9") < pos("1.9.1"));
        QVERIFY(pos("1.9.1") < pos("1.10"));
        QVERIFY(pos("1.10") < pos("2.0") && pos("1.10") < pos("2.0.0"));
        QVERIFY(pos("2.0") < pos("2.0.1") && pos("2.0.0") < pos("2.0.1"));

        SoftwareVersionInfo info;
        QVERIFY(manager->getVersionInfo(QStringLiteral("1.9.1"), info));
        QCOMPARE(info.version, QStringLiteral("1.9.1"));
        QCOMPARE(info.bugModify, QStringList({"fix one", "fix two", "fix three"}));
        QVERIFY(info.versionNotes.isEmpty());

        QVERIFY(manager->getVersionInfo(QStringLiteral("2.0.1"), info));
        QCOMPARE(info.functionOptimization, QStringList({QString()}));

        QVERIFY(manager->getVersionInfo(QStringLiteral("1.a.3"), info));
        QCOMPARE(info.versionNotes, QStringList({"alpha,beta"}));

        SoftwareVersionInfo untouched;
        untouched.version = QStringLiteral("keep");
        QVERIFY(!manager->getVersionInfo(QStringLiteral("1.9.2"), untouched));
        QVERIFY(!manager->getVersionInfo(QStringLiteral("3.0"), untouched));
        QCOMPARE(untouched.version, QStringLiteral("keep"));
    }

    void missingFileKeepsNotes()
    {
        VersionInfoManager* manager = parsed(QStringLiteral(VELMORA_TEST_DATA_DIR "/versionInfo_sample.ini"));
        const QStringList before = manager->getVersionList();
        QVERIFY(!manager->parseVersionInfoFile(QStringLiteral(VELMORA_TEST_DATA_DIR "/no-such.ini")));
        QCOMPARE(manager->getVersionList(), before);
    }

    void installedNotesInBothLanguages()
    {
        VersionInfoManager manager;
        QVERIFY(manager.parseVersionInfoFile(QStringLiteral(VELMORA_PROGRAM_DIR "/versionInfo/versionInfo_en.ini")));
        QVERIFY(!manager.getVersionList().isEmpty());
        SoftwareVersionInfo info;
        QVERIFY(manager.getVersionInfo(manager.getVersionList().last(), info));
        QVERIFY(!info.newFunction.isEmpty());

        QVERIFY(manager.parseVersionInfoFile(QStringLiteral(VELMORA_PROGRAM_DIR "/versionInfo/versionInfo.ini")));
        QVERIFY(manager.getVersionInfo(manager.getVersionList().last(), info));
        QVERIFY2(info.newFunction.join(QString()).contains(QStringLiteral("崩溃")),
                 qPrintable(info.newFunction.join('|')));
    }

    void editionFromCompanyName_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<int>("edition");
        QTest::newRow("maker") << "Quillane Automation" << 1;
        QTest::newRow("edition 2 lower case") << "holmar instruments ltd" << 2;
        QTest::newRow("edition 2") << "HOLMAR INSTRUMENTS" << 2;
        QTest::newRow("edition 3") << "Tovin Robot Co." << 3;
        QTest::newRow("edition 4") << "MEMRIK" << 4;
        QTest::newRow("first listed wins") << "Memrik for Quillane" << 1;
        QTest::newRow("none") << "Velmora Automation" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void editionFromCompanyName()
    {
        QFETCH(QString, company);
        QTEST(VersionInfoManager::oemEditionForCompany(company), "edition");
    }

    void softwareInfoIsBuiltIn()
    {
        ZELStudio::SoftwareInfo info;
        QVERIFY(VersionInfoManager::getSoftwareInfo(info));
        QVERIFY(!info.productName.isEmpty());
        QVERIFY(!info.productVersion.isEmpty());
        QCOMPARE(info.fileVersion, info.productVersion);
        VersionInfoManager manager;
        QCOMPARE(manager.getOEMInfo(), VersionInfoManager::oemEditionForCompany(info.companyName));
    }
};

QTEST_GUILESS_MAIN(TestVersionInfo)
#include "tst_versioninfo.moc"
