#include "homepageview.h"

#include "apppaths.h"
#include "commissioningform.h"
#include "csvreader.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "zelconfig.h"

#include <QComboBox>
#include <QDebug>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMovie>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QVBoxLayout>

namespace ZELStudio {

using CommissioningForm::namedLabel;
using CommissioningForm::styledFrame;

namespace {

const QString kSettings = QStringLiteral("HomeSettingParameter");
const QString kStateSection = QStringLiteral("HomeStateParameter");
const QString kType = QStringLiteral("HomeType");
const QString kState = QStringLiteral("HomeState");
const QString kColon = QStringLiteral("\uFF1A");
const QString kHelpFile = QStringLiteral("GUI_Strings.csv");

constexpr int kStepPercent = 5;
constexpr int kStepCeiling = 95;
constexpr int kRunning = 1;
constexpr int kSucceeded = 19;
constexpr int kFailed = 20;

} // namespace

HomePageView::HomePageView(QWidget* parent) : CommissioningPageView(kSettings, parent)
{
    buildForm();
    setStepText(tr("Homing"));
    m_movieLabel = new QLabel(this);
    m_movieLabel->setObjectName(QStringLiteral("labelHomeMovie"));
    m_movie = new QMovie(this);
    m_movieLabel->setMovie(m_movie);
    m_movieLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_movieLabel->setScaledContents(true);
    findChild<QVBoxLayout*>(QStringLiteral("verticalLayout_7"))->addWidget(m_movieLabel);
    initShowMoreDialog();
    initLanguageText();
    installCtrlEventFilter();
    setFocusPolicy(Qt::ClickFocus);
}

HomePageView::~HomePageView() = default;

void HomePageView::buildForm()
{
    setObjectName(QStringLiteral("HomePageView"));
    resize(1014, 660);
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setObjectName(QStringLiteral("verticalLayout"));
    pageLayout->setContentsMargins(0, 0, 0, 0);
    QFrame* frameMain = styledFrame(QStringLiteral("frameMain"), this);
    pageLayout->addWidget(frameMain);
    auto* mainLayout = new QVBoxLayout(frameMain);
    mainLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    mainLayout->setContentsMargins(9, 9, 9, 9);
    auto* group = new QGroupBox(frameMain);
    group->setObjectName(QStringLiteral("groupBoxHome"));
    mainLayout->addWidget(group);
    auto* grid = new QGridLayout(group);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(30);
    grid->setVerticalSpacing(10);

    QFrame* top = styledFrame(QStringLiteral("frame_top"), group);
    top->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setObjectName(QStringLiteral("horizontalLayout_top"));
    topLayout->setSpacing(6);
    topLayout->setContentsMargins(0, 0, 0, 0);
    m_labelType = namedLabel(QStringLiteral("labelHomeMode"), top);
    m_labelType->setMinimumHeight(25);
    m_comboType = new QComboBox(top);
    m_comboType->setObjectName(QStringLiteral("comboBoxHomeMode"));
    m_comboType->setMinimumSize(110, 25);
    m_comboType->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_detailsButton = new QPushButton(top);
    m_detailsButton->setObjectName(QStringLiteral("pushButtonDetails"));
    m_detailsButton->setMinimumSize(80, 25);
    topLayout->addWidget(m_labelType);
    topLayout->addWidget(m_comboType);
    topLayout->addWidget(m_detailsButton);
    grid->addWidget(top, 0, 0, 1, 3);

    m_settingsFrame = styledFrame(QStringLiteral("frame_3"), group);
    m_settingsFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* settings = new QGridLayout(m_settingsFrame);
    settings->setObjectName(QStringLiteral("gridLayout_2"));
    settings->setVerticalSpacing(15);
    settings->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_settingsFrame, 1, 0);

