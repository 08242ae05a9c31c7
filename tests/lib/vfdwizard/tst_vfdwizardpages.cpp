#include "wizardlanguage.h"
#include "wizardrestoreparameter.h"

#include "commcontroller.h"
#include "quietperiod.h"
#include "wizardfixture.h"
#include "wizardmessages.h"
#include "wizardprocessbtnbar.h"
#include "zelconfig.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QtTest>

#include <memory>

using WizardTest::bytes;

namespace {

const QByteArray Probe = bytes({3, 0x00, 0x00, 0x00, 0x01});
constexpr uint16_t ResetRegister = 0x0C01;
constexpr uint16_t ZhRegister = 0x0C05;
constexpr uint16_t EnRegister = 0x0C06;

// Toasts and message boxes, recorded instead of run modally.
struct Messages {
    QList<QPair<bool, QString>> toasts;
    QList<QPair<QString, QString>> warnings;
    Messages()
    {
        WizardMessages::setHandlers(
            [this](QWidget*, bool success, const QString& text) { toasts.append({success, text}); },
            [this](QWidget*, const QString& title, const QString& text) { warnings.append({title, text}); });
    }
    ~Messages() { WizardMessages::setHandlers({}, {}); }
};

void setProgramLanguage(const QString& value)
{
    QSettings settings(ZELConfig::getConfigPath(), QSettings::IniFormat);
    if (value.isNull())
        settings.remove(QStringLiteral("Language/ProgramLanguageId"));
    else
        settings.setValue(QStringLiteral("Language/ProgramLanguageId"), value);
    settings.sync();
}

// A step page on the simulated drive with the installed description's
// "LanguageWizardConfig" members (less those a case leaves out).
template <class Page>
struct PageOnDrive {
    WizardTest::Drive drive;
    std::unique_ptr<Page> page;
    Messages messages;

    bool open(const QStringList& leaveOut = {})
    {
        if (!drive.start())
            return false;
        page = std::make_unique<Page>();
        auto record = std::make_shared<WizardStepStruct>();
        record->identifier = QStringLiteral("LanguageWizardConfig");
        for (const auto& member : drive.stepParams(QStringLiteral("LanguageWizardConfig"))) {
            if (!leaveOut.contains(member.identifier))
                record->params << member;
        }
        page->setWizardStepProp(record);
        page->setDeviceName(drive.name);
        return record->params.size() + leaveOut.size() == 3;
    }
    template <class T>
    T* child(const char* name) const
    {
        return page->template findChild<T*>(QLatin1String(name));
    }
    QPushButton* next() const { return child<WizardProcessBtnBar>("btnBar")->nextButton(); }
    // Shown, with the show's read of the page's values done.
    bool showAndSettle()
    {
        page->resize(1000, 700);
        page->show();
        return QTest::qWaitFor([this] { return next()->isEnabled(); }, 5000);
    }
    int writesTo(uint16_t address) const { return drive.requestsAt(6, address); }
    int polls() const { return drive.requestsAt(3, 0x0000); }
};

using LanguagePage = PageOnDrive<WizardLanguage>;
using RestorePage = PageOnDrive<WizardRestoreParameter>;

} // namespace

class TestVfdWizardPages : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        DbgTest::goOnline();
        setProgramLanguage(QString());
    }
    void cleanupTestCase() { ZELDebugger::CommController::sm_pInstance->clearAllThread(); }

    void programLanguagePreselects_data();
    void programLanguagePreselects();
    void driveLanguageSelects_data();
    void driveLanguageSelects();
    void nextWritesTheChosenLanguage_data();
    void nextWritesTheChosenLanguage();
    void nextWithoutTheMemberWarns();
    void refusedLanguageWriteStays();
    void devicePicture();

    void resetPollsUntilTheDriveAnswers();
    void resetWaitsOutASilentDrive_data();
    void resetWaitsOutASilentDrive();
    void resetThatCannotStartDoesNotPoll_data();
    void resetThatCannotStartDoesNotPoll();
    void hidingStopsPolling();
    void restorePageResetsAndMovesOnWithoutWriting();
};

