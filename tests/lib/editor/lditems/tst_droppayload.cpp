// Reading drops: one codec for every target, only drags of this program,
// and dropped texts through the scene's name check.

#include "lditemsfixture.h"

#include "droppayload.h"
#include "powerrailitem.h"

#include <QtTest>

using namespace ZELEditor;
using namespace LdItemsFixture;

class TestDropPayload : public QObject
{
    Q_OBJECT

private slots:
    void decodesUpToTheFirstNul_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::newRow("terminated") << QByteArray("contact\0rest", 12) << "contact";
        QTest::newRow("unterminated") << QByteArray("coil") << "coil";
        QTest::newRow("UTF-8") << QString::fromUtf8("温度").toUtf8().append('\0') << QString::fromUtf8("温度");
        QTest::newRow("empty") << QByteArray("\0x", 2) << "";
    }
    void decodesUpToTheFirstNul()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QCOMPARE(DropPayload::decodeName(bytes), name);
    }

    // Another application may offer the same format; its drops insert
    // nothing.
    void foreignDropsAreIgnored()
    {
        SceneFixture fixture;
        auto* rail = new PowerRailItem(BaseItem::Left, QRectF(0, 0, 4, 60), fixture.section());
        fixture.scene->addItem(rail);
        Drop foreign(QStringLiteral("contact"), QStringLiteral("x"), false);
        fixture.scene->sendEvent(rail, &foreign.event);
        QVERIFY(fixture.scene->getDropRequests().isEmpty());
        Drop own(QStringLiteral("contact"), QStringLiteral("x"));
        fixture.scene->sendEvent(rail, &own.event);
        QCOMPARE(fixture.scene->getDropRequests().size(), 1);
    }

    void droppedTextsPassTheNameCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("library blank") << " " << true;
        QTest::newRow("variable") << "Start" << true;
        QTest::newRow("path") << "Axis.Status[2].Done" << true;
        QTest::newRow("address") << "%IX0.1" << true;
        QTest::newRow("statement") << "a; b := 1" << false;
        QTest::newRow("comment") << "x (* y *)" << false;
    }
    void droppedTextsPassTheNameCheck()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        SceneFixture fixture;
        auto* rail = new PowerRailItem(BaseItem::Left, QRectF(0, 0, 4, 60), fixture.section());
        fixture.scene->addItem(rail);
        Drop drop(QStringLiteral("BOOL"), text);
        fixture.scene->sendEvent(rail, &drop.event);
        QCOMPARE(fixture.scene->getDropRequests().size(), accepted ? 1 : 0);
    }

    void emptyNameIsNoLibraryEntry()
    {
        QCOMPARE(DropPayload::dropKind(QString(), LibManager::LibTypeData(), false, false), 0);
        QCOMPARE(DropPayload::dropKind(QString(), LibManager::LibTypeData(), true, true), 6);
    }
};

QTEST_MAIN(TestDropPayload)
#include "tst_droppayload.moc"