    struct RowSpec {
        const char* name;
        const char* identifier;
    };
    static const RowSpec specs[InputCount] = {
        {"HomeAcce", "HomeAcc"}, {"HomeSpeed1", "HomeSpeed1"}, {"HomeSpeed2", "HomeSpeed2"}, {"HomeOffset", "HomeOffset"}};
    for (int i = 0; i < InputCount; ++i) {
        m_inputs[size_t(i)] = makeInputRow(m_settingsFrame, settings, i, QLatin1String(specs[i].name),
                                           QLatin1String(specs[i].identifier), i < Offset);
        const Input which = Input(i);
        connect(m_inputs[size_t(i)].box, &QDoubleSpinBox::editingFinished, this,
                [this, which]() { applyInput(m_inputs[which], true); });
    }

    QFrame* movieFrame = styledFrame(QStringLiteral("frame_2"), group);
    movieFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    movieFrame->setMinimumWidth(300);
    movieFrame->setMaximumSize(500, 450);
    auto* movieLayout = new QVBoxLayout(movieFrame);
    movieLayout->setObjectName(QStringLiteral("verticalLayout_6"));
    movieLayout->setContentsMargins(0, 0, 0, 0);
    auto* movieInner = new QVBoxLayout();
    movieInner->setObjectName(QStringLiteral("verticalLayout_7"));
    movieLayout->addLayout(movieInner);
    grid->addWidget(movieFrame, 1, 2, 3, 1);

    QFrame* runFrame = styledFrame(QStringLiteral("frame_4"), group);
    runFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* runLayout = new QVBoxLayout(runFrame);
    runLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    runLayout->setContentsMargins(0, 0, 0, 0);
    QFrame* buttonsFrame = styledFrame(QStringLiteral("frame_5"), runFrame);
    auto* buttons = new QHBoxLayout(buttonsFrame);
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->setSpacing(10);
    buttons->setContentsMargins(0, 0, 0, 0);
    auto* start = new QPushButton(buttonsFrame);
    start->setObjectName(QStringLiteral("pushButtonStartHome"));
    start->setMinimumSize(100, 25);
    auto* stop = new QPushButton(buttonsFrame);
    stop->setObjectName(QStringLiteral("pushButtonStopHome"));
    stop->setMinimumSize(100, 25);
    buttons->addWidget(start);
    buttons->addWidget(stop);
    buttons->addStretch();
    runLayout->addWidget(buttonsFrame);
    auto* progress = new QProgressBar(runFrame);
    progress->setObjectName(QStringLiteral("progressBarHome"));
    progress->setMinimumHeight(25);
    progress->setAlignment(Qt::AlignCenter);
    progress->setTextVisible(true);
    runLayout->addWidget(progress);
    QFrame* stateFrame = styledFrame(QStringLiteral("frame11"), runFrame);
    auto* stateGrid = new QGridLayout(stateFrame);
    stateGrid->setObjectName(QStringLiteral("gridLayout_5"));
    stateGrid->setVerticalSpacing(10);
    stateGrid->setContentsMargins(0, 0, 0, 0);
    m_stateLabel = namedLabel(QStringLiteral("labelHomeState"), stateFrame);
    m_stateLabel->setMinimumHeight(25);
    QLabel* stateValue = namedLabel(QStringLiteral("labelHomeStateValue"), stateFrame);
    stateGrid->addWidget(m_stateLabel, 0, 0);
    stateGrid->addWidget(stateValue, 0, 1);
    stateGrid->setColumnStretch(2, 1);
    runLayout->addWidget(stateFrame);
    grid->addWidget(runFrame, 3, 0);

    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 3);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Fixed), 2, 0);
    grid->addItem(new QSpacerItem(20, 119, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 0);

    setRunWidgets(start, stop, progress, stateValue, m_settingsFrame);
    setTabOrder(start, stop);
    setTabOrder(stop, m_comboType);
    setTabOrder(m_comboType, m_detailsButton);
    setTabOrder(m_detailsButton, m_inputs[Acceleration].box);
    for (int i = 0; i + 1 < InputCount; ++i)
        setTabOrder(m_inputs[size_t(i)].box, m_inputs[size_t(i + 1)].box);

    connect(m_comboType, QOverload<int>::of(&QComboBox::activated), this, &HomePageView::on_comboBoxHomeMode_activated);
    connect(start, &QPushButton::clicked, this, &HomePageView::on_pushButtonStartHome_clicked);
    connect(stop, &QPushButton::clicked, this, &HomePageView::on_pushButtonStopHome_clicked);
    connect(m_detailsButton, &QPushButton::clicked, this, &HomePageView::on_pushButtonDetails_clicked);
}

