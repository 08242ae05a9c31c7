// The position and velocity loop pages: the loop factory chain for the
// project tree, loading, saving and downloading, label placement, and the
// installed K720T description.

#include "communicationmanage.h"
#include "k720tfixture.h"
#include "loopfactory.h"
#include "loopformparts.h"
#include "parser/xmlparser.h"
#include "postionloopviewer.h"
#include "qsingleton.h"
#include "recordingchannel.h"
#include "store/zelparsermanager.h"
#include "zelundomanager.h"
#include "velocityloopviewer.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

using namespace ZELStudio;

namespace {

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

template <class T>
T* child(QWidget* page, const char* name)
{
    T* found = page->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

QLineEdit* edit(QWidget* page, const char* name)
{
    return child<QLineEdit>(page, name);
}

} // namespace

class TestLoopViewers : public QObject
{
    Q_OBJECT

    std::shared_ptr<HardwareConfiguration> m_description;
    QAction m_saveAction;

    // A loop page bound as the wizard binds it: named first, so it makes
    // its own channel, then given the device.
    template <class Page>
    std::unique_ptr<Page> boundPage(const QString& name)
    {
        auto page = std::make_unique<Page>();
        page->setName(name);
        page->setDeviceName(QStringLiteral("Servo1"));
        page->loadData(m_description);
        return page;
    }

private slots:
    void initTestCase() { QSingleton<ZELUndoManager>::getInstance()->setSaveAction(&m_saveAction); }

    void init()
    {
        m_description = K720TFixture::build(QStringLiteral("Servo1"));
        store()->addMainConfiguration(m_description);
        m_saveAction.setEnabled(false);
    }

    void cleanup()
    {
        store()->deleteDevice(QStringLiteral("Servo1"));
        store()->deleteDevice(QStringLiteral("Other"));
    }

    void loopFactory_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("loop");
        QTest::newRow("exact") << "K720T" << true;
        QTest::newRow("mixed case") << "k720T" << true;
        QTest::newRow("last character missing") << "K720" << false;
        QTest::newRow("empty") << "" << false;
    }

    void loopFactory()
    {
        QFETCH(QString, model);
        QFETCH(bool, loop);
        QCOMPARE(LoopFactory().createLoop(model) != nullptr, loop);
    }

    void buildLoopView()
    {
        ServoK720TLoop loop;
        std::unique_ptr<BaseWizardViewer> velocity(loop.buildLoopView(QStringLiteral("velocityloop")));
        QVERIFY(qobject_cast<VelocityLoopViewer*>(velocity.get()));
        std::unique_ptr<BaseWizardViewer> position(loop.buildLoopView(QStringLiteral("POSTIONLOOP")));
        QVERIFY(qobject_cast<PostionLoopViewer*>(position.get()));
        QVERIFY(!loop.buildLoopView(QStringLiteral("PositionLoop")));
        QVERIFY(!position->parent());
    }