void TestVfdWizardPages::programLanguagePreselects_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("index");
    QTest::newRow("Chinese") << "1" << 1;
    QTest::newRow("English") << "0" << 0;
    QTest::newRow("another language") << "2" << 0;
    QTest::newRow("not a number") << "x" << 0;
    QTest::newRow("no setting") << QString() << 0;
}

void TestVfdWizardPages::programLanguagePreselects()
{
    QFETCH(QString, setting);
    QFETCH(int, index);
    setProgramLanguage(setting);
    WizardLanguage page;
    QCOMPARE(page.findChild<QComboBox*>(QStringLiteral("cbbLang"))->currentIndex(), index);
    QCOMPARE(page.languageId() == 1, index == 1);
    // Only read: the program's setting stays as it was.
    QCOMPARE(ZELConfig::getConfigData(QStringLiteral("Language/ProgramLanguageId")),
             setting.isNull() ? QString() : setting);
    auto* bar = page.findChild<WizardProcessBtnBar*>(QStringLiteral("btnBar"));
    QVERIFY(bar->backButton()->isHidden());
    QCOMPARE(bar->completeButton()->text(), QStringLiteral("Cancel"));
    QVERIFY(page.findChild<QProgressBar*>(QStringLiteral("progressBar"))->isHidden());
}

void TestVfdWizardPages::driveLanguageSelects_data()
{
    QTest::addColumn<int>("drive");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("index");
    QTest::newRow("03 00 Chinese") << 0x0300 << "0" << 1;
    QTest::newRow("01 00 English") << 0x0100 << "1" << 0;
    QTest::newRow("02 00 keeps the preselection") << 0x0200 << "1" << 1;
}

void TestVfdWizardPages::driveLanguageSelects()
{
    QFETCH(int, drive);
    QFETCH(QString, setting);
    QFETCH(int, index);
    setProgramLanguage(setting);
    LanguagePage language;
    QVERIFY(language.open());
    language.drive.model->setRegister(ZhRegister, uint16_t(drive));
    QVERIFY(language.showAndSettle());
    QCOMPARE(language.child<QComboBox>("cbbLang")->currentIndex(), index);
    QCOMPARE(language.page->languageId() == 1, index == 1);
    QCOMPARE(language.drive.requestData(),
             QList<QByteArray>({Probe, bytes({3, ZhRegister >> 8, ZhRegister & 0xFF, 0, 1})}));
}

void TestVfdWizardPages::nextWritesTheChosenLanguage_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("untouched");
    QTest::addColumn<int>("value");
    QTest::newRow("English") << 0 << int(EnRegister) << int(ZhRegister) << 256;
    QTest::newRow("Chinese") << 1 << int(ZhRegister) << int(EnRegister) << 768;
}

void TestVfdWizardPages::nextWritesTheChosenLanguage()
{
    QFETCH(int, index);
    QFETCH(int, written);
    QFETCH(int, untouched);
    QFETCH(int, value);
    LanguagePage language;
    QVERIFY(language.open());
    language.drive.model->setRegister(ZhRegister, 0);
    language.drive.model->setRegister(EnRegister, 0);
    language.child<QComboBox>("cbbLang")->setCurrentIndex(index);
    QSignalSpy moved(language.page.get(), &WizardBaseWidget::jumpToNextStep);
    QTest::mouseClick(language.next(), Qt::LeftButton);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toString(), QStringLiteral("SSCommandSource"));
    QCOMPARE(moved.at(0).at(1).toString(), QStringLiteral("LanguageWizardConfig"));
    QCOMPARE(language.page->wizardStepProp()->nextIdentifier, QStringLiteral("SSCommandSource"));
    QCOMPARE(language.drive.requestData(),
             QList<QByteArray>({Probe, bytes({6, written >> 8, written & 0xFF, value >> 8, value & 0xFF})}));
    QCOMPARE(int(language.drive.model->registerValue(uint16_t(written))), value);
    QCOMPARE(language.writesTo(uint16_t(untouched)), 0);
    QVERIFY(language.messages.toasts.isEmpty());
}

void TestVfdWizardPages::nextWithoutTheMemberWarns()
{
    LanguagePage language;
    QVERIFY(language.open({QStringLiteral("languageEnSet")}));
    QSignalSpy moved(language.page.get(), &WizardBaseWidget::jumpToNextStep);
    language.page->onNextStep();
    QCOMPARE(language.messages.warnings,
             (QList<QPair<QString, QString>>{{QStringLiteral("Warning"), QStringLiteral("Please link to device first")}}));
    QCOMPARE(moved.count(), 0);
    QVERIFY(language.drive.model->requests().isEmpty());
}

