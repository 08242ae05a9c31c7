// The built-in structure table's project-model data types: what a reader
// that resolves a built-in type into a data type gets.

#include "builtinstructmanager.h"
#include "variablelists.h"

#include <QtTest>

using namespace ZELStudio;

class TestBuiltInStructs : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        INTERNALSTRUCT.clear();
        BuiltInStructManager::init();
    }

    void arrayMemberGetsElementTypeAndBounds()
    {
        const DUTContent* conn = BuiltInStructManager::find(QStringLiteral("PubSub_UDPConn"));
        QVERIFY(conn && conn->dataType);
        QCOMPARE(conn->dataType->name, QStringLiteral("PubSub_UDPConn"));
        QCOMPARE(conn->dataType->customDataType, qint32(CustomStructType));
        QCOMPARE(conn->dataType->variables.size(), std::size_t(3));
        const auto remote = conn->dataType->variables.front();
        QCOMPARE(remote->name, QStringLiteral("remoteAddr"));
        QCOMPARE(remote->type, QStringLiteral("ARRAY[0..3] OF USINT"));
        QCOMPARE(remote->arrayBaseType, QStringLiteral("USINT"));
        QVERIFY(remote->isArray);
        QCOMPARE(remote->dimensions.size(), std::size_t(1));
        QCOMPARE(remote->dimensions.front().first, QStringLiteral("0"));
        QCOMPARE(remote->dimensions.front().second, QStringLiteral("3"));
        // A plain member is no array.
        QVERIFY(!conn->dataType->variables.at(1)->isArray);
        QCOMPARE(conn->dataType->variables.at(1)->type, QStringLiteral("UINT"));
    }

    void enumerationMembersCarryTheirValue()
    {
        const DUTContent* direction = BuiltInStructManager::find(QStringLiteral("mc_direction"));
        QVERIFY(direction && direction->dataType);
        QCOMPARE(direction->dataType->customDataType, qint32(CustomEnumType));
        const auto negative = direction->dataType->variables.front();
        QCOMPARE(negative->name, QStringLiteral("NEGATIVE"));
        QCOMPARE(negative->initialValueText, QStringLiteral("-1"));
        QVERIFY(negative->type.isEmpty());
        QVERIFY(negative->initialValue.isEmpty());
        // Members are found by name through the data type's index.
        QVERIFY(direction->dataType->findVariable(QStringLiteral("fastest")));
    }

    void arrayBoundsOfSeveralDimensions_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QStringList>("bounds");
        QTest::addColumn<bool>("isArray");
        QTest::newRow("two dimensions") << "ARRAY[1..2,0..9] OF INT" << "INT" << QStringList{"1", "2", "0", "9"}
                                        << true;
        QTest::newRow("lower-case words") << "array[0..1] of BOOL" << "BOOL" << QStringList{"0", "1"} << true;
        QTest::newRow("no brackets") << "ARRAY OF BYTE" << "BYTE" << QStringList{} << false;
        QTest::newRow("a dimension without range") << "ARRAY[5] OF INT" << "INT" << QStringList{} << true;
    }

    void arrayBoundsOfSeveralDimensions()
    {
        QFETCH(QString, type);
        QFETCH(QString, element);
        QFETCH(QStringList, bounds);
        QFETCH(bool, isArray);
        INTERNALSTRUCT.clear();
        BuiltInStructManager::parseJsonData(QJsonDocument::fromJson(
            QStringLiteral(R"({"data":[{"funcName":"Rec","funcType":"struct",
                "funcDetailsData":[{"paragram":"a","type":"%1"}]}]})").arg(type).toUtf8()).object());
        const DUTContent* rec = BuiltInStructManager::find(QStringLiteral("REC"));
        QVERIFY(rec && rec->dataType);
        const auto member = rec->dataType->variables.front();
        QCOMPARE(member->arrayBaseType, element);
        QCOMPARE(member->isArray, isArray);
        QStringList got;
        for (const auto& pair : member->dimensions)
            got << pair.first << pair.second;
        QCOMPARE(got, bounds);
    }

    // Loading the built-in file again adds nothing, and a kept data type
    // outlives the refill that drops its record.
    void secondInitAddsNothingAndKeptTypesSurviveARefill()
    {
        const std::size_t count = INTERNALSTRUCT.size();
        const std::shared_ptr<CustomDataTypeList> kept = BuiltInStructManager::find(QStringLiteral("Axis_Ref"))->dataType;
        BuiltInStructManager::init();
        QCOMPARE(INTERNALSTRUCT.size(), count);
        QCOMPARE(BuiltInStructManager::find(QStringLiteral("Axis_Ref"))->dataType, kept);
        BuiltInStructManager::setBuiltInStruct();
        QVERIFY(BuiltInStructManager::find(QStringLiteral("Axis_Ref"))->dataType != kept);
        QCOMPARE(kept->variables.size(), std::size_t(59));
    }
};

QTEST_GUILESS_MAIN(TestBuiltInStructs)
#include "tst_builtinstructs.moc"
