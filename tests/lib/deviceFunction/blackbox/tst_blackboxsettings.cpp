// The black box settings panel: channel choice and its limits, the byte
// blocks it builds and shows, the trigger level and the sampling frequency.
#include "blackboxblocks.h"
#include "blackboxsettingframe.h"
#include "blackboxtestsupport.h"
#include "drivefunctiontestsupport.h"

#include "apppaths.h"
#include "base/globalsignalmanager.h"
#include "parametertableuserpermissionsmanager.h"
#include "qsingleton.h"
#include "zelconfig.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace ZELStudio;

namespace {

QString fixture()
{
    return QStringLiteral(VELMORA_BLACKBOX_DATA_DIR "/devices/Servo/M1/1.0/device.xml");
}

struct Panel
{
    QString device;
    std::shared_ptr<HardwareConfiguration> hw;
    std::unique_ptr<DriveTest::TestDriveFunction> function;
    std::unique_ptr<BlackboxSettingFrame> frame;

    Panel()
    {
        hw = DriveTest::addDescription(fixture(), device);
        if (!hw)
            return;
        hw->deviceCategory = QStringLiteral("SERVO");
        function = std::make_unique<DriveTest::TestDriveFunction>(hw, device);
        frame = std::make_unique<BlackboxSettingFrame>(nullptr, function.get());
        frame->setDeviceName(device);
        frame->initDeviceFromDescribe();
        frame->show();
    }

    template <class W>
    W* child(const char* name) const
    {
        return frame->findChild<W*>(QLatin1String(name));
    }

    QTreeWidgetItem* catalogueItem(quint16 paramNo) const
    {
        auto* tree = child<QTreeWidget>("treeWidgetChannelList");
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->data(0, Qt::UserRole).value<ChannalItemStruct>().paramNo == paramNo)
                return tree->topLevelItem(i);
        return nullptr;
    }

    // Clicks the channel in the catalogue and presses ">>>".
    bool add(quint16 paramNo) const
    {
        auto* tree = child<QTreeWidget>("treeWidgetChannelList");
        QTreeWidgetItem* item = catalogueItem(paramNo);
        if (!item || item->isHidden())
            return false;
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        QTest::mouseClick(child<QPushButton>("btnAddChannel"), Qt::LeftButton);
        return true;
    }

    void chooseByData(const char* box, int value) const
    {
        auto* combo = child<QComboBox>(box);
        combo->setCurrentIndex(combo->findData(QString::number(value)));
    }

    void chooseTriggerObject(quint16 paramNo) const
    {
        auto* combo = child<QComboBox>("cbbTriggerObject");
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemData(i).value<ChannalItemStruct>().paramNo == paramNo && i > 0)
                combo->setCurrentIndex(i);
    }
};

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

} // namespace

class TestBlackboxSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void levelBytes_data();
    void levelBytes();
    void triggerPosition_data();
    void triggerPosition();
    void frequency_data();
    void frequency();
    void channalLimits();
    void reservedChannalsHidden();
    void configBlockRoundTrip();
    void wrongLengthBlockChangesNothing();
    void channalListFromDrive();
    void stateBlock();
    void triggerLevelRange();
    void noneTriggerObjectInConditionMode();
};

void TestBlackboxSettings::initTestCase()
{
    QVERIFY(ZELConfig::setConfigData(QStringLiteral("Language/ProgramLanguageId"), QStringLiteral("0")));
    QDir(AppPaths::userDataFile(QStringLiteral("parameter"))).removeRecursively();
    QVERIFY(BlackboxTest::writeServoWorkbook());
}

void TestBlackboxSettings::levelBytes_data()
{
    QTest::addColumn<qint64>("level");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("1000") << qint64(1000) << hex("03E8000000000000");
    QTest::newRow("-1") << qint64(-1) << hex("FFFFFFFFFFFFFFFF");
    QTest::newRow("0x12345678") << qint64(0x12345678) << hex("5678123400000000");
}

void TestBlackboxSettings::levelBytes()
{
    QFETCH(qint64, level);
    QFETCH(QByteArray, bytes);
    QCOMPARE(BlackboxBlocks::levelBytes(level), bytes);
    // Read back the way a block from the drive is shown.
    QByteArray block = QByteArray(12, '\0') + bytes + QByteArray(12, '\0');
    const QList<QByteArray> fields = BlackboxBlocks::getIntListFromByteArray(block);
    QCOMPARE(fields.size(), BlackboxBlocks::kConfigFieldCount);
    QCOMPARE(DeviceFunctionBase::getValueFromBytes(QStringLiteral("INT64"), fields.at(6), false).toLongLong(), level);
}

void TestBlackboxSettings::triggerPosition_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("drive");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("50") << 50 << 512;
    QTest::newRow("100") << 100 << 1023;
}

