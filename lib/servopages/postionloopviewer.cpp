#include "postionloopviewer.h"

#include "postionloopviewerform.h"

namespace ZELStudio {

namespace {
const QString SectionName = QStringLiteral("PostionLoop");
const QString ParameterName = QStringLiteral("PostionLoopInfo");
} // namespace

PostionLoopViewer::PostionLoopViewer(QWidget* parent)
    : BaseWizardViewer(parent)
    , ui(new Ui_PostionLoopViewer)
{
    ui->setupUi(this);
    addTabWidget(ui->tabWidget);
}

PostionLoopViewer::~PostionLoopViewer()
{
    delete ui;
}

QVector<PostionLoopViewer::Field> PostionLoopViewer::fields() const
{
    return {
        {"MeanPosition", ui->lineEditMeanPosition},
        {"PositionLowPass", ui->lineEditPositionLowPass},
        {"TorqueFeedforwardGain", ui->lineEditTorqueFeedforwardGain},
        {"TorqueFeedforwardTime", ui->lineEditTorqueFeedforwardTime},
        {"SpeedFeedforwardGain", ui->lineEditSpeedFeedforwardGain},
        {"SpeedFeedforwardTime", ui->lineEditSpeedFeedforwardTime},
        {"ProportionalGain", ui->lineEditProportionalGain},
    };
}

bool PostionLoopViewer::loadData(std::shared_ptr<HardwareConfiguration> configuration)
{
    if (!getParameterSection(configuration, SectionName))
        return false;
    const auto parameter = getParameter(ParameterName);
    const auto all = fields();
    for (const Field& field : all)
        insertParameterItem(parameter, QLatin1String(field.element), QString());
    for (const Field& field : all)
        field.edit->setText(queryValue(QLatin1String(field.element)));
    m_loaded = true;
    return true;
}

bool PostionLoopViewer::saveData()
{
    // A page that showed nothing must not write its empty edits over the
    // description.
    if (!m_loaded)
        return true;
    for (const Field& field : fields())
        modifyValue(QLatin1String(field.element), field.edit->text());
    markProjectChanged();
    return true;
}

bool PostionLoopViewer::download()
{
    const auto parameter = getParameter(ParameterName);
    return parameter ? dowloadData(parameter) : false;
}

void PostionLoopViewer::initText()
{
    using LoopFormParts::resizePos;
    resizePos(ui->labelFeedforwardCtrl, tr("Feedforward Control"), 0, 0);
    resizePos(ui->labelPositionCommand, tr("Position command"), 0, 0);
    resizePos(ui->labelPositionMean, tr("Position Mean") + QStringLiteral("(0.1ms)"), 0, 0);
    resizePos(ui->labelPositionLowpass, tr("Position Lowpass") + QStringLiteral("(0.1ms)"), 0, 0);
    resizePos(ui->labelTorqueGain, tr("Torque Feedforward Gain") + QStringLiteral("(0.1%)"), 0, 68);
    resizePos(ui->labelTorqueConstant,
              tr("Torque Feedforward Filter Time Constant") + QStringLiteral("(0.01ms)"), 0, 0);
    resizePos(ui->labelSpeedGain, tr("Velocity Feedforward Gain") + QStringLiteral("(0.1%)"), 0, 65);
    resizePos(ui->labelSpeedConstant, tr("Speed Feedforward Filter Time Constant") + QStringLiteral("(0.01ms)"),
              0, 0);
    resizePos(ui->labelProportionalGain, tr("Proportional Gain") + QStringLiteral("(0.1rad/s)"), 0, 68);
    resizePos(ui->labelPosFeedback, tr("Position Feedback"), 0, 0);
}

} // namespace ZELStudio
