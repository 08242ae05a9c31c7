// The wizard page base: the step buttons, Use and Cancel, section and
// element look-ups, byte sizes and the hand-over of registered elements to
// the channel.

#include "basewizardviewer.h"
#include "communicationmanage.h"
#include "k720tfixture.h"
#include "parameterset.h"
#include "qsingleton.h"
#include "recordingchannel.h"
#include "store/zelparsermanager.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

using namespace ZELStudio;

namespace {

// A page with three tabs: three steps, no stack, an empty stack.
class StepPage : public BaseWizardViewer
{
public:
    explicit StepPage(QWidget* parent = nullptr)
        : BaseWizardViewer(parent)
    {
        auto* tabs = new QTabWidget(this);
        auto* first = new QWidget;
        steps = new QStackedWidget(first);
        for (int i = 0; i < 3; ++i)
            steps->addWidget(new QWidget);
        tabs->addTab(first, QStringLiteral("steps"));
        tabs->addTab(new QWidget, QStringLiteral("no stack"));
        auto* third = new QWidget;
        empty = new QStackedWidget(third);
        tabs->addTab(third, QStringLiteral("empty"));
        addTabWidget(tabs);
    }
    bool loadData(std::shared_ptr<HardwareConfiguration>) override { return true; }
    bool saveData() override
    {
        ++saves;
        return true;
    }
    bool download() override { return false; }
    bool upload() override { return false; }
    void initText() override { ++initTexts; }

    QPushButton* button(const char* name) const { return findChild<QPushButton*>(QLatin1String(name)); }

    QStackedWidget* steps = nullptr;
    QStackedWidget* empty = nullptr;
    int saves = 0;
    int initTexts = 0;
};

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

} // namespace

class TestBaseWizardViewer : public QObject
{
    Q_OBJECT

    std::shared_ptr<HardwareConfiguration> m_description;

    static QString states(StepPage& page)
    {
        QStringList shown;
        for (const char* name : {"pushBtnPrevious", "pushBtnNext", "pushBtnUse", "pushBtnCancel"}) {
            QPushButton* button = page.button(name);
            if (!button->isHidden())
                shown << QLatin1String(name).mid(7) + (button->isEnabled() ? "" : "(disabled)");
        }
        return shown.join(QLatin1Char(' '));
    }

private slots:
    void init()
    {
        m_description = K720TFixture::build(QStringLiteral("Servo1"));
        store()->addMainConfiguration(m_description);
    }

    void cleanup() { store()->deleteDevice(QStringLiteral("Servo1")); }

    void stepButtons()
    {
        StepPage page;
        QCOMPARE(page.initTexts, 1);
        QCOMPARE(page.getPageCount(), 3);
        QCOMPARE(states(page), QStringLiteral("Previous(disabled) Next Cancel"));
        page.button("pushBtnPrevious")->setEnabled(true);
        QTest::mouseClick(page.button("pushBtnPrevious"), Qt::LeftButton);
        QCOMPARE(page.currentPage(), 0); // Previous on step 1 changes nothing
        QTest::mouseClick(page.button("pushBtnNext"), Qt::LeftButton);
        QCOMPARE(page.steps->currentIndex(), 1);
        QCOMPARE(states(page), QStringLiteral("Previous Next Cancel"));
        QTest::mouseClick(page.button("pushBtnNext"), Qt::LeftButton);
        QCOMPARE(page.steps->currentIndex(), 2);
        QCOMPARE(states(page), QStringLiteral("Previous Use Cancel"));
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.updateBtnState();
        QTRY_VERIFY_WITH_TIMEOUT(page.button("pushBtnUse")->hasFocus(), 5000);
        // Next on the last step changes nothing.
        QMetaObject::invokeMethod(&page, "on_pushButtonNext_clicked");
        QCOMPARE(page.currentPage(), 2);
        QCOMPARE(page.steps->currentIndex(), 2);
    }

    void tabWithoutStackIsNotSelected()
    {
        StepPage page;
        QTest::mouseClick(page.button("pushBtnNext"), Qt::LeftButton);
        page.updateTabPage(1);
        QCOMPARE(page.getPageCount(), 3);
        QCOMPARE(page.currentPage(), 1);
        page.updateTabPage(7);
        QCOMPARE(page.getPageCount(), 3);
    }

    void emptyStackHidesStepButtons()
    {
        StepPage page;
        page.updateTabPage(2);
        QCOMPARE(page.getPageCount(), 0);
        QCOMPARE(states(page), QStringLiteral("Cancel"));
    }

