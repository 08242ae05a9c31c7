// The cross-reference record: its fresh state, equality over the place
// (not the text-hit details), the hash, and its trip through a QVariant.

#include "crossreferenceinfo.h"

#include <QSet>
#include <QtTest>

class TestCrossReferenceInfo : public QObject
{
    Q_OBJECT

    static CrossReferenceInfo place()
    {
        CrossReferenceInfo info;
        info.objectName = QStringLiteral("MAIN");
        info.deviceName = QStringLiteral("PLC1");
        info.varName = QStringLiteral("x");
        info.line = 3;
        info.elementId = Q_INT64_C(0x100000001);
        info.kind = 3;
        info.lineText = QStringLiteral("y := x;");
        return info;
    }

private slots:
    void freshRecord()
    {
        const CrossReferenceInfo info;
        QCOMPARE(info.pin, -1);
        QCOMPARE(info.kind, 0);
        QCOMPARE(info.line, 0);
        QCOMPARE(info.elementId, qint64(0));
        QCOMPARE(info.startColumn, 0);
        QCOMPARE(info.endColumn, 0);
        QVERIFY(info.objectName.isEmpty() && info.positionText.isEmpty());
    }

    void textHitDetailsTakeNoPart()
    {
        CrossReferenceInfo a = place();
        CrossReferenceInfo b = place();
        b.oldText = QStringLiteral("x");
        b.newText = QStringLiteral("z");
        b.startColumn = 5;
        b.endColumn = 6;
        QVERIFY(a == b);
        QCOMPARE(qHash(a), qHash(b));
        QCOMPARE(qHash(a), qHash(3, 0) ^ qHash(Q_INT64_C(0x100000001), 0));
        QCOMPARE(QSet<CrossReferenceInfo>({a, b}).size(), 1);
    }

    void placeFieldsDecide_data()
    {
        QTest::addColumn<int>("field");
        for (int i = 0; i < 13; ++i)
            QTest::addRow("field %d", i + 1) << i;
    }
    void placeFieldsDecide()
    {
        QFETCH(int, field);
        CrossReferenceInfo b = place();
        switch (field) {
        case 0: b.objectName += QLatin1Char('2'); break;
        case 1: b.deviceName = QStringLiteral("plc1"); break; // case counts
        case 2: b.extraName = QStringLiteral("Act1"); break;
        case 3: b.varName = QStringLiteral("X"); break;
        case 4: b.line += 1; break;
        case 5: b.elementId += 1; break;
        case 6: b.pin = 0; break;
        case 7: b.kind = 4; break;
        case 8: b.lineText += QLatin1Char(' '); break;
        case 9: b.dataType = QStringLiteral("INT"); break;
        case 10: b.address = QStringLiteral("%IX0.0"); break;
        case 11: b.positionText = QStringLiteral("ST: Line 4"); break;
        case 12: b.comment = QStringLiteral("c"); break;
        }
        QVERIFY(!(place() == b));
    }

    void survivesCopyAndVariant()
    {
        CrossReferenceInfo::registerMetaType();
        QVERIFY(QMetaType::type("SCrossReferenceInfo") != QMetaType::UnknownType);
        const CrossReferenceInfo copy = place();
        QCOMPARE(copy.elementId, Q_INT64_C(0x100000001));
        QCOMPARE(copy.pin, -1);
        const QVariant value = QVariant::fromValue(copy);
        QVERIFY(value.canConvert<CrossReferenceInfo>());
        const CrossReferenceInfo back = value.value<CrossReferenceInfo>();
        QCOMPARE(back.elementId, Q_INT64_C(0x100000001));
        QCOMPARE(back.pin, -1);
        QVERIFY(back == copy);
    }

    void renameKindsAreSingleBits()
    {
        const int kinds[] = {REFACTOR_STRUCT_TYPE,    REFACTOR_FUNCTION,      REFACTOR_GLOBAL_VARIABLE,
                             REFACTOR_FUNCTION_BLOCK, REFACTOR_IO_VARIABLE,   REFACTOR_ENUM_TYPE,
                             REFACTOR_GLOBAL_VARIABLE_LIST, REFACTOR_STRUCT_MEMBER, REFACTOR_ENUM_MEMBER};
        const int expected[] = {1, 2, 4, 8, 16, 64, 128, 256, 512};
        for (int i = 0; i < 9; ++i)
            QCOMPARE(kinds[i], expected[i]);
        QCOMPARE(int(REFACTOR_POU_VARIABLE), 0);
    }
};

QTEST_APPLESS_MAIN(TestCrossReferenceInfo)
#include "tst_crossreferenceinfo.moc"