void TestBlackboxSettings::triggerPosition()
{
    QFETCH(int, percent);
    QFETCH(int, drive);
    QCOMPARE(int(BlackboxBlocks::positionToDrive(percent)), drive);
    QCOMPARE(BlackboxBlocks::positionFromDrive(quint16(drive)), percent);
}

void TestBlackboxSettings::frequency_data()
{
    QTest::addColumn<QString>("cycleTime");
    QTest::addColumn<int>("multiple");
    QTest::addColumn<int>("hz");
    QTest::newRow("description, 1") << QString() << 1 << 24004;
    QTest::newRow("description, 1024") << QString() << 1024 << 23;
    QTest::newRow("125 us, 2") << "125" << 2 << 4000;
    QTest::newRow("zero kept") << "0" << 1 << 24004;
    QTest::newRow("negative kept") << "-5" << 1 << 24004;
    QTest::newRow("text kept") << "fast" << 1 << 24004;
}

void TestBlackboxSettings::frequency()
{
    QFETCH(QString, cycleTime);
    QFETCH(int, multiple);
    QFETCH(int, hz);
    Panel panel;
    QVERIFY(panel.frame);
    QCOMPARE(panel.frame->minCycleTime(), QStringLiteral("41.66"));
    if (!cycleTime.isNull())
        emit QSingleton<GlobalSignalManager>::getInstance()->updateSampleMinCycleTimeSignal(panel.device, cycleTime);
    panel.child<QSpinBox>("spinBoxSimplingFreq")->setValue(multiple);
    QCOMPARE(panel.frame->getFrequency(), hz);
}

void TestBlackboxSettings::channalLimits()
{
    Panel panel;
    QVERIFY(panel.frame);
    QSignalSpy toasts(panel.frame.get(), &BlackboxSettingFrame::sendToastMsg);
    for (int p = 18; p <= 33; ++p)
        QVERIFY(panel.add(quint16(p)));
    QCOMPARE(panel.frame->getConfigChannalCount(), 16);
    QVERIFY(toasts.isEmpty());
    QVERIFY(panel.add(34));
    QCOMPARE(panel.frame->getConfigChannalCount(), 16);
    QCOMPARE(toasts.size(), 1);
    QCOMPARE(toasts.at(0).at(0).toBool(), false);
    QCOMPARE(toasts.at(0).at(1).toString(), QStringLiteral("Channal number exceeds!"));

    // Width: fifteen 2-byte channels make 30 bytes.
    panel.child<QTreeWidget>("treeWidgetChosenChannel")->clear();
    toasts.clear();
    for (int p = 1; p <= 15; ++p)
        QVERIFY(panel.add(quint16(p)));
    QCOMPARE(panel.frame->getChannalDataWidth(), 30);
    QVERIFY(panel.add(17));
    QCOMPARE(toasts.size(), 1);
    QCOMPARE(toasts.at(0).at(1).toString(), QStringLiteral("Channal width exceeds!"));
    QVERIFY(panel.add(16));
    QCOMPARE(panel.frame->getChannalDataWidth(), 32);
    QCOMPARE(panel.frame->getConfigChannalCount(), 16);

    // A channel already chosen is ignored without a word.
    panel.child<QTreeWidget>("treeWidgetChosenChannel")->clear();
    toasts.clear();
    QVERIFY(panel.add(5));
    QVERIFY(panel.add(5));
    QCOMPARE(panel.frame->getConfigChannalCount(), 1);
    QVERIFY(toasts.isEmpty());
}

void TestBlackboxSettings::reservedChannalsHidden()
{
    Panel panel;
    QVERIFY(panel.frame);
    QVERIFY(panel.catalogueItem(40));
    QVERIFY(panel.catalogueItem(40)->isHidden());
    QVERIFY(!panel.catalogueItem(41)->isHidden());
    // Engineering channels show for the super administrator only.
    QVERIFY(panel.catalogueItem(42)->isHidden());
    QSingleton<ParameterTableUserPermissionsManager>::getInstance()->setUserRole(
        panel.device, ParameterTableUserPermissionsManager::SuperAdministrator);
    panel.frame->updateChannelListItem();
    QVERIFY(!panel.catalogueItem(42)->isHidden());
    QVERIFY(panel.catalogueItem(40)->isHidden());
}

