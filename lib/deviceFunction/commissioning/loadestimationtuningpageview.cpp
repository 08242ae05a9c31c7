#include "loadestimationtuningpageview.h"

#include "commissioningform.h"
#include "commissioningprompt.h"
#include "joggraphicview.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>


namespace ZELStudio {

using CommissioningForm::namedLabel;
using CommissioningForm::styledFrame;

namespace {

const QString kSettings = QStringLiteral("LoadEstimationTuningSettingParameter");
const QString kStateSection = QStringLiteral("LoadEstimationStateParameter");
const QString kMode = QStringLiteral("LoadEstimationDirection");
const QString kColon = QStringLiteral("\uFF1A");

constexpr int kStepPercent = 5;
constexpr int kStepCeiling = 95;

} // namespace

LoadEstimationTuningPageView::LoadEstimationTuningPageView(QWidget* parent)
    : CommissioningPageView(kSettings, parent)
{
    buildForm();
    setRunWidgets(m_startButton, m_stopButton, m_progressBar, m_stateValue, m_settingsFrame);
    setStepText(tr("Tuning"));
    m_graphic = new JogGraphicView(this);
    m_graphic->setObjectName(QStringLiteral("loadEstimationGraphicView"));
    findChild<QVBoxLayout*>(QStringLiteral("verticalLayout_7"))->addWidget(m_graphic);
    initLanguageText();
    installCtrlEventFilter();
    m_resultValue->setText(QStringLiteral("--"));
    setFocusPolicy(Qt::ClickFocus);
}

LoadEstimationTuningPageView::~LoadEstimationTuningPageView() = default;

void LoadEstimationTuningPageView::buildForm()
{
    setObjectName(QStringLiteral("LoadEstimationTuningPageView"));
    resize(855, 660);
    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    QFrame* frameMain = styledFrame(QStringLiteral("frameMain"), this);
    pageLayout->addWidget(frameMain);
    auto* mainLayout = new QVBoxLayout(frameMain);
    mainLayout->setContentsMargins(9, 9, 9, 9);
    auto* group = new QGroupBox(frameMain);
    group->setObjectName(QStringLiteral("groupBoxLoadEstimation"));
    mainLayout->addWidget(group);
    auto* groupGrid = new QGridLayout(group);
    groupGrid->setVerticalSpacing(40);

    QFrame* frame1 = styledFrame(QStringLiteral("frame1"), group);
    frame1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* frame1Layout = new QHBoxLayout(frame1);
    frame1Layout->setSpacing(20);
    frame1Layout->setContentsMargins(0, 0, 0, 0);
    QFrame* frame10 = styledFrame(QStringLiteral("frame10"), frame1);
    auto* frame10Layout = new QVBoxLayout(frame10);
    m_settingsFrame = styledFrame(QStringLiteral("frame_3"), frame10);
    frame10Layout->addWidget(m_settingsFrame);
    auto* settings = new QGridLayout(m_settingsFrame);
    settings->setObjectName(QStringLiteral("gridLayout_2"));
    settings->setVerticalSpacing(10);
    settings->setContentsMargins(0, 0, 0, 0);
    QFrame* frame2 = styledFrame(QStringLiteral("frame_2"), frame1);
    frame2->setFixedSize(280, 280);
    auto* verticalLayout6 = new QVBoxLayout(frame2);
    verticalLayout6->setObjectName(QStringLiteral("verticalLayout_6"));
    verticalLayout6->setContentsMargins(0, 0, 0, 0);
    auto* verticalLayout7 = new QVBoxLayout();
    verticalLayout7->setObjectName(QStringLiteral("verticalLayout_7"));
    verticalLayout6->addLayout(verticalLayout7);
    frame1Layout->addWidget(frame10);
    frame1Layout->addWidget(frame2);
    groupGrid->addWidget(frame1, 0, 0);

    m_labelMode = namedLabel(QStringLiteral("labelLoadEstimationMode"), m_settingsFrame);
    m_labelMode->setMinimumHeight(25);
    m_comboMode = new QComboBox(m_settingsFrame);
    m_comboMode->setObjectName(QStringLiteral("comboBoxLoadEstimationMode"));
    m_comboMode->setMinimumSize(110, 25);
    settings->addWidget(m_labelMode, 0, 0);
    settings->addWidget(m_comboMode, 0, 1);

    struct RowSpec {
        const char* name;
        const char* identifier;
        bool redraws;
    };
    static const RowSpec specs[InputCount] = {
        {"LoadEstimationDistance", "LoadEstimationDistance", true},
        {"LoadEstimationMaxVel", "LoadEstimationMaxSpeed", true},
        {"LoadEstimationAcceTime", "LoadEstimationAcce", true},
        {"LoadEstimationWaitTime", "LoadEstimationWaitTime", false},
        {"LoadEstimationLevel", "LoadEstimationLevel", false},
        {"LoadEstimationRatio", "MotorLoadInertiaRatio", false},
    };
    for (int i = 0; i < InputCount; ++i) {
        m_inputs[size_t(i)] = makeInputRow(m_settingsFrame, settings, i + 1, QLatin1String(specs[i].name),
                                           QLatin1String(specs[i].identifier), i <= AcceTime);
        m_inputs[size_t(i)].redraws = specs[i].redraws;
        const Input which = Input(i);
        connect(m_inputs[size_t(i)].box, &QDoubleSpinBox::editingFinished, this,
                [this, which]() { applyInput(which, true); });
    }

    QFrame* frame4 = styledFrame(QStringLiteral("frame_4"), group);
    auto* frame4Layout = new QVBoxLayout(frame4);
    QFrame* frame5 = styledFrame(QStringLiteral("frame_5"), frame4);
    auto* buttons = new QHBoxLayout(frame5);
    buttons->setSpacing(10);
    m_startButton = new QPushButton(frame5);
    m_startButton->setObjectName(QStringLiteral("pushButtonStartLoadEstimation"));
    m_startButton->setMinimumSize(100, 25);
    m_stopButton = new QPushButton(frame5);
    m_stopButton->setObjectName(QStringLiteral("pushButtonStopLoadEstimation"));
    m_stopButton->setMinimumSize(100, 25);
    buttons->addWidget(m_startButton);
    buttons->addWidget(m_stopButton);
    buttons->addStretch();
    frame4Layout->addWidget(frame5);
    m_progressBar = new QProgressBar(frame4);
    m_progressBar->setObjectName(QStringLiteral("progressBarLoadEstimation"));
    m_progressBar->setMinimumHeight(25);
    m_progressBar->setAlignment(Qt::AlignCenter);
    m_progressBar->setTextVisible(true);
    frame4Layout->addWidget(m_progressBar);
    QFrame* frame11 = styledFrame(QStringLiteral("frame11"), frame4);
    auto* stateGrid = new QGridLayout(frame11);
    stateGrid->setObjectName(QStringLiteral("gridLayout_5"));
    stateGrid->setVerticalSpacing(10);
    m_stateLabel = namedLabel(QStringLiteral("labelLoadEstimationState"), frame11);
    m_stateValue = namedLabel(QStringLiteral("labelLoadEstimationStateValue"), frame11);
    m_resultLabel = namedLabel(QStringLiteral("labelLoadEstimationResult"), frame11);
    m_resultValue = namedLabel(QStringLiteral("labelLoadEstimationResultValue"), frame11);
    stateGrid->addWidget(m_stateLabel, 0, 0);
    stateGrid->addWidget(m_stateValue, 0, 1);
    stateGrid->addWidget(m_resultLabel, 1, 0);
    stateGrid->addWidget(m_resultValue, 1, 1);
    stateGrid->setColumnStretch(2, 1);
    frame4Layout->addWidget(frame11);
    groupGrid->addWidget(frame4, 1, 0);
    groupGrid->addItem(new QSpacerItem(161, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    groupGrid->addItem(new QSpacerItem(161, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1);
    groupGrid->addItem(new QSpacerItem(20, 119, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);

    connect(m_comboMode, QOverload<int>::of(&QComboBox::activated), this,
            &LoadEstimationTuningPageView::on_comboBoxLoadEstimationMode_activated);
    connect(m_startButton, &QPushButton::clicked, this,
            &LoadEstimationTuningPageView::on_pushButtonStartLoadEstimation_clicked);
    connect(m_stopButton, &QPushButton::clicked, this,
            &LoadEstimationTuningPageView::on_pushButtonStopLoadEstimation_clicked);
}

void LoadEstimationTuningPageView::initLanguageText()
{
    findChild<QGroupBox*>(QStringLiteral("groupBoxLoadEstimation"))->setTitle(tr("Load estimation"));
    m_labelMode->setText(tr("Load estimation mode") + kColon);
    m_inputs[Distance].label->setText(tr("Load estimation distance") + kColon);
    m_inputs[MaxVel].label->setText(tr("Load estimation maximum velocity") + kColon);
    m_inputs[AcceTime].label->setText(tr("Load estimation acceleration") + kColon);
    m_inputs[WaitTime].label->setText(tr("Load estimation wait time") + kColon);
    m_inputs[Level].label->setText(tr("Load estimation pre-set load") + kColon);
    m_inputs[Ratio].label->setText(tr("Load to motor inertia ratio") + kColon);
    m_inputs[Distance].unit->setText(tr("rev"));
    m_inputs[MaxVel].unit->setText(tr("rpm"));
    m_inputs[AcceTime].unit->setText(tr("rpm/s"));
    m_inputs[WaitTime].unit->setText(tr("ms"));
    m_stateLabel->setText(tr("Status") + kColon);
    m_resultLabel->setText(tr("Load estimation result") + kColon);
    m_startButton->setText(tr("Start load estimation"));
    m_stopButton->setText(tr("Stop load estimation"));
}

void LoadEstimationTuningPageView::setRowVisible(Input which, bool visible)
{
    const InputRow& row = m_inputs[which];
    row.box->setVisible(visible);
    row.range->setVisible(visible);
    row.label->setVisible(visible);
    row.unit->setVisible(visible);
}

void LoadEstimationTuningPageView::loadData()
{
    clearMismatches();
    fillComboBox(m_comboMode, kSettings, kMode);
    if (m_comboMode->currentIndex() >= 0)
        applyChoice(m_comboMode, kMode, false, true);
    if (isRX7TLCDevice()) {
        fillInput(m_inputs[Level]);
        setRowVisible(WaitTime, false);
        setRowVisible(Level, true);
    } else {
        fillInput(m_inputs[WaitTime]);
        m_inputs[AcceTime].label->setText(tr("Load estimation acceleration time") + kColon);
        m_inputs[AcceTime].unit->setText(QStringLiteral("ms"));
        m_inputs[WaitTime].unit->setText(QStringLiteral("ms"));
        setRowVisible(Level, false);
        setRowVisible(WaitTime, true);
    }
    for (Input which : {Distance, MaxVel, AcceTime, Ratio})
        fillInput(m_inputs[which]);
    setStateOptions(getEnumOption(QStringLiteral("LoadEstimationStatusOption")));
    updateGraphics();
    applyAddressToolTips({{m_comboMode, kSettings, kMode},
                          {m_inputs[Distance].box, kSettings, m_inputs[Distance].identifier},
                          {m_inputs[MaxVel].box, kSettings, m_inputs[MaxVel].identifier},
                          {m_inputs[AcceTime].box, kSettings, m_inputs[AcceTime].identifier},
                          {m_inputs[Level].box, kSettings, m_inputs[Level].identifier},
                          {m_inputs[Ratio].box, kSettings, m_inputs[Ratio].identifier},
                          {m_stateValue, kStateSection, QStringLiteral("LoadEstimationState")},
                          {m_resultValue, kStateSection, QStringLiteral("LoadEstimationParam")}});
    if (isRX7TLCDevice()) {
        const QString tip = QSingleton<ZELParserManager>::getInstance()
                                ->getStructItemCustomData(getHardwareConfiguration(),
                                                          QStringLiteral("ParameterFunctionStruct"),
                                                          QStringLiteral("StartLoadEstimation"))
                                .modbusAddress.trimmed();
        for (QPushButton* button : {m_startButton, m_stopButton}) {
            button->setToolTip(tip);
            button->setAttribute(Qt::WA_AlwaysShowToolTips, !tip.isEmpty());
        }
    }
}

void LoadEstimationTuningPageView::applyInput(Input which, bool fromUser)
{
    if (CommissioningPageView::applyInput(m_inputs[which], fromUser) == 1 && m_inputs[which].redraws)
        updateGraphics();
}

void LoadEstimationTuningPageView::on_comboBoxLoadEstimationMode_activated(int)
{
    applyChoice(m_comboMode, kMode, true, true);
}

double LoadEstimationTuningPageView::profileAccelerationTime() const
{
    const double v = m_inputs[MaxVel].box->value();
    const double a = m_inputs[AcceTime].box->value();
    if (isRX7TLCDevice())
        return a > 0 ? v / a * 1000.0 : -1.0;
    return a * v / 1000.0;
}

void LoadEstimationTuningPageView::updateGraphics()
{
    if (!m_graphic)
        return;
    const double t = profileAccelerationTime();
    const double v = m_inputs[MaxVel].box->value();
    const double d =
        QString::number(getParameterValue(kSettings, m_inputs[Distance].identifier).toDouble(), 'f', 3).toDouble();
    // Without a usable acceleration the plot stays empty.
    if (t < 0)
        m_graphic->drawGraphic(0, 0, 0, 0, 0);
    else
        m_graphic->drawGraphic(t, t, 0, v, d);
}

void LoadEstimationTuningPageView::loadAutoTuneStateData()
{
    updateLoadEstimationState(showState(kStateSection, QStringLiteral("LoadEstimationState")));
}

void LoadEstimationTuningPageView::updateLoadEstimationState(int state)
{
    const auto step = [this]() { m_progressBar->setValue(qMin(m_progressBar->value() + kStepPercent, kStepCeiling)); };
    const auto showResult = [this]() {
        m_resultValue->setText(getParameterValue(kStateSection, QStringLiteral("LoadEstimationParam")));
    };
    if (isRX7TLCDevice()) {
        if (state == 1) {
            step();
        } else if (state >= 2 && state <= 5) {
            m_progressBar->setValue(100);
            setChunkColour(QStringLiteral("MAIN_RED_COLOR"));
        } else if (state == 6) {
            m_progressBar->setValue(100);
            showResult();
        }
        return;
    }
    switch (state) {
    case 1:
        setChunkColour(QStringLiteral("QPROCESSBAR_CHUNK_BKGROUND"));
        m_progressBar->setValue(5);
        break;
    case 2:
        m_progressBar->setValue(10);
        break;
    case 4:
        step();
        break;
    case 16:
        m_progressBar->setValue(100);
        showResult();
        break;
    case 17:
        m_progressBar->setValue(100);
        setChunkColour(QStringLiteral("MAIN_RED_COLOR"));
        break;
    default:
        break;
    }
}

void LoadEstimationTuningPageView::updateAutoTuneStateSlot()
{
    loadAutoTuneStateData();
}

void LoadEstimationTuningPageView::updateAutoTuneParameterSlot(const QString& mode)
{
    if (mode != QLatin1String("0")) {
        loadAutoTuneStateData();
        return;
    }
    QDoubleSpinBox* ratio = m_inputs[Ratio].box;
    const double result = getParameterValue(kStateSection, QStringLiteral("LoadEstimationParam")).toDouble();
    ratio->setValue(QString::number(result, 'f', ratio->decimals()).toDouble());
    QSet<QString> identifiers;
    if (isRX7TLCDevice())
        identifiers.insert(m_inputs[Ratio].identifier.toUpper());
    QString error;
    if (modifyDoubleSpinBoxValue(ratio, kSettings, m_inputs[Ratio].identifier, error, identifiers) == -1)
        CommissioningPrompt::showError(this, error);
}

void LoadEstimationTuningPageView::on_pushButtonStartLoadEstimation_clicked()
{
    requestStart();
}

void LoadEstimationTuningPageView::on_pushButtonStopLoadEstimation_clicked()
{
    requestStop();
}

void LoadEstimationTuningPageView::startedAutoTune()
{
    m_startButton->setEnabled(false);
    m_stopButton->setEnabled(true);
    m_resultValue->setText(QStringLiteral("--"));
    if (isRX7TLCDevice()) {
        setChunkColour(QStringLiteral("QPROCESSBAR_CHUNK_BKGROUND"));
        m_progressBar->setValue(0);
    }
}

} // namespace ZELStudio