    void useAndCancel_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("emits");
        QTest::newRow("position loop") << "PostionLoop" << false;
        QTest::newRow("velocity loop, other case") << "velocityloop" << false;
        QTest::newRow("limits") << "Limits" << true;
    }

    void useAndCancel()
    {
        QFETCH(QString, name);
        QFETCH(bool, emits);
        StepPage page;
        page.setName(name);
        QSignalSpy used(&page, &BaseWizardViewer::clickUseSignals);
        QSignalSpy home(&page, &BaseWizardViewer::jumpHomePage);
        QTest::mouseClick(page.button("pushBtnNext"), Qt::LeftButton);
        QTest::mouseClick(page.button("pushBtnNext"), Qt::LeftButton);
        QTest::mouseClick(page.button("pushBtnUse"), Qt::LeftButton);
        QCOMPARE(page.saves, 1);
        QCOMPARE(used.count(), emits ? 1 : 0);
        if (emits)
            QCOMPARE(used.first().first().toString(), name);
        QCOMPARE(page.steps->currentIndex(), 0);
        QCOMPARE(page.currentPage(), 0);
        QCOMPARE(page.button("pushBtnCancel")->isHidden(), !emits);
        QMetaObject::invokeMethod(&page, "on_pushButtonCancel_clicked");
        QCOMPARE(home.count(), 1);
    }

    void byteSizes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("bytes");
        QTest::newRow("word in lower case") << "std:word" << 2;
        QTest::newRow("bool") << "std:BOOL" << 1;
        QTest::newRow("base type udint") << "local:EncodeTypeStruct4" << 4;
        QTest::newRow("enumeration on uint") << "local:VelocityLoopTypeOption" << 2;
        QTest::newRow("no colon") << "VelocityLoopTypeOption" << 1;
        QTest::newRow("lreal") << "std:LREAL" << 8;
    }

    void byteSizes()
    {
        QFETCH(QString, type);
        QFETCH(int, bytes);
        auto wide = K720TFixture::enumeration(m_description, QStringLiteral("EncodeTypeStruct4"), {{"0", "x"}});
        wide->baseType = QStringLiteral("std:UDINT");
        StepPage page;
        page.setDeviceName(QStringLiteral("Servo1"));
        QCOMPARE(page.getDataTypeByteSize(type), bytes);
    }

    void sectionLookUps()
    {
        StepPage page;
        QCOMPARE(page.queryValue(QStringLiteral("EncodeType")), QString()); // no section yet
        QVERIFY(!page.getParameterSection(m_description, QStringLiteral("InstallationWizard"), QStringLiteral("Limits")));
        QVERIFY(page.getParameterSection(m_description, QStringLiteral("installationwizard"),
                                         QStringLiteral("encodetype")));
        QCOMPARE(page.queryValue(QStringLiteral("ENCODETYPE")), QStringLiteral("0"));
        QCOMPARE(page.queryType(QStringLiteral("EncoderResolution")), QStringLiteral("std:UDINT"));
        QVERIFY(page.getParameter(QStringLiteral("encodetypeinfo")));
        QVERIFY(!page.getParameter(QStringLiteral("EncodeType"))); // by Name, not element
        // A page that holds a section keeps it when the child is missing.
        QVERIFY(page.getParameterSection(m_description, QStringLiteral("InstallationWizard"), QStringLiteral("Limits")));
        QVERIFY(page.modifyValue(QStringLiteral("GearRatio"), QStringLiteral("abc")));
        QCOMPARE(K720TFixture::value(m_description, "EncodeTypeInfo", "GearRatio"), QStringLiteral("abc"));
        QVERIFY(!page.modifyValue(QStringLiteral("Missing"), QStringLiteral("1")));
        const QMap<int, QString> options = page.getParamterOption(QStringLiteral("EncodeType"), m_description);
        QCOMPARE(options, (QMap<int, QString>{{0, "Incremental"}, {1, "Absolute"}}));
    }

    void childLookUps()
    {
        StepPage page;
        QVERIFY(page.getParameterSection(m_description, QStringLiteral("VelocityLoop")));
        QCOMPARE(page.queryValue(QStringLiteral("velocitylooptype"), QStringLiteral("PIIntegralGain")),
                 QStringLiteral("2000"));
        QVERIFY(page.modifyValue(QStringLiteral("VelocityLoopType"), QStringLiteral("PIIntegralGain"),
                                 QStringLiteral("7")));
        QCOMPARE(K720TFixture::value(m_description, "PIControl", "PIIntegralGain"), QStringLiteral("7"));
        QVERIFY(page.getParameter(QStringLiteral("VelocityLoopType"), QStringLiteral("PIControl")));
        QVERIFY(!page.getParameter(QStringLiteral("Nowhere"), QStringLiteral("PIControl")));
        QCOMPARE(page.queryType(QStringLiteral("Nowhere"), QStringLiteral("PIIntegralGain")), QString());
    }

    void registeredElementsReachTheChannel()
    {
        StepPage page;
        page.setName(QStringLiteral("Limits"));
        page.setDeviceName(QStringLiteral("Servo1"));
        QVERIFY(!page.getCommunicationManage()); // only loop pages make their own
        QVERIFY(page.getParameterSection(m_description, QStringLiteral("PostionLoop")));
        const auto parameter = page.getParameter(QStringLiteral("PostionLoopInfo"));
        QVERIFY(!page.dowloadData(parameter)); // no channel
        page.insertParameterItem(parameter, QStringLiteral("MeanPosition"), QString());
        RecordingChannel channel(QStringLiteral("Servo1"), QStringLiteral("InstallationWizard"));
        page.setCommunicationManage(&channel);
        page.insertParameterItem(parameter, QStringLiteral("PositionLowPass"), QString());
        const auto item = page.items().value(QStringLiteral("PositionLowPass"));
        QCOMPARE(item.byteSize, 2);
        QCOMPARE(item.address, QStringLiteral("0x0101"));
        QVERIFY(page.dowloadData(parameter));
        QCOMPARE(channel.frames.size(), 1);
        QCOMPARE(channel.frames[0].payload, QByteArray::fromHex("0100" "0000" "0000"));
        QVERIFY(!page.dowloadData(nullptr));
        QVERIFY(page.upLoadData(parameter));
    }
};

QTEST_MAIN(TestBaseWizardViewer)
#include "tst_basewizardviewer.moc"