void TestBlackboxSettings::configBlockRoundTrip()
{
    Panel panel;
    QVERIFY(panel.frame);
    panel.chooseByData("cbbBlackBoxMode", 3);
    panel.chooseTriggerObject(5);
    panel.chooseByData("cbbTriggerMode", 2);
    panel.child<QSpinBox>("spinBoxSimplingFreq")->setValue(4);
    panel.child<QSpinBox>("spinBoxTriggerPos")->setValue(50);
    auto* level = panel.child<QLineEdit>("lineEditTriggerLevel");
    level->setText(QStringLiteral("1000"));
    emit level->editingFinished();

    const QByteArray block = panel.frame->getConfigValue();
    QCOMPARE(block.size(), 32);
    QCOMPARE(block.mid(0, 2), hex("0004"));
    QCOMPARE(block.mid(2, 2), hex("0003"));
    QCOMPARE(block.mid(6, 4), hex("00000005"));
    QCOMPARE(block.mid(10, 2), hex("0002"));
    QCOMPARE(block.mid(12, 8), hex("03E8000000000000"));
    QCOMPARE(block.mid(20, 2), hex("0200"));
    QCOMPARE(block.mid(30, 2), hex("0001")); // recording enabled with a mode

    // A hexadecimal level is written by its value, not as zero.
    level->setText(QStringLiteral("0x10"));
    emit level->editingFinished();
    QCOMPARE(panel.frame->getConfigValue().mid(12, 8), hex("0010000000000000"));

    Panel other;
    QVERIFY(other.frame);
    other.frame->setConfigValue(block);
    QCOMPARE(other.frame->getConfigValue(), block);
    QCOMPARE(other.child<QLineEdit>("lineEditTriggerLevel")->text(), QStringLiteral("1000"));
    QCOMPARE(other.child<QSpinBox>("spinBoxTriggerPos")->value(), 50);
    QVERIFY(other.frame->isCondTrigger());
}

void TestBlackboxSettings::wrongLengthBlockChangesNothing()
{
    Panel panel;
    QVERIFY(panel.frame);
    const QByteArray before = panel.frame->getConfigValue();
    QByteArray block(30, '\0');
    block[1] = 9;
    block[3] = 3;
    panel.frame->setConfigValue(block);
    QCOMPARE(panel.frame->getConfigValue(), before);
}

void TestBlackboxSettings::channalListFromDrive()
{
    Panel panel;
    QVERIFY(panel.frame);
    QVERIFY(panel.add(3));
    QByteArray list = hex("00000011" "00000063" "00000002") + QByteArray(52, '\0');
    panel.frame->setChannalValue(list);
    QList<quint16> numbers;
    for (const ChannalItemStruct& channal : panel.frame->getConfChannalList())
        numbers << channal.paramNo;
    QCOMPARE(numbers, (QList<quint16>{17, 2}));
    QCOMPARE(panel.frame->getConfigChannalValue(), hex("00000011" "00000002"));
    panel.frame->setChannalValue(QByteArray(64, '\0'));
    QCOMPARE(panel.frame->getConfigChannalCount(), 0);
}

void TestBlackboxSettings::stateBlock()
{
    Panel panel;
    QVERIFY(panel.frame);
    panel.frame->setStateValue(hex("0001000A00000001"));
    QCOMPARE(panel.child<QComboBox>("cbbSamplingState")->currentText(), QStringLiteral("Record"));
    QCOMPARE(panel.child<QLineEdit>("lineEditFaultCodeTime")->text(), QStringLiteral("0:0:1"));
    QCOMPARE(panel.child<QComboBox>("cbbFaultCodeState")->currentText(), QStringLiteral("Yes"));
    panel.frame->cleanRecord();
    QCOMPARE(panel.child<QComboBox>("cbbSamplingState")->currentText(), QStringLiteral("No record"));
}

void TestBlackboxSettings::triggerLevelRange()
{
    Panel panel;
    QVERIFY(panel.frame);
    panel.chooseByData("cbbBlackBoxMode", 3);
    auto* level = panel.child<QLineEdit>("lineEditTriggerLevel");
    level->setText(QStringLiteral("70000"));
    panel.chooseTriggerObject(5);
    QCOMPARE(panel.child<QLabel>("labelTriggerLevelRanger")->text(), QStringLiteral("(0~65535)"));
    QCOMPARE(level->text(), QStringLiteral("0"));
    level->setText(QStringLiteral("1200"));
    emit level->editingFinished();
    level->setText(QStringLiteral("70000"));
    emit level->editingFinished();
    QCOMPARE(level->text(), QStringLiteral("1200"));

    // An 8-bit object hides the level unless the mode box is at position 1.
    panel.child<QComboBox>("cbbTriggerMode")->setCurrentIndex(0);
    panel.chooseTriggerObject(41);
    QVERIFY(level->isHidden());
    panel.child<QComboBox>("cbbTriggerMode")->setCurrentIndex(1);
    QVERIFY(!level->isHidden());
}

void TestBlackboxSettings::noneTriggerObjectInConditionMode()
{
    Panel panel;
    QVERIFY(panel.frame);
    panel.child<QComboBox>("cbbTriggerObject")->setCurrentIndex(0);
    panel.chooseByData("cbbBlackBoxMode", 1);
    QVERIFY(panel.frame->isValidTriggerParam());
    panel.chooseByData("cbbBlackBoxMode", 3);
    QVERIFY(!panel.frame->isValidTriggerParam());
    panel.chooseTriggerObject(5);
    QVERIFY(panel.frame->isValidTriggerParam());
}

QTEST_MAIN(TestBlackboxSettings)
#include "tst_blackboxsettings.moc"