void HomePageView::initLanguageText()
{
    findChild<QGroupBox*>(QStringLiteral("groupBoxHome"))->setTitle(tr("Homing"));
    m_labelType->setText(tr("Homing type") + kColon);
    m_stateLabel->setText(tr("Status") + kColon);
    startButton()->setText(tr("Start Homing"));
    stopButton()->setText(tr("Stop Homing"));
    m_detailsButton->setText(tr("Details"));
    const QString pair = QStringLiteral("%1(%2)");
    m_inputs[Acceleration].label->setText(tr("Homing acceleration") + kColon);
    m_inputs[Speed1].label->setText(pair.arg(tr("Homing speed1"), tr("Switch search")) + kColon);
    m_inputs[Speed2].label->setText(pair.arg(tr("Homing speed2"), tr("Index search")) + kColon);
    m_inputs[Offset].label->setText(tr("Homing offset") + kColon);
    m_inputs[Acceleration].unit->setText(tr("rpm/s"));
    m_inputs[Speed1].unit->setText(tr("rpm"));
    m_inputs[Speed2].unit->setText(tr("rpm"));
    m_inputs[Offset].unit->setText(tr("count"));
}

void HomePageView::initShowMoreDialog()
{
    m_detailsDialog = new QDialog(this, Qt::Dialog | Qt::WindowCloseButtonHint);
    m_detailsDialog->setObjectName(QStringLiteral("homeDetailsDialog"));
    m_detailsDialog->setWindowTitle(tr("Details"));
    m_detailsDialog->setModal(true);
    auto* layout = new QVBoxLayout(m_detailsDialog);
    layout->setContentsMargins(0, 0, 0, 0);
    m_detailsBrowser = new QTextBrowser(m_detailsDialog);
    m_detailsBrowser->setObjectName(QStringLiteral("homeDetailsBrowser"));
    layout->addWidget(m_detailsBrowser);
    m_detailsDialog->resize(500, 400);
    // Read again for every page, so an edited file shows without a restart.
    QString path = AppPaths::findDataFile(kHelpFile);
    if (path.isEmpty())
        path = AppPaths::programDir() + QLatin1Char('/') + kHelpFile;
    CSVReader::getInstance()->loadCSV(path);
}

void HomePageView::loadData()
{
    clearMismatches();
    fillComboBox(m_comboType, kSettings, kType);
    if (m_comboType->currentIndex() >= 0)
        applyChoice(m_comboType, kType, false, false);
    updateGraphics();
    for (const InputRow& row : m_inputs)
        fillInput(row);
    setStateOptions(getEnumOption(QStringLiteral("HomeStatusOption")));
    applyAddressToolTips({{m_comboType, kSettings, kType},
                          {m_inputs[Acceleration].box, kSettings, m_inputs[Acceleration].identifier},
                          {m_inputs[Speed1].box, kSettings, m_inputs[Speed1].identifier},
                          {m_inputs[Speed2].box, kSettings, m_inputs[Speed2].identifier},
                          {m_inputs[Offset].box, kSettings, m_inputs[Offset].identifier},
                          {stateLabel(), kStateSection, kState}});
    if (isRX7TLCDevice()) {
        const QString tip = QSingleton<ZELParserManager>::getInstance()
                                ->getStructItemCustomData(getHardwareConfiguration(),
                                                          QStringLiteral("ParameterFunctionStruct"),
                                                          QStringLiteral("StartHome"))
                                .modbusAddress.trimmed();
        for (QPushButton* button : {startButton(), stopButton()}) {
            button->setToolTip(tip);
            button->setAttribute(Qt::WA_AlwaysShowToolTips, !tip.isEmpty());
        }
    }
}