void TestVfdWizardPages::refusedLanguageWriteStays()
{
    LanguagePage language;
    QVERIFY(language.open());
    language.drive.model->setRefusedWrite(ZhRegister);
    language.child<QComboBox>("cbbLang")->setCurrentIndex(1);
    QSignalSpy moved(language.page.get(), &WizardBaseWidget::jumpToNextStep);
    QTest::mouseClick(language.next(), Qt::LeftButton);
    QCOMPARE(moved.count(), 0);
    QCOMPARE(language.messages.toasts,
             (QList<QPair<bool, QString>>{{false, QStringLiteral("Parameter configuration failed")}}));
    // The bar gives Next back a second later.
    QVERIFY(!language.next()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(language.next()->isEnabled(), 3000);
}

void TestVfdWizardPages::devicePicture()
{
    LanguagePage language;
    QVERIFY(language.open());
    QVERIFY(language.showAndSettle());
    const QPixmap shown = language.child<QLabel>("labelImage")->pixmap(Qt::ReturnByValue);
    QCOMPARE(shown.size(), QSize(24, 16));

    // A description picture that is no picture leaves the label empty.
    LanguagePage broken;
    QVERIFY(broken.open());
    broken.drive.description->device.info.image = QStringLiteral("bm90IGEgcGljdHVyZQ==");
    QVERIFY(broken.showAndSettle());
    QVERIFY(broken.child<QLabel>("labelImage")->pixmap(Qt::ReturnByValue).isNull());
}

void TestVfdWizardPages::resetPollsUntilTheDriveAnswers()
{
    LanguagePage language;
    QVERIFY(language.open());
    QVERIFY(language.showAndSettle());
    language.drive.model->clearRequests();
    QTest::mouseClick(language.child<QPushButton>("btnReset"), Qt::LeftButton);
    QVERIFY(!language.child<QProgressBar>("progressBar")->isHidden());
    QVERIFY(!language.next()->isEnabled());
    QVERIFY(language.page->resetHoldTimer()->isActive());
    QTRY_COMPARE_WITH_TIMEOUT(language.messages.toasts.size(), 1, 5000);
    QCOMPARE(language.messages.toasts.first(), qMakePair(true, QStringLiteral("Reset success")));
    QVERIFY(language.child<QProgressBar>("progressBar")->isHidden());
    QVERIFY(language.next()->isEnabled());
    QVERIFY(!language.page->resetHoldTimer()->isActive());
    // The description's hexadecimal default goes out; one poll (probe and
    // read of 0000) a second later.
    const QList<QByteArray> sent = language.drive.requestData();
    QCOMPARE(sent, QList<QByteArray>({Probe, bytes({6, 0x0C, 0x01, 0x00, 0x01}), Probe, Probe}));
    const QList<qint64> times = language.drive.model->requestTimes();
    QVERIFY2(times.at(2) - times.at(1) >= 900, qPrintable(QString::number(times.at(2) - times.at(1))));
    quietPeriod(1300);
    QCOMPARE(language.drive.model->requests().size(), 4);
}

void TestVfdWizardPages::resetWaitsOutASilentDrive_data()
{
    QTest::addColumn<bool>("answerWrite");
    QTest::newRow("drive answers the command, then resets") << true;
    QTest::newRow("command times out") << false;
}

void TestVfdWizardPages::resetWaitsOutASilentDrive()
{
    QFETCH(bool, answerWrite);
    LanguagePage language;
    QVERIFY(language.open());
    QVERIFY(language.showAndSettle());
    language.drive.model->setSilenceAfterWrite(ResetRegister, 2500, answerWrite);
    language.drive.model->clearRequests();
    language.page->on_btnReset_clicked();
    QVERIFY(language.page->resetHoldTimer()->isActive() || !language.messages.toasts.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(language.messages.toasts.size(), 1, 30000);
    QCOMPARE(language.messages.toasts.first(), qMakePair(true, QStringLiteral("Reset success")));
    // Unanswered polls came first and changed nothing.
    QVERIFY2(language.polls() > 3, qPrintable(QString::number(language.polls())));
    QVERIFY(language.next()->isEnabled());
}

void TestVfdWizardPages::resetThatCannotStartDoesNotPoll_data()
{
    QTest::addColumn<bool>("withMember");
    QTest::addColumn<int>("writes");
    QTest::newRow("drive refuses the command") << true << 1;
    QTest::newRow("no reset member") << false << 0;
}

void TestVfdWizardPages::resetThatCannotStartDoesNotPoll()
{
    QFETCH(bool, withMember);
    QFETCH(int, writes);
    LanguagePage language;
    QVERIFY(withMember ? language.open() : language.open({QStringLiteral("resetParameters")}));
    QVERIFY(language.showAndSettle());
    language.drive.model->setRefusedWrite(ResetRegister);
    language.drive.model->clearRequests();
    language.page->on_btnReset_clicked();
    QCOMPARE(language.messages.toasts,
             (QList<QPair<bool, QString>>{{false, QStringLiteral("Parameter configuration failed")}}));
    QVERIFY(!language.page->resetHoldTimer()->isActive());
    QVERIFY(language.child<QProgressBar>("progressBar")->isHidden());
    QVERIFY(language.next()->isEnabled());
    // The link may repeat a refused request.
    QCOMPARE(language.writesTo(ResetRegister) > 0, writes > 0);
    const int sent = language.drive.model->requests().size();
    quietPeriod(1300);
    QCOMPARE(language.drive.model->requests().size(), sent);
}

void TestVfdWizardPages::hidingStopsPolling()
{
    LanguagePage language;
    QVERIFY(language.open());
    QVERIFY(language.showAndSettle());
    language.drive.model->setSilenceAfterWrite(ResetRegister, 60000, true);
    language.page->on_btnReset_clicked();
    QVERIFY(language.page->resetHoldTimer()->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(language.polls() > 0, 5000);
    language.page->hide();
    QVERIFY(!language.page->resetHoldTimer()->isActive());
    // A poll under way may still end; nothing starts after it.
    QTRY_VERIFY_WITH_TIMEOUT(!language.page->isSyncWaiting(), 15000);
    const int sent = language.drive.model->requests().size();
    quietPeriod(1500);
    QCOMPARE(language.drive.model->requests().size(), sent);
    // Shown again: the busy bar stays, no polling resumes, Next comes back
    // with the page's read.
    language.page->show();
    QVERIFY(!language.child<QProgressBar>("progressBar")->isHidden());
    QVERIFY(!language.page->resetHoldTimer()->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(language.next()->isEnabled(), 15000);
    QVERIFY(!language.page->resetHoldTimer()->isActive());
    QVERIFY(language.messages.toasts.isEmpty());
}

void TestVfdWizardPages::restorePageResetsAndMovesOnWithoutWriting()
{
    RestorePage restore;
    QVERIFY(restore.open());
    restore.page->show();
    QVERIFY(restore.child<QProgressBar>("progressBar")->isHidden());
    QVERIFY(restore.child<QLabel>("labelProcess")->isHidden());
    QVERIFY(!restore.child<WizardProcessBtnBar>("btnBar")->backButton()->isHidden());
    QSignalSpy moved(restore.page.get(), &WizardBaseWidget::jumpToNextStep);
    QTest::mouseClick(restore.next(), Qt::LeftButton);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toString(), QStringLiteral("SSCommandSource"));
    QVERIFY(restore.drive.model->requests().isEmpty());

    QTest::mouseClick(restore.child<QPushButton>("btnRestore"), Qt::LeftButton);
    QVERIFY(!restore.child<QLabel>("labelProcess")->isHidden());
    QTRY_COMPARE_WITH_TIMEOUT(restore.messages.toasts.size(), 1, 5000);
    QCOMPARE(restore.messages.toasts.first(), qMakePair(true, QStringLiteral("Reset success")));
    QVERIFY(restore.child<QLabel>("labelProcess")->isHidden());
    QCOMPARE(restore.writesTo(ResetRegister), 1);
}

QTEST_MAIN(TestVfdWizardPages)
#include "tst_vfdwizardpages.moc"
