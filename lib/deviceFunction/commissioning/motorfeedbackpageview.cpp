#include "motorfeedbackpageview.h"

#include "commissioningprompt.h"
#include "dashboardwidget.h"
#include "haldenuimanager.h"
#include "inputLineEdit.h"
#include "phaseidentifyflowconnectorwidget.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace ZELStudio {

namespace {

const QString kParamSection = QStringLiteral("PhaseIdentificationParameter");
const QString kCurrent = QStringLiteral("PhaseCurrent");
const QString kCurrentLimit = QStringLiteral("CurrentLimit");
const QString kStartItem = QStringLiteral("PhaseIdentification");
const QString kStateSection = QStringLiteral("PhaseIdentificationStateParameter");
const QString kState = QStringLiteral("PhaseIdentificationState");
const QString kResultSection = QStringLiteral("PhaseIdentificationResultParameter");
const QString kComplete = QStringLiteral("PhaseIdentificationComplete");
const QString kPositionOffset = QStringLiteral("EncoderPositionOffset");
const QString kAngleOffset = QStringLiteral("EncoderAngleOffset");
const QString kPrivilegedSection = QStringLiteral("PrivilegedModeParameter");

constexpr double kTextDriveCountsPerTurn = 65535.0;

// The state lines serial-command drives are known to report; they are
// looked up whole in the generic context, so the catalogue must hold them.
[[maybe_unused]] const char* const kKnownDriveTexts[] = {
    QT_TRANSLATE_NOOP("QObject", "Zero did not run yet"),
    QT_TRANSLATE_NOOP("QObject", "Zero Fail: Insufficient movement. Check sufficient ILIM and IZERO, then re-try"),
    QT_TRANSLATE_NOOP("QObject", "Running"),
};

QSet<QString> only(const QString& identifier)
{
    return {QStringLiteral("%1").arg(identifier).toUpper()};
}

QColor themeColor(const char* key)
{
    return QColor(HaldenUIManager::instance()->getColorValue(QLatin1String(key)));
}

QFrame* makeCard(const char* name, QWidget* parent)
{
    auto* card = new QFrame(parent);
    card->setObjectName(QLatin1String(name));
    card->setFrameShape(QFrame::StyledPanel);
    card->setFrameShadow(QFrame::Plain);
    return card;
}

QLabel* makeLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

} // namespace

MotorFeedbackPageView::MotorFeedbackPageView(QWidget* parent)
    : BaseAutoTuneStepPageView(parent)
{
    setObjectName(QStringLiteral("MotorFeedbackPageView"));
    buildForm();
    setStepText(tr("Phase identification"));
    initFlowConnectors();
    initDashboardWidget();
    initLanguageText();
    installCtrlEventFilter();
    initPageStyle();
    initLayout();
}

MotorFeedbackPageView::~MotorFeedbackPageView() = default;

