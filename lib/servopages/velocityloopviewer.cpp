#include "velocityloopviewer.h"

#include "velocityloopviewerform.h"

namespace ZELStudio {

namespace {
const QString SectionName = QStringLiteral("VelocityLoop");
const QString InfoName = QStringLiteral("VelocityLoopInfo");
const QString TypeElement = QStringLiteral("VelocityLoopType");
const QString ControlSection = QStringLiteral("VelocityLoopType");
const QString PdffName = QStringLiteral("PDFFControl");
const QString PiName = QStringLiteral("PIControl");
} // namespace

VelocityLoopViewer::VelocityLoopViewer(QWidget* parent)
    : BaseWizardViewer(parent)
    , ui(new Ui_VelocityLoopViewer)
{
    ui->setupUi(this);
    addTabWidget(ui->tabWidget);
    // A choice picked by the user counts even when it is the entry already
    // shown, which currentIndexChanged would not report.
    connect(ui->comboVelocityLoop, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
        m_choiceKnown = true;
    });
}

VelocityLoopViewer::~VelocityLoopViewer()
{
    delete ui;
}

QVector<VelocityLoopViewer::Field> VelocityLoopViewer::pdffFields() const
{
    return {
        {"PDFFSpeedUpperLimit", ui->lineEditPDFFSpeedUpperLimit},
        {"PDFFSpeedLowerLimit", ui->lineEditPDFFSpeedLowerLimit},
        {"FeedforwardGain", ui->lineEditFeedforwardGain},
        {"PDFFIntegralGain", ui->lineEditPDFFIntegralGain},
        {"PDFFProportionalGain", ui->lineEditPDFFProportionalGain},
        {"PDFFFilteringParameters", ui->lineEditPDFFFilteringParameters},
    };
}

QVector<VelocityLoopViewer::Field> VelocityLoopViewer::piFields() const
{
    return {
        {"PISpeedUpperLimit", ui->lineEditPISpeedUpperLimit},
        {"PISpeedLowerLimit", ui->lineEditPISpeedLowerLimit},
        {"PIProportionalGain", ui->lineEditPIProportionalGain},
        {"PIIntegralGain", ui->lineEditPIIntegralGain},
        {"PIFilteringParameters", ui->lineEditPIFilteringParameters},
    };
}

bool VelocityLoopViewer::loadData(std::shared_ptr<HardwareConfiguration> configuration)
{
    if (!getParameterSection(configuration, SectionName))
        return false;
    fillVelocityLoopOption(configuration);
    fillControl(PdffName, pdffFields());
    fillControl(PiName, piFields());
    m_loaded = true;
    return true;
}

void VelocityLoopViewer::fillVelocityLoopOption(std::shared_ptr<HardwareConfiguration> configuration)
{
    insertParameterItem(getParameter(InfoName), TypeElement, QString());
    m_filling = true;
    ui->comboVelocityLoop->clear();
    const QMap<int, QString> options = getParamterOption(TypeElement, configuration);
    for (auto it = options.cbegin(); it != options.cend(); ++it)
        ui->comboVelocityLoop->addItem(it.value(), QString::number(it.key(), 10));
    const int stored = ui->comboVelocityLoop->findData(queryValue(TypeElement), Qt::UserRole, Qt::MatchExactly);
    if (stored >= 0)
        ui->comboVelocityLoop->setCurrentIndex(stored);
    m_choiceKnown = stored >= 0;
    m_filling = false;
}

void VelocityLoopViewer::fillControl(const QString& parameterName, const QVector<Field>& fields)
{
    const auto parameter = getParameter(ControlSection, parameterName);
    for (const Field& field : fields)
        insertParameterItem(parameter, QLatin1String(field.element), ControlSection);
    for (const Field& field : fields)
        field.edit->setText(queryValue(ControlSection, QLatin1String(field.element)));
}

void VelocityLoopViewer::on_comboVelocityLoop_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    ui->stackedWidgetVelocityLoop->setCurrentIndex(index);
    if (!m_filling)
        m_choiceKnown = true;
}

bool VelocityLoopViewer::pdffChosen() const
{
    return ui->comboVelocityLoop->currentIndex() == 0;
}

bool VelocityLoopViewer::saveData()
{
    // A page that showed nothing must not write its empty edits over the
    // description.
    if (!m_loaded)
        return true;
    // A stored choice that matches no entry stays as it is until the user
    // picks one: the first entry shown is not a choice.
    if (m_choiceKnown && ui->comboVelocityLoop->currentIndex() >= 0)
        modifyValue(TypeElement, ui->comboVelocityLoop->currentData(Qt::UserRole).toString());
    for (const Field& field : pdffChosen() ? pdffFields() : piFields())
        modifyValue(ControlSection, QLatin1String(field.element), field.edit->text());
    markProjectChanged();
    return true;
}

bool VelocityLoopViewer::download()
{
    const auto info = getParameter(InfoName);
    if (!info || !dowloadData(info))
        return false;
    const auto control = getParameter(ControlSection, pdffChosen() ? PdffName : PiName);
    return control ? dowloadData(control) : true;
}

void VelocityLoopViewer::initText()
{
    using LoopFormParts::resizePos;
    const QString rpm = QStringLiteral("(r/min)");
    const QString ms = QStringLiteral("(0.01ms)");
    resizePos(ui->labelSpeedCtrMode, tr("Speed Control Mode"), 0, 0);
    resizePos(ui->labelPDFF, tr("PDFF Controller"), 0, 0);
    resizePos(ui->labelVelUpperLimit, tr("Speed Upper Limit") + rpm, -15, 0);
    resizePos(ui->labelVelLowerLimit, tr("Speed Lower Limit") + rpm, -15, 0);
    resizePos(ui->labelFeedForwardGain, tr("Feedforward Gain") + QStringLiteral("(0.1%)"), 15, 0);
    resizePos(ui->labelIntegralGain, tr("Integral Gain") + ms, 0, 0);
    resizePos(ui->labelProportionalGain, tr("Proportional Gain") + QStringLiteral("(0.1Hz)"), 0, 0);
    resizePos(ui->labelFilterParam, tr("Filter Parameter") + ms, 20, 0);
    resizePos(ui->labelVerFeedback, tr("Velocity Feedback"), 0, 0);
    resizePos(ui->labelPI, tr("PI Controller"), 0, 0);
    resizePos(ui->labelPIVelUpperLimit, tr("Speed Upper Limit") + rpm, 0, 0);
    resizePos(ui->labelPIVelLowerLimit, tr("Speed Lower Limit") + rpm, 0, 0);
    resizePos(ui->labelPIIntegralGain, tr("Integral Gain") + ms, 0, 0);
    resizePos(ui->labelPIFilterParam, tr("Filter Parameter") + ms, 0, 0);
    resizePos(ui->labelPIProportionalGain, tr("Proportional Gain") + QStringLiteral("(0.1Hz)"), 15, 0);
    resizePos(ui->labelPIVelFeedback, tr("Velocity Feedback"), 0, 0);
}

} // namespace ZELStudio