void HomePageView::on_comboBoxHomeMode_activated(int)
{
    // Offline the choice lives in the cache until the link comes up and the
    // drive's own type replaces it.
    if (applyChoice(m_comboType, kType, true, false))
        updateGraphics();
}

QString HomePageView::movieFile(const QString& type)
{
    bool whole = false;
    const qlonglong number = type.trimmed().toLongLong(&whole, 10);
    if (!whole)
        return QString();
    return AppPaths::findDataFile(QStringLiteral("Movies/Homing_%1.gif").arg(number));
}

void HomePageView::updateGraphics()
{
    const QString type = getParameterValue(kSettings, kType);
    const QString file = movieFile(type);
    qDebug() << "homing animation" << type << file;
    m_movie->stop();
    m_movie->setFileName(file);
    if (!file.isEmpty() && m_movie->isValid())
        m_movie->start();
    else
        m_movieLabel->clear();
    // The label shows the movie again once a valid one plays.
    if (m_movie->state() == QMovie::Running)
        m_movieLabel->setMovie(m_movie);
    updateShowmoreDialog(type);
}

void HomePageView::updateShowmoreDialog(const QString& type)
{
    if (!m_detailsDialog || !m_detailsBrowser)
        return;
    CSVReader* texts = CSVReader::getInstance();
    const QString titleKey = QStringLiteral("short_home_type_") + type;
    const QString bodyKey = QStringLiteral("Home_Type_") + type;
    QString title;
    QString body;
    switch (ZELConfig::getLanguageType()) {
    case 0:
        title = texts->getEnglish(titleKey);
        body = texts->getEnglish(bodyKey);
        break;
    case 1:
        title = texts->getChinese(titleKey);
        body = texts->getChinese(bodyKey);
        break;
    default:
        break;
    }
    title += QStringLiteral("\n\n");
    body.replace(QLatin1Char('$'), QLatin1Char(','));
    body.replace(QLatin1Char('#'), QLatin1Char('\n'));
    m_detailsBrowser->clear();
    QTextCursor cursor(m_detailsBrowser->document());
    cursor.movePosition(QTextCursor::Start);
    QTextCharFormat bold;
    bold.setFontWeight(75);
    cursor.insertText(title, bold);
    cursor.insertText(body, QTextCharFormat());
}

void HomePageView::on_pushButtonDetails_clicked()
{
    m_detailsDialog->exec();
}

void HomePageView::loadAutoTuneStateData()
{
    updateHomeState(showState(kStateSection, kState));
}

void HomePageView::updateHomeState(int state)
{
    // Register drives report no progress the page could map.
    if (!isRX7TLCDevice())
        return;
    if (state == kRunning) {
        progressBar()->setValue(qMin(progressBar()->value() + kStepPercent, kStepCeiling));
    } else if (state == kSucceeded) {
        progressBar()->setValue(100);
    } else if (state == kFailed) {
        progressBar()->setValue(100);
        setChunkColour(QStringLiteral("MAIN_RED_COLOR"));
    }
}

void HomePageView::updateAutoTuneStateSlot()
{
    loadAutoTuneStateData();
}

void HomePageView::on_pushButtonStartHome_clicked()
{
    requestStart();
}

void HomePageView::on_pushButtonStopHome_clicked()
{
    requestStop();
}

void HomePageView::startedAutoTune()
{
    startButton()->setEnabled(false);
    stopButton()->setEnabled(true);
    if (isRX7TLCDevice()) {
        setChunkColour(QStringLiteral("QPROCESSBAR_CHUNK_BKGROUND"));
        progressBar()->setValue(0);
    }
}

} // namespace ZELStudio