void MotorFeedbackPageView::buildForm()
{
    resize(1064, 560);
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto* frameMain = new QFrame(this);
    frameMain->setObjectName(QStringLiteral("frameMain"));
    frameMain->setFrameShape(QFrame::NoFrame);
    verticalLayout->addWidget(frameMain);
    auto* verticalLayout3 = new QVBoxLayout(frameMain);
    verticalLayout3->setContentsMargins(8, 8, 8, 8);
    m_groupBox = new QGroupBox(frameMain);
    m_groupBox->setObjectName(QStringLiteral("groupBoxPhaseIdentify"));
    verticalLayout3->addWidget(m_groupBox);

    m_verticalLayoutMain = new QVBoxLayout(m_groupBox);
    m_verticalLayoutMain->setSpacing(12);
    m_verticalLayoutMain->setContentsMargins(12, 16, 12, 12);
    m_verticalLayoutMain->addItem(new QSpacerItem(20, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_horizontalLayoutFlow = new QHBoxLayout();
    m_horizontalLayoutFlow->setSpacing(0);
    m_verticalLayoutMain->addLayout(m_horizontalLayoutFlow);
    m_verticalLayoutMain->addItem(new QSpacerItem(20, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Parameter card: the current and Start/Stop.
    m_frameParamCard = makeCard("frameParamCard", m_groupBox);
    m_verticalLayoutParamCard = new QVBoxLayout(m_frameParamCard);
    m_verticalLayoutParamCard->setSpacing(14);
    m_verticalLayoutParamCard->setContentsMargins(14, 14, 14, 14);
    auto* row1 = new QHBoxLayout();
    row1->setSpacing(8);
    m_phaseCurrent = makeLabel("phaseCurrent", m_frameParamCard);
    m_phaseCurrent->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_lineEditPhaseCurrent = new InputLineEdit(m_frameParamCard);
    m_lineEditPhaseCurrent->setObjectName(QStringLiteral("lineEditPhaseCurrent"));
    m_lineEditPhaseCurrent->setFixedSize(100, 25);
    m_labelPhaseCurrentUnit = makeLabel("labelPhaseCurrentUnit", m_frameParamCard);
    m_labelPhaseCurrentUnit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    row1->addWidget(m_phaseCurrent);
    row1->addWidget(m_lineEditPhaseCurrent);
    row1->addWidget(m_labelPhaseCurrentUnit);
    row1->addItem(new QSpacerItem(1, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* row2 = new QHBoxLayout();
    row2->setSpacing(8);
    row2->addItem(new QSpacerItem(1, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pushButtonStartPhase = new QPushButton(m_frameParamCard);
    m_pushButtonStartPhase->setObjectName(QStringLiteral("pushButtonStartPhase"));
    m_pushButtonStartPhase->setMinimumSize(110, 25);
    m_pushButtonStartPhase->setFixedHeight(25);
    m_pushButtonStopPhase = new QPushButton(m_frameParamCard);
    m_pushButtonStopPhase->setObjectName(QStringLiteral("pushButtonStopPhase"));
    m_pushButtonStopPhase->setMinimumSize(110, 25);
    m_pushButtonStopPhase->setFixedHeight(25);
    m_pushButtonStopPhase->setEnabled(false);
    row2->addWidget(m_pushButtonStartPhase);
    row2->addWidget(m_pushButtonStopPhase);
    row2->setStretch(0, 1);
    row2->setAlignment(Qt::AlignCenter);
    m_verticalLayoutParamCard->addLayout(row1);
    m_verticalLayoutParamCard->addLayout(row2);

    // Status card.
    m_frameStatusCard = makeCard("frameStatusCard", m_groupBox);
    m_verticalLayoutStatusCard = new QVBoxLayout(m_frameStatusCard);
    m_verticalLayoutStatusCard->setSpacing(14);
    m_verticalLayoutStatusCard->setContentsMargins(14, 14, 14, 14);
    m_labelPhaseState = new QLabel(m_frameStatusCard);
    m_labelPhaseState->setObjectName(QStringLiteral("labelPhaseState"));
    m_labelPhaseState->setFixedHeight(25);
    m_labelPhaseState->setAlignment(Qt::AlignCenter);
    m_lineEditPhaseState = new QLineEdit(m_frameStatusCard);
    m_lineEditPhaseState->setObjectName(QStringLiteral("lineEditPhaseState"));
    m_lineEditPhaseState->setMinimumSize(150, 25);
    m_lineEditPhaseState->setFixedHeight(25);
    m_verticalLayoutStatusCard->addWidget(m_labelPhaseState);
    m_verticalLayoutStatusCard->addWidget(m_lineEditPhaseState);

    // Result card: the gauge and both offsets.
    m_frameAngleCard = makeCard("frameAngleCard", m_groupBox);
    m_verticalLayoutAngleCard = new QVBoxLayout(m_frameAngleCard);
    m_verticalLayoutAngleCard->setSpacing(14);
    m_verticalLayoutAngleCard->setContentsMargins(14, 14, 14, 14);
    m_labelPhaseIdentifyResultTitle = new QLabel(m_frameAngleCard);
    m_labelPhaseIdentifyResultTitle->setObjectName(QStringLiteral("labelPhaseIdentifyResultTitle"));
    m_labelPhaseIdentifyResultTitle->setFixedHeight(25);
    m_labelPhaseIdentifyResultTitle->setAlignment(Qt::AlignCenter);
    m_verticalLayoutGauge = new QVBoxLayout();
    m_verticalLayoutGauge->setSpacing(0);
    m_verticalLayoutGauge->setContentsMargins(0, 0, 0, 0);
    m_gridLayout = new QGridLayout();
    m_gridLayout->setHorizontalSpacing(6);
    m_gridLayout->setVerticalSpacing(10);
    m_gridLayout->setContentsMargins(0, 0, 0, 0);
    m_gridLayout->setColumnStretch(3, 1);
    m_labelPhaseDegreeOffset = makeLabel("labelPhaseDegreeOffset", m_frameAngleCard);
    m_lineEditPhaseDegreeOffset = new QLineEdit(m_frameAngleCard);
    m_lineEditPhaseDegreeOffset->setObjectName(QStringLiteral("lineEditPhaseDegreeOffset"));
    m_lineEditPhaseDegreeOffset->setFixedSize(120, 25);
    m_labePhaseDegreeOffsetUnit = makeLabel("labePhaseDegreeOffsetUnit", m_frameAngleCard);
    m_labelPhasePosOffset = makeLabel("labelPhasePosOffset", m_frameAngleCard);
    m_lineEditPhasePosOffset = new InputLineEdit(m_frameAngleCard);
    m_lineEditPhasePosOffset->setObjectName(QStringLiteral("lineEditPhasePosOffset"));
    m_lineEditPhasePosOffset->setFixedSize(120, 25);
    m_labelPhasePosOffsetUnit = makeLabel("labelPhasePosOffsetUnit", m_frameAngleCard);
    m_gridLayout->addWidget(m_labelPhaseDegreeOffset, 0, 0);
    m_gridLayout->addWidget(m_lineEditPhaseDegreeOffset, 0, 1);
    m_gridLayout->addWidget(m_labePhaseDegreeOffsetUnit, 0, 2);
    m_gridLayout->addItem(new QSpacerItem(1, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    m_gridLayout->addWidget(m_labelPhasePosOffset, 1, 0);
    m_gridLayout->addWidget(m_lineEditPhasePosOffset, 1, 1);
    m_gridLayout->addWidget(m_labelPhasePosOffsetUnit, 1, 2);
    m_gridLayout->addItem(new QSpacerItem(1, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 3);
    m_verticalLayoutAngleCard->addWidget(m_labelPhaseIdentifyResultTitle);
    m_verticalLayoutAngleCard->addLayout(m_verticalLayoutGauge);
    m_verticalLayoutAngleCard->addLayout(m_gridLayout);

    m_horizontalLayoutFlow->addItem(new QSpacerItem(1, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_horizontalLayoutFlow->addWidget(m_frameParamCard);
    m_horizontalLayoutFlow->addWidget(m_frameStatusCard);
    m_horizontalLayoutFlow->addWidget(m_frameAngleCard);
    m_horizontalLayoutFlow->addItem(new QSpacerItem(1, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    // Warning about the load on the shaft.
    auto* frameWarning = makeCard("frameWarning", m_groupBox);
    frameWarning->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto* warningLayout = new QHBoxLayout(frameWarning);
    warningLayout->setSpacing(6);
    warningLayout->setContentsMargins(10, 8, 10, 8);
    auto* icon = new QLabel(frameWarning);
    icon->setObjectName(QStringLiteral("labelWarningIcon"));
    icon->setFixedSize(30, 30);
    icon->setPixmap(QPixmap(QStringLiteral(":/resource/images/warning.png")));
    icon->setScaledContents(true);
    m_labelWarningInfo = new QLabel(frameWarning);
    m_labelWarningInfo->setObjectName(QStringLiteral("labelWarningInfo"));
    m_labelWarningInfo->setWordWrap(true);
    warningLayout->addWidget(icon);
    warningLayout->addWidget(m_labelWarningInfo);
    m_verticalLayoutMain->addWidget(frameWarning);

    setTabOrder(m_pushButtonStartPhase, m_lineEditPhaseState);
    setTabOrder(m_lineEditPhaseState, m_lineEditPhasePosOffset);
    setTabOrder(m_lineEditPhasePosOffset, m_lineEditPhaseCurrent);
    setTabOrder(m_lineEditPhaseCurrent, m_lineEditPhaseDegreeOffset);
    QMetaObject::connectSlotsByName(this);
}

void MotorFeedbackPageView::initFlowConnectors()
{
    m_connectorParamStatus = new PhaseIdentifyFlowConnectorWidget(PhaseIdentifyFlowConnectorWidget::Arrow, m_groupBox);
    m_connectorParamStatus->setObjectName(QStringLiteral("flowConnectorParamStatus"));
    m_horizontalLayoutFlow->insertWidget(m_horizontalLayoutFlow->indexOf(m_frameStatusCard), m_connectorParamStatus);
    m_connectorStatusResult =
        new PhaseIdentifyFlowConnectorWidget(PhaseIdentifyFlowConnectorWidget::Arrow, m_groupBox);
    m_connectorStatusResult->setObjectName(QStringLiteral("flowConnectorStatusResult"));
    m_horizontalLayoutFlow->insertWidget(m_horizontalLayoutFlow->indexOf(m_frameAngleCard), m_connectorStatusResult);
    updateFlowConnectorHints();
}

void MotorFeedbackPageView::updateFlowConnectorHints()
{
    const QColor hint = themeColor("COMMON_FONT_COLOR_DISABLED");
    m_connectorParamStatus->setHintText(tr("Execute phasing"));
    m_connectorStatusResult->setHintText(tr("Output results"));
    for (PhaseIdentifyFlowConnectorWidget* connector : {m_connectorParamStatus, m_connectorStatusResult}) {
        connector->setHintTextColor(hint);
        connector->setHintPosition(PhaseIdentifyFlowConnectorWidget::HintAbove);
    }
}

void MotorFeedbackPageView::initDashboardWidget()
{
    m_dashboard = new DashboardWidget(this);
    m_dashboard->setObjectName(QStringLiteral("dashboardPhaseAngle"));
    m_dashboard->setDashboardSize(200, 200);
    m_dashboard->setValueRange(0, 360);
    m_dashboard->setMajorTickCount(8);
    m_dashboard->setMinorTickCount(4);
    m_dashboard->setShowDegreeSymbol(false);
    m_dashboard->setShowAngleValue(false);
    m_dashboard->setAngleTextPrefix(tr("Motor angle") + QStringLiteral(" : "));
}

void MotorFeedbackPageView::initLanguageText()
{
    const QString colon = QStringLiteral("\uFF1A");
    m_groupBox->setTitle(tr("Phase identification"));
    m_labelPhaseIdentifyResultTitle->setText(tr("Phase identification result"));
    m_phaseCurrent->setText(tr("Phase identification current") + colon);
    m_labelPhaseState->setText(tr("Phase identification status"));
    m_labelPhasePosOffset->setText(tr("Encoder position offset") + colon);
    m_labelPhasePosOffsetUnit->setText(tr("Encoder unit"));
    m_labelPhaseDegreeOffset->setText(tr("Encoder angle offset") + colon);
    m_labePhaseDegreeOffsetUnit->setText(QStringLiteral("\u00B0"));
    m_pushButtonStartPhase->setText(tr("Start phase identification"));
    m_pushButtonStopPhase->setText(tr("Stop phase identification"));
    m_labelPhaseCurrentUnit->setText(QStringLiteral("%") + QStringLiteral(" (* %1)").arg(tr("Motor rated current")));
    m_labelWarningInfo->setText(tr("Note: Ensure the motor shaft is not connected to a load during phase "
                                   "identification (coupling only is allowed)"));
    m_dashboard->setAngleTextPrefix(tr("Motor angle"));
    updateFlowConnectorHints();
}

void MotorFeedbackPageView::initPageStyle()
{
    const QColor line = themeColor("MAIN_FRAME_COLOR");
    m_connectorParamStatus->setLineColor(line);
    m_connectorStatusResult->setLineColor(line);
    applyDashboardStyle();
}

void MotorFeedbackPageView::applyDashboardStyle()
{
    if (!m_dashboard)
        return;
    m_dashboard->setActiveColor(themeColor("MAIN_FRAME_COLOR"));
    m_dashboard->setValueColor(themeColor("MAIN_FRAME_COLOR"));
    m_dashboard->setInactiveColor(themeColor("COMMON_FONT_COLOR_DISABLED"));
    m_dashboard->setLabelColor(themeColor("COMMON_FONT_COLOR_NORMAL"));
}

void MotorFeedbackPageView::initLayout()
{
    m_labelPhaseIdentifyResultTitle->hide();
    m_lineEditPhaseState->setReadOnly(true);
    m_lineEditPhaseDegreeOffset->setReadOnly(true);
    for (int i = 0; i < 4; ++i)
        m_verticalLayoutMain->setStretch(i, i % 2 == 0 ? 1 : 0);
    m_verticalLayoutMain->setAlignment(m_horizontalLayoutFlow, Qt::AlignCenter);
    m_horizontalLayoutFlow->setStretch(0, 1);
    m_horizontalLayoutFlow->setStretch(m_horizontalLayoutFlow->count() - 1, 1);
    m_verticalLayoutParamCard->setSizeConstraint(QLayout::SetFixedSize);
    m_frameParamCard->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_verticalLayoutStatusCard->setAlignment(Qt::AlignCenter);
    m_verticalLayoutStatusCard->setSizeConstraint(QLayout::SetMinimumSize);
    m_frameStatusCard->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_frameAngleCard->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_verticalLayoutAngleCard->setSizeConstraint(QLayout::SetMinimumSize);
    for (QLabel* label : {m_labelPhaseDegreeOffset, m_labelPhasePosOffset, m_labelPhasePosOffsetUnit,
                          m_labePhaseDegreeOffsetUnit})
        label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_verticalLayoutGauge->addWidget(m_dashboard, 0, Qt::AlignHCenter);
}

void MotorFeedbackPageView::updateAngleCardLabelWidths()
{
    for (QLabel* label : {m_labelPhaseDegreeOffset, m_labelPhasePosOffset, m_labelPhasePosOffsetUnit,
                          m_labePhaseDegreeOffsetUnit, m_labelPhaseIdentifyResultTitle}) {
        label->updateGeometry();
        label->setMinimumWidth(label->sizeHint().width());
    }
}

void MotorFeedbackPageView::adjustFlowLayout()
{
    m_verticalLayoutParamCard->activate();
    m_frameParamCard->adjustSize();

    m_labelPhaseState->updateGeometry();
    m_lineEditPhaseState->updateGeometry();
    m_verticalLayoutStatusCard->activate();
    const int stateWidth = std::max(m_labelPhaseState->sizeHint().width(), 150);
    m_lineEditPhaseState->setMinimumWidth(stateWidth);
    const QMargins statusMargins = m_verticalLayoutStatusCard->contentsMargins();
    m_frameStatusCard->setMinimumWidth(stateWidth + statusMargins.left() + statusMargins.right());
    m_frameStatusCard->adjustSize();

    updateAngleCardLabelWidths();
    m_gridLayout->activate();
    m_verticalLayoutAngleCard->activate();
    const int h = m_gridLayout->horizontalSpacing();
    const int row1 = m_labelPhasePosOffset->minimumWidth() + h + m_lineEditPhasePosOffset->minimumWidth() + h
        + m_labelPhasePosOffsetUnit->minimumWidth();
    const int row0 = m_labelPhaseDegreeOffset->minimumWidth() + h + m_lineEditPhaseDegreeOffset->minimumWidth() + h
        + m_labePhaseDegreeOffsetUnit->minimumWidth();
    const QMargins angleMargins = m_verticalLayoutAngleCard->contentsMargins();
    int width = angleMargins.left()
        + std::max({m_labelPhaseIdentifyResultTitle->minimumWidth(), row0, row1}) + angleMargins.right();
    if (m_dashboard)
        width = std::max(width, angleMargins.left() + angleMargins.right() + m_dashboard->width());
    m_frameAngleCard->setMinimumWidth(width);
    m_frameAngleCard->setMaximumWidth(QWIDGETSIZE_MAX);
    m_frameAngleCard->adjustSize();

    m_connectorParamStatus->update();
    m_connectorStatusResult->update();
}

void MotorFeedbackPageView::resizeEvent(QResizeEvent* event)
{
    BaseAutoTuneStepPageView::resizeEvent(event);
    adjustFlowLayout();
}

void MotorFeedbackPageView::showEvent(QShowEvent* event)
{
    BaseAutoTuneStepPageView::showEvent(event);
    adjustFlowLayout();
}

double MotorFeedbackPageView::gaugeAngle(const QString& angleOffset, bool textDrive)
{
    bool ok = false;
    double value = angleOffset.trimmed().toDouble(&ok);
    if (!ok)
        value = 0;
    return textDrive ? value * 360.0 / kTextDriveCountsPerTurn : value;
}

void MotorFeedbackPageView::showGaugeValue()
{
    m_dashboard->setValue(gaugeAngle(m_lineEditPhaseDegreeOffset->text(), isRX7TLCDevice()));
}

void MotorFeedbackPageView::loadData()
{
    setLineEditValue(m_lineEditPhaseCurrent, kParamSection, kCurrent);
    setLineEditValue(m_lineEditPhasePosOffset, kResultSection, kPositionOffset);
    m_lineEditPhaseDegreeOffset->setText(getParameterValue(kResultSection, kAngleOffset));
    if (isRX7TLCDevice()) {
        const QString colon = QStringLiteral("\uFF1A");
        m_labelPhaseCurrentUnit->setText(QStringLiteral("A"));
        m_labelPhasePosOffsetUnit->setText(QStringLiteral("\u00B0"));
        m_labePhaseDegreeOffsetUnit->clear();
        m_labelPhasePosOffset->setText(tr("Phase angle") + colon);
        m_labelPhaseDegreeOffset->setText(tr("Electrical angle") + colon);
    }
    showGaugeValue();
    applyAddressToolTips({{m_lineEditPhaseCurrent, kParamSection, kCurrent},
                          {m_pushButtonStartPhase, kParamSection, kStartItem},
                          {m_lineEditPhaseState, kStateSection, kState},
                          {m_lineEditPhasePosOffset, kResultSection, kPositionOffset},
                          {m_lineEditPhaseDegreeOffset, kResultSection, kAngleOffset}});
}

void MotorFeedbackPageView::onlineState()
{
    BaseAutoTuneStepPageView::onlineState();
    for (QWidget* widget : {static_cast<QWidget*>(m_frameAngleCard), static_cast<QWidget*>(m_frameParamCard),
                            static_cast<QWidget*>(m_frameStatusCard), static_cast<QWidget*>(m_pushButtonStartPhase)})
        widget->setEnabled(true);
    uploadParameters();
}

void MotorFeedbackPageView::offlineState()
{
    BaseAutoTuneStepPageView::offlineState();
    m_frameAngleCard->setEnabled(false);
    m_frameParamCard->setEnabled(false);
    m_frameStatusCard->setEnabled(false);
}

bool MotorFeedbackPageView::uploadParameters()
{
    QString error;
    if (uploadParameter(kParamSection, only(kCurrent), error)) {
        m_lineEditPhaseCurrent->setText(getParameterValue(kParamSection, kCurrent));
        m_lineEditPhaseCurrent->setValidValue(m_lineEditPhaseCurrent->text());
    } else {
        qDebug() << error;
    }
    if (uploadParameter(kResultSection, only(kPositionOffset), error)) {
        m_lineEditPhasePosOffset->setText(getParameterValue(kResultSection, kPositionOffset));
        m_lineEditPhasePosOffset->setValidValue(m_lineEditPhasePosOffset->text());
    } else {
        qDebug() << error;
    }
    if (uploadParameter(kResultSection, only(kAngleOffset), error))
        m_lineEditPhaseDegreeOffset->setText(getParameterValue(kResultSection, kAngleOffset));
    else
        qDebug() << error;
    if (uploadParameter(kStateSection, only(kState), error))
        updateAutoTuneStateSlot();
    else
        qDebug() << error;
    return true;
}

void MotorFeedbackPageView::startedAutoTune()
{
    m_pushButtonStartPhase->setEnabled(false);
    m_pushButtonStopPhase->setEnabled(true);
}

void MotorFeedbackPageView::stopedAutoTune()
{
    m_pushButtonStartPhase->setEnabled(true);
    m_pushButtonStopPhase->setEnabled(false);
}

void MotorFeedbackPageView::updateAutoTuneStateSlot()
{
    const QString state = getParameterValue(kStateSection, kState);
    QString text;
    if (isRX7TLCDevice()) {
        if (state.startsWith(QLatin1String("Zero Ended"), Qt::CaseInsensitive)) {
            text = state;
            text.replace(QStringLiteral("MPHASE"), tr("Phase angle"), Qt::CaseInsensitive);
            text.replace(QStringLiteral("Zero Ended"), tr("Phase identification successful"), Qt::CaseInsensitive);
        } else {
            text = QCoreApplication::translate("QObject", state.toUtf8().constData());
        }
    } else {
        const QString complete = getParameterValue(kResultSection, kComplete);
        if (state == QLatin1String("4"))
            text = tr("Running");
        else if (complete == QLatin1String("1"))
            text = tr("Phase identification successful");
        else if (complete == QLatin1String("2"))
            text = tr("Phase identification failed");
        else
            text = tr("Not running yet");
    }
    m_lineEditPhaseState->setText(text);
    m_lineEditPhaseState->setCursorPosition(0);
}

void MotorFeedbackPageView::updateAutoTuneParameterSlot(const QString& mode)
{
    if (mode == QLatin1String("0")) {
        m_lineEditPhasePosOffset->setText(getParameterValue(kResultSection, kPositionOffset));
        m_lineEditPhasePosOffset->setValidValue(m_lineEditPhasePosOffset->text());
    }
    m_lineEditPhaseDegreeOffset->setText(getParameterValue(kResultSection, kAngleOffset));
    showGaugeValue();
}

bool MotorFeedbackPageView::readBack(InputLineEdit* edit, const QString& section, const QString& identifier)
{
    QString error;
    if (uploadParameter(section, only(identifier), error)) {
        edit->setText(getParameterValue(section, identifier));
        edit->setValidValue(edit->text());
        return true;
    }
    edit->setText(edit->getPreValue());
    modifyParameterValue(section, identifier, edit->text());
    CommissioningPrompt::showError(this, error);
    return false;
}

void MotorFeedbackPageView::restorePrevious(InputLineEdit* edit, const QString& section, const QString& identifier)
{
    edit->setText(edit->getPreValue());
    modifyParameterValue(section, identifier, edit->text());
}

void MotorFeedbackPageView::warnRange(InputLineEdit* edit)
{
    CommissioningPrompt::ask(this, QMessageBox::Warning, tr("Warning"),
                             QStringLiteral("%1 [%2~%3]")
                                 .arg(tr("Value range"), edit->getMinValue().toString(), edit->getMaxValue().toString()),
                             QMessageBox::Ok);
}

void MotorFeedbackPageView::on_lineEditPhaseCurrent_editingFinished()
{
    const bool fromSignal = sender() != nullptr;
    InputLineEdit* edit = m_lineEditPhaseCurrent;
    if (edit->text().trimmed().isEmpty() && fromSignal) {
        readBack(edit, kParamSection, kCurrent);
        return;
    }
    // The drive's own limit bounds the current, whatever the description says.
    QString error;
    if (uploadParameter(kParamSection, fromSignal ? only(kCurrentLimit) : QSet<QString>(), error)) {
        bool isNumber = false;
        const double limit = getParameterValue(kParamSection, kCurrentLimit).toDouble(&isNumber);
        if (isNumber)
            edit->setValueRange(edit->getMinValue(), QVariant(limit));
    }
    if (!edit->valueIsValid()) {
        restorePrevious(edit, kParamSection, kCurrent);
        if (fromSignal)
            warnRange(edit);
        return;
    }
    if (modifyLineEditValue(edit, kParamSection, kCurrent, error, fromSignal ? only(kCurrent) : QSet<QString>()) == -1)
        CommissioningPrompt::showError(this, error);
}

void MotorFeedbackPageView::on_lineEditPhasePosOffset_editingFinished()
{
    const bool fromSignal = sender() != nullptr;
    InputLineEdit* edit = m_lineEditPhasePosOffset;
    if (edit->text().trimmed().isEmpty() && fromSignal) {
        readBack(edit, kResultSection, kPositionOffset);
        return;
    }
    if (!edit->valueIsValid()) {
        restorePrevious(edit, kResultSection, kPositionOffset);
        if (fromSignal)
            warnRange(edit);
        return;
    }
    if (fromSignal) {
        // The drive takes a new offset only in privileged mode.
        insertCommParameterItems(kPrivilegedSection, true);
        if (!downloadData(kPrivilegedSection)) {
            CommissioningPrompt::showError(this, tr("Failed to enter privileged mode"));
            return;
        }
    }
    QString error;
    if (modifyLineEditValue(edit, kResultSection, kPositionOffset, error,
                            fromSignal ? only(kPositionOffset) : QSet<QString>())
        == -1)
        CommissioningPrompt::showError(this, error);
}

void MotorFeedbackPageView::on_pushButtonStartPhase_clicked()
{
    QString error;
    const bool fromSignal = sender() != nullptr;
    if (modifyLineEditValue(m_lineEditPhaseCurrent, kParamSection, kCurrent, error,
                            fromSignal ? only(kCurrent) : QSet<QString>())
        == -1) {
        CommissioningPrompt::showError(this, error);
        return;
    }
    m_pushButtonStartPhase->setEnabled(false);
    emit startAutoTune();
}

void MotorFeedbackPageView::on_pushButtonStopPhase_clicked()
{
    emit stopAutoTune();
}

} // namespace ZELStudio
