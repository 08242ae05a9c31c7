// The library catalogue: the built-in catalogue in both languages, the
// compiler list, installed library files, picker groups, the user library
// and its JSON form.

#include "libfixture.h"
#include "libmanager.h"

#include "builtinstructmanager.h"

#include <QtTest>

using namespace LibFixture;

class TestLibCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        setLanguage(1);
        removeUserFolder(QStringLiteral("lib"));
        removeUserFolder(QStringLiteral("config"));
    }

    void builtInCatalogue_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("motion");
        QTest::addColumn<QString>("resetFolder");
        QTest::newRow("English") << 0 << "MC" << "Administrative";
        QTest::newRow("Chinese") << 1 << QStringLiteral("运动控制") << QStringLiteral("轴管理");
        QTest::newRow("other number") << 7 << QStringLiteral("运动控制") << QStringLiteral("轴管理");
    }

    void builtInCatalogue()
    {
        QFETCH(int, language);
        QFETCH(QString, motion);
        QFETCH(QString, resetFolder);
        setLanguage(language);
        LibManager catalogue;
        catalogue.init();
        QCOMPARE(catalogue.getCompanyName(), QStringLiteral("Tarsel"));
        QCOMPARE(catalogue.getLibName(), QStringLiteral("QD208"));
        QCOMPARE(catalogue.getLibVersion(), QStringLiteral("V1.0"));
        const auto groups = catalogue.getDefaultLibCategoryList();
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups[0].name, motion);
        QCOMPARE(groups[0].attrs.size(), 18);
        QCOMPARE(groups[1].name, QStringLiteral("OPCUA"));
        QCOMPARE(groups[1].attrs.size(), 2);
        for (const auto& group : groups) {
            for (const auto& attr : group.attrs)
                QCOMPARE(attr.type, QStringLiteral("FUNCTION_BLOCK"));
        }
        QVERIFY(catalogue.getDefaultLibFuncList().isEmpty());
        // MC_Reset with its pins and folder.
        const auto defaults = catalogue.getDefaultLibList();
        const auto reset = std::find_if(defaults[0].libTypeData.begin(), defaults[0].libTypeData.end(),
                                        [](const LibManager::LibTypeData& e) { return e.funcName == "MC_Reset"; });
        QVERIFY(reset != defaults[0].libTypeData.end());
        QCOMPARE(reset->funcPos, resetFolder);
        QStringList pins;
        for (const auto& pin : reset->funcDetailsData)
            pins << pin.declare + " " + pin.paragram + " " + pin.type;
        QCOMPARE(pins, (QStringList{"Input EN BOOL", "InOut Axis Axis_Ref", "Input Execute BOOL", "Output ENO BOOL",
                                    "Output Done BOOL", "Output Busy BOOL", "Output Error BOOL",
                                    "Output ErrorID MC_Error"}));
        QCOMPARE(LibManager::getUserDIYLibConfigPath().endsWith(language == 0 ? "/userConfig_en.json"
                                                                              : "/userConfig.json"),
                 true);
    }

    // The compiler list: one "\n\n" per entry of the group "1", written
    // only into an existing "config" folder.
    void compilerList()
    {
        LibManager withoutFolder;
        withoutFolder.init();
        QVERIFY(!QFileInfo::exists(LibManager::compilerListPath()));
        QVERIFY(QDir().mkpath(userPath(QStringLiteral("config"))));
        LibManager catalogue;
        catalogue.init();
        QFile list(LibManager::compilerListPath());
        QVERIFY(list.open(QIODevice::ReadOnly));
        QCOMPARE(list.readAll(), QByteArray(36, '\n'));
    }

    // A list that cannot be written is reported, not half written: here a
    // folder stands where the file belongs.
    void compilerListWriteFailureIsReported()
    {
        QVERIFY(QDir().mkpath(LibManager::compilerListPath()));
        LibManager catalogue;
        catalogue.init();
        QVERIFY(!catalogue.writeConfigFileForCompiler());
        QVERIFY(QFileInfo(LibManager::compilerListPath()).isDir());
    }

    void importedLibraryFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("entries");
        const QByteArray good = libraryFile("Acme", "Motion", "1.0", "Tools", acmeEntries());
        QTest::newRow("library form") << good << true << 3;
        QTest::newRow("empty libTypeData") << libraryFile("Acme", "Empty", "1.0", "Tools", "[]") << true << 0;
        QTest::newRow("data as an array") << QByteArray(R"({"libInfo":{"companyName":"A","libName":"B",
            "version":"1","libCategory":"C"},"data":[{"libTypeData":[]}]})") << false << 0;
        QTest::newRow("no libCategory") << QByteArray(R"({"libInfo":{"companyName":"A","libName":"B",
            "version":"1"},"data":{"libTypeData":[]}})") << false << 0;
        QTest::newRow("libTypeData not an array") << QByteArray(R"({"libInfo":{"companyName":"A","libName":"B",
            "version":"1","libCategory":"C"},"data":{"libTypeData":{}}})") << false << 0;
        QTest::newRow("no JSON") << QByteArray("{\"libInfo\":") << false << 0;
    }

    void importedLibraryFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, taken);
        QFETCH(int, entries);
        QVERIFY(writeUserFile(QStringLiteral("lib/x/x.json"), file));
        LibManager catalogue;
        catalogue.init();
        QCOMPARE(catalogue.getExternImportLibList().size(), taken ? 1 : 0);
        if (!taken)
            return;
        const LibManager::LibType lib = catalogue.getExternImportLibList().first();
        QCOMPARE(lib.libTypeData.size(), entries);
        QCOMPARE(lib.libTypeName, QStringLiteral("Tools"));
        QVERIFY(lib.libTypeId.isEmpty());
        // The dependency without a version is skipped.
        QCOMPARE(lib.dependLibInfo.size(), 1);
        QCOMPARE(lib.dependLibInfo.first().libName, QStringLiteral("QD208"));
        // No picker group for a library without entries of the kind.
        QCOMPARE(catalogue.getImportLibFBList().size(), entries > 0 ? 1 : 0);
        QCOMPARE(catalogue.getImportLibFuncList().size(), entries > 0 ? 1 : 0);
    }

    // One file read twice gives two records; removal ignores letter case
    // and drops the first match only.
    void removalDropsTheFirstMatch()
    {
        QVERIFY(writeUserFile(QStringLiteral("a.json"), libraryFile("Acme", "Motion", "1.0", "A", acmeEntries())));
        QVERIFY(writeUserFile(QStringLiteral("b.json"), libraryFile("Acme", "Motion", "2.0", "B", acmeEntries())));
        LibManager catalogue;
        QVERIFY(catalogue.parseExternImportLib(userPath("a.json")));
        QVERIFY(catalogue.parseExternImportLib(userPath("b.json")));
        QVERIFY(catalogue.parseExternImportLib(userPath("a.json")));
        QCOMPARE(catalogue.getExternImportLibList().size(), 3);
        QVERIFY(catalogue.getExternImportLibList()[0] == catalogue.getExternImportLibList()[2]);
        catalogue.removeExternImportLibList("ACME", "motion", "1.0");
        QCOMPARE(catalogue.getExternImportLibList().size(), 2);
        QCOMPARE(catalogue.getExternImportLibList()[0].version, QStringLiteral("2.0"));
        QCOMPARE(catalogue.getExternImportLibList()[1].version, QStringLiteral("1.0"));
        catalogue.removeExternImportLibList("Acme", "Motion", "3.0");
        QCOMPARE(catalogue.getExternImportLibList().size(), 2);
    }

    void pickerGroupsOfUserAndImportedLists()
    {
        installAcme();
        LibManager catalogue;
        catalogue.init();
        LibManager::LibType user;
        user.libTypeName = QStringLiteral("Custom library");
        LibManager::LibTypeData fb;
        fb.funcType = QStringLiteral("functionblock");
        fb.funcName = QStringLiteral("FB_MOTOR");
        LibManager::LibTypeData untyped;
        untyped.funcName = QStringLiteral("NOKIND");
        user.libTypeData = {fb, untyped};
        catalogue.addUserDIYLib(user);
        const auto blocks = catalogue.getUserDIYLibFBList(true);
        QCOMPARE(blocks.size(), 2);
        QCOMPARE(blocks[0].name, QStringLiteral("Custom library"));
        QCOMPARE(blocks[0].attrs.size(), 1);
        QCOMPARE(blocks[1].name, QStringLiteral("Acme tools"));
        QCOMPARE(blocks[1].attrs.size(), 2);
        QCOMPARE(catalogue.getUserDIYLibFBList(false).size(), 1);
        const auto functions = catalogue.getUserDIYLibFuncList(true);
        QCOMPARE(functions.size(), 1);
        QCOMPARE(functions[0].attrs.first().name, QStringLiteral("???_TO_???"));
        QCOMPARE(functions[0].attrs.first().type, QStringLiteral("FUNCTION"));
    }

    // A built-in category takes the kind of its first entry.
    void builtInCategoryKindIsItsFirstEntrys()
    {
        LibManager catalogue;
        QList<LibManager::LibType> list;
        LibManager::parseJsonData(QJsonDocument::fromJson(R"({"data":[
            {"libTypeName":"Mixed","libTypeData":[{"funcType":"functionblock","funcName":"A"},
                                                 {"funcType":"function","funcName":"B"}]},
            {"libTypeName":"Funcs","libTypeData":[{"funcType":"function","funcName":"C"}]},
            {}, 5]})").object(), list);
        QCOMPARE(list.size(), 3);
        QVERIFY(list[2].libTypeName.isEmpty());
        QVERIFY(catalogue.readLibFromFile(QString(), list) == false);
        // Through a file, so that the catalogue's own list is filled.
        QVERIFY(writeUserFile("mixed.json", QJsonDocument(QJsonObject{{"data", QJsonArray{
            QJsonObject{{"libTypeName", "Mixed"}, {"libTypeData", QJsonArray{
                QJsonObject{{"funcType", "functionblock"}, {"funcName", "A"}},
                QJsonObject{{"funcType", "function"}, {"funcName", "B"}}}}},
            QJsonObject{{"libTypeName", "Funcs"}, {"libTypeData", QJsonArray{
                QJsonObject{{"funcType", "function"}, {"funcName", "C"}}}}}}}}).toJson()));
        catalogue.insertUserDiyLibByFile(userPath("mixed.json"));
        QCOMPARE(catalogue.getUserDIYLibList().size(), 2);
        QCOMPARE(catalogue.getUserDIYLibFBList(false).first().attrs.size(), 1);
    }

    void userLibraryMergeSkipsKnownNames()
    {
        LibManager catalogue;
        LibManager::LibType group;
        group.libTypeName = QStringLiteral("G");
        LibManager::LibTypeData a;
        a.funcName = QStringLiteral("A");
        group.libTypeData = {a};
        catalogue.addUserDIYLib(group);
        QVERIFY(writeUserFile("merge.json", R"({"data":[{"libTypeName":"F","libTypeData":[
            {"funcName":"A"},{"funcName":"B"},{"funcName":"B"}]},{"libTypeName":"Second"}]})"));
        catalogue.insertUserDiyLibByFile(userPath("merge.json"));
        QCOMPARE(catalogue.getUserDIYLibList().size(), 1);
        QStringList names;
        const auto user = catalogue.getUserDIYLibList();
        for (const auto& entry : user.first().libTypeData)
            names << entry.funcName;
        QCOMPARE(names, (QStringList{"A", "B"}));
        QVERIFY(catalogue.isAppearedInUserDiyLib("B"));
        QVERIFY(!catalogue.isAppearedInUserDiyLib("b"));
        catalogue.addUserDIYLib(QStringLiteral("nope"), a);
        catalogue.deleteUserDIYLib(QStringLiteral("G"));
        QVERIFY(catalogue.getUserDIYLibList().isEmpty());
    }

    // The written form: four-space indent, keys ascending, no "funcbody";
    // reading it back gives the entry without its body.
    void userLibraryJson()
    {
        LibManager catalogue;
        QCOMPARE(catalogue.getUserDiyLibJsonByNodeName("X"), QByteArray("{\n    \"data\": [\n    ]\n}\n"));
        LibManager::LibType group;
        group.libTypeId = QStringLiteral("0");
        group.libTypeName = QStringLiteral("Custom library");
        LibManager::LibTypeData entry;
        entry.funcType = QStringLiteral("function");
        entry.funcName = QStringLiteral("F1");
        entry.funcbody = QStringLiteral("secret body");
        entry.funcDetailsData = {LibManager::LibFuncDetailsData("Input", "", "EN", "BOOL", "none")};
        group.libTypeData = {entry};
        catalogue.addUserDIYLib(group);
        const QByteArray expected = "{\n"
                                    "    \"data\": [\n"
                                    "        {\n"
                                    "            \"libTypeData\": [\n"
                                    "                {\n"
                                    "                    \"funcDetailsData\": [\n"
                                    "                        {\n"
                                    "                            \"declare\": \"Input\",\n"
                                    "                            \"message\": \"\",\n"
                                    "                            \"paragram\": \"EN\",\n"
                                    "                            \"pinAttribute\": \"none\",\n"
                                    "                            \"type\": \"BOOL\"\n"
                                    "                        }\n"
                                    "                    ],\n"
                                    "                    \"funcMessage\": \"\",\n"
                                    "                    \"funcName\": \"F1\",\n"
                                    "                    \"funcOutputData\": \"\",\n"
                                    "                    \"funcPos\": \"\",\n"
                                    "                    \"funcType\": \"function\",\n"
                                    "                    \"generationEnable\": \"\"\n"
                                    "                }\n"
                                    "            ],\n"
                                    "            \"libTypeId\": \"0\",\n"
                                    "            \"libTypeName\": \"Custom library\"\n"
                                    "        }\n"
                                    "    ]\n"
                                    "}\n";
        QCOMPARE(catalogue.getUserDiyLibJsonByNodeName("F1"), expected);
        QVERIFY(!catalogue.getUserDiyLibJsonByNodeName("f1").contains("F1"));

        QVERIFY(catalogue.updateUserDIYLibConfigFile());
        QFile written(LibManager::getUserDIYLibConfigPath());
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), expected);
        LibManager reader;
        reader.insertUserDiyLibByFile(LibManager::getUserDIYLibConfigPath());
        QCOMPARE(reader.getUserDIYLibList().first().libTypeData.first().funcName, QStringLiteral("F1"));
        QVERIFY(reader.getUserDIYLibList().first().libTypeData.first().funcbody.isEmpty());
    }

    void internalTypesGroup()
    {
        ZELStudio::INTERNALSTRUCT.clear();
        QCOMPARE(LibManager::getInternalDutLibList().name, QStringLiteral("Application"));
        QVERIFY(LibManager::getInternalDutLibList().attrs.isEmpty());
        ZELStudio::BuiltInStructManager::init();
        const auto group = LibManager::getInternalDutLibList();
        QCOMPARE(group.attrs.size(), 51);
        QCOMPARE(group.attrs.first().name, QStringLiteral("AxisType"));
        QCOMPARE(group.attrs.first().type, QStringLiteral("Type"));
    }
};

QTEST_GUILESS_MAIN(TestLibCatalogue)
#include "tst_libcatalogue.moc"