    void getViewerGivesNull_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("pageName");
        QTest::newRow("unknown device") << "Nobody" << "K720T" << "PostionLoop";
        QTest::newRow("model without loops") << "Other" << "K720" << "PostionLoop";
        QTest::newRow("correctly spelled page") << "Other" << "K720T" << "PositionLoop";
    }

    void getViewerGivesNull()
    {
        QFETCH(QString, device);
        QFETCH(QString, model);
        QFETCH(QString, pageName);
        auto other = K720TFixture::build(QStringLiteral("Other"));
        other->device.info.name = model;
        store()->addMainConfiguration(other);
        QVERIFY(!BaseWizardViewer::getViewer(device, pageName));
    }

    void getViewerFillsThePositionPage()
    {
        m_description->device.info.name = QStringLiteral("k720t");
        std::unique_ptr<BaseWizardViewer> page(BaseWizardViewer::getViewer(QStringLiteral("Servo1"),
                                                                           QStringLiteral("postionloop")));
        QVERIFY(qobject_cast<PostionLoopViewer*>(page.get()));
        QCOMPARE(page->getName(), QStringLiteral("postionloop"));
        QCOMPARE(edit(page.get(), "lineEditProportionalGain")->text(), QStringLiteral("400"));
        QCOMPARE(edit(page.get(), "lineEditTorqueFeedforwardTime")->text(), QStringLiteral("50"));
        // Named after its device name was set: no channel of its own.
        QVERIFY(!page->getCommunicationManage());
        QVERIFY(!page->download());
    }

    void positionPageSavesAndDownloadsAllSeven()
    {
        auto page = boundPage<PostionLoopViewer>(QStringLiteral("PostionLoop"));
        QVERIFY(page->getCommunicationManage());
        edit(page.get(), "lineEditMeanPosition")->setText(QStringLiteral("12"));
        edit(page.get(), "lineEditProportionalGain")->setText(QStringLiteral("abc"));
        QVERIFY(page->saveData());
        QCOMPARE(K720TFixture::value(m_description, "PostionLoopInfo", "MeanPosition"), QStringLiteral("12"));
        QCOMPARE(K720TFixture::value(m_description, "PostionLoopInfo", "ProportionalGain"), QStringLiteral("abc"));
        QVERIFY(m_saveAction.isEnabled());
        QVERIFY(!page->upload());

        // A text that is no number fails the download, naming the element.
        QVERIFY(!page->download());
        QVERIFY(page->getCommunicationManage()->lastError().contains(QStringLiteral("ProportionalGain")));

        RecordingChannel channel(QStringLiteral("Servo1"), QStringLiteral("InstallationWizard"));
        page->setCommunicationManage(&channel);
        edit(page.get(), "lineEditProportionalGain")->setText(QStringLiteral("401"));
        page->saveData();
        QVERIFY(page->download());
        QCOMPARE(channel.frames.size(), 1);
        QCOMPARE(channel.frames[0].payload,
                 QByteArray::fromHex("0100" "000C" "0000" "0000" "0032" "0000" "0032" "0191"));
    }

    void useKeepsEditsAndMarksTheProject()
    {
        auto page = boundPage<PostionLoopViewer>(QStringLiteral("PostionLoop"));
        edit(page.get(), "lineEditPositionLowPass")->setText(QStringLiteral("33"));
        QSignalSpy used(page.get(), &BaseWizardViewer::clickUseSignals);
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("pushBtnUse")), Qt::LeftButton);
        QCOMPARE(K720TFixture::value(m_description, "PostionLoopInfo", "PositionLowPass"), QStringLiteral("33"));
        QCOMPARE(used.count(), 0);
        QVERIFY(m_saveAction.isEnabled());
    }

    void pageWithoutSectionWritesNothing()
    {
        PostionLoopViewer page;
        page.setName(QStringLiteral("PostionLoop"));
        page.setDeviceName(QStringLiteral("Servo1"));
        auto empty = std::make_shared<HardwareConfiguration>();
        QVERIFY(!page.loadData(empty));
        QVERIFY(page.saveData());
        QVERIFY(!m_saveAction.isEnabled());
        QVERIFY(!page.download());
        VelocityLoopViewer velocity;
        QVERIFY(!velocity.loadData(empty));
        QVERIFY(velocity.saveData());
        QCOMPARE(K720TFixture::value(m_description, "VelocityLoopInfo", "VelocityLoopType"), QStringLiteral("0"));
    }

    void torqueGainLabelMovesBelowItsBlock()
    {
        PostionLoopViewer page;
        auto* label = child<QLabel>(&page, "labelTorqueGain");
        const QFontMetrics metrics(label->font());
        const int designWidth = metrics.horizontalAdvance(QStringLiteral("转矩前馈增益(0.1%)"));
        const int finalWidth = metrics.horizontalAdvance(QStringLiteral("Torque Feedforward Gain(0.1%)"));
        QCOMPARE(label->text(), QStringLiteral("Torque Feedforward Gain(0.1%)"));
        QVERIFY(finalWidth > designWidth);
        QCOMPARE(label->geometry(), QRect(475 - (finalWidth - designWidth) / 2, 30 + 68, finalWidth, 20));
    }

    void narrowerTextKeepsItsPlace()
    {
        QLabel label(QStringLiteral("a much longer design text"));
        label.setGeometry(10, 20, 30, 40);
        LoopFormParts::resizePos(&label, QStringLiteral("short"), 15, 68);
        QCOMPARE(label.text(), QStringLiteral("short"));
        QCOMPARE(label.geometry(), QRect(10, 20, 30, 40));
    }

    void velocityPageShowsTheStoredChoice()
    {
        K720TFixture::element(m_description, "VelocityLoopInfo", "VelocityLoopType")->value = QStringLiteral("1");
        auto page = boundPage<VelocityLoopViewer>(QStringLiteral("VelocityLoop"));
        auto* combo = child<QComboBox>(page.get(), "comboVelocityLoop");
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->currentText(), QStringLiteral("PI"));
        QCOMPARE(combo->itemData(0).toString(), QStringLiteral("0"));
        QCOMPARE(child<QStackedWidget>(page.get(), "stackedWidgetVelocityLoop")->currentIndex(), 1);
        QCOMPARE(edit(page.get(), "lineEditPDFFSpeedLowerLimit")->text(), QStringLiteral("-3000"));
        QCOMPARE(edit(page.get(), "lineEditPIFilteringParameters")->text(), QStringLiteral("10"));
    }

    void choosingPdffSavesOnlyPdff()
    {
        K720TFixture::element(m_description, "VelocityLoopInfo", "VelocityLoopType")->value = QStringLiteral("1");
        auto page = boundPage<VelocityLoopViewer>(QStringLiteral("VelocityLoop"));
        auto* combo = child<QComboBox>(page.get(), "comboVelocityLoop");
        combo->setCurrentIndex(0);
        QCOMPARE(child<QStackedWidget>(page.get(), "stackedWidgetVelocityLoop")->currentIndex(), 0);
        edit(page.get(), "lineEditFeedforwardGain")->setText(QStringLiteral("abc"));
        edit(page.get(), "lineEditPIIntegralGain")->setText(QStringLiteral("5"));
        QVERIFY(page->saveData());
        QCOMPARE(K720TFixture::value(m_description, "VelocityLoopInfo", "VelocityLoopType"), QStringLiteral("0"));
        QCOMPARE(K720TFixture::value(m_description, "PDFFControl", "FeedforwardGain"), QStringLiteral("abc"));
        QCOMPARE(K720TFixture::value(m_description, "PIControl", "PIIntegralGain"), QStringLiteral("2000"));
        QVERIFY(m_saveAction.isEnabled());
    }

    void velocityDownloadSendsInfoThenTheChosenController()
    {
        auto page = boundPage<VelocityLoopViewer>(QStringLiteral("VelocityLoop"));
        RecordingChannel channel(QStringLiteral("Servo1"), QStringLiteral("InstallationWizard"));
        page->setCommunicationManage(&channel);
        QVERIFY(page->download());
        // The info element, then the six PDFF values one by one.
        QCOMPARE(channel.frames.size(), 7);
        QCOMPARE(channel.frames[0].payload, QByteArray::fromHex("0110" "0000"));
        QCOMPARE(channel.frames[2].payload, QByteArray::fromHex("0121" "F448"));
        child<QComboBox>(page.get(), "comboVelocityLoop")->setCurrentIndex(1);
        channel.frames.clear();
        QVERIFY(page->download());
        QCOMPARE(channel.frames.size(), 2); // info, then the PI block
        QCOMPARE(channel.frames[1].payload,
                 QByteArray::fromHex("0130" "0BB8" "F448" "0190" "07D0" "000A"));
    }

    void unmatchedChoiceIsKeptUntilPicked_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("leading space") << " 1";
        QTest::newRow("leading zero") << "01";
    }

    void unmatchedChoiceIsKeptUntilPicked()
    {
        QFETCH(QString, stored);
        K720TFixture::element(m_description, "VelocityLoopInfo", "VelocityLoopType")->value = stored;
        auto page = boundPage<VelocityLoopViewer>(QStringLiteral("VelocityLoop"));
        auto* combo = child<QComboBox>(page.get(), "comboVelocityLoop");
        QCOMPARE(combo->currentIndex(), 0);
        QVERIFY(page->saveData());
        QCOMPARE(K720TFixture::value(m_description, "VelocityLoopInfo", "VelocityLoopType"), stored);
        emit combo->activated(0); // the user picks the entry shown
        QVERIFY(page->saveData());
        QCOMPARE(K720TFixture::value(m_description, "VelocityLoopInfo", "VelocityLoopType"), QStringLiteral("0"));
    }

    void emptyOptionListKeepsTheStoredChoice()
    {
        K720TFixture::element(m_description, "VelocityLoopInfo", "VelocityLoopType")->dataType =
            QStringLiteral("std:UINT");
        auto page = boundPage<VelocityLoopViewer>(QStringLiteral("VelocityLoop"));
        QCOMPARE(child<QComboBox>(page.get(), "comboVelocityLoop")->count(), 0);
        edit(page.get(), "lineEditPIIntegralGain")->setText(QStringLiteral("9"));
        QVERIFY(page->saveData());
        QCOMPARE(K720TFixture::value(m_description, "VelocityLoopInfo", "VelocityLoopType"), QStringLiteral("0"));
        QCOMPARE(K720TFixture::value(m_description, "PIControl", "PIIntegralGain"), QStringLiteral("9"));
    }

    void installedDescriptionMatchesTheBuilder()
    {
        const QString path = QStringLiteral(VELMORA_SOURCE_DIR "/catalogue/devices/Servo/K720T/1.0/device.xml");
        XmlParser parser;
        QVERIFY(parser.open(path));
        auto installed = std::make_shared<HardwareConfiguration>();
        QVERIFY(parser.parse(installed));
        QCOMPARE(installed->device.info.name, QStringLiteral("K720T"));
        installed->name = QStringLiteral("Other");
        store()->addMainConfiguration(installed);
        const auto built = K720TFixture::build();
        for (const char* type : {"PostionLoopStruct", "PDFFControlStruct", "PIControlStruct",
                                 "VelocityLoopInfoStruct", "EncodeTypeStruct"}) {
            const auto mine = extendTypeCast<StructExtendType>(built->typeNode.extendTypes.value(type));
            const auto theirs = extendTypeCast<StructExtendType>(installed->typeNode.extendTypes.value(type));
            QVERIFY2(theirs, type);
            QCOMPARE(theirs->structValues.size(), mine->structValues.size());
            for (int i = 0; i < mine->structValues.size(); ++i) {
                QCOMPARE(theirs->structValues[i]->identifier, mine->structValues[i]->identifier);
                QCOMPARE(theirs->structValues[i]->modbusAddress, mine->structValues[i]->modbusAddress);
                QCOMPARE(theirs->structValues[i]->decimalPoint, mine->structValues[i]->decimalPoint);
            }
        }
        QCOMPARE(K720TFixture::value(installed, "PostionLoopInfo", "ProportionalGain"), QStringLiteral("400"));
        QCOMPARE(K720TFixture::value(installed, "EncodeTypeInfo", "EncodeType"), QStringLiteral("0"));
        std::unique_ptr<BaseWizardViewer> page(BaseWizardViewer::getViewer(QStringLiteral("Other"),
                                                                           QStringLiteral("VelocityLoop")));
        QVERIFY(page);
        QCOMPARE(child<QComboBox>(page.get(), "comboVelocityLoop")->count(), 2);
        QCOMPARE(edit(page.get(), "lineEditPDFFSpeedUpperLimit")->text(), QStringLiteral("3000"));
    }
};

QTEST_MAIN(TestLoopViewers)
#include "tst_loopviewers.moc"
