#include "frequencyoutsettingview.h"

#include "log.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

#include <climits>

namespace ZELStudio {

namespace {

const QString kSection = QStringLiteral("Frequencyoutparameter");
const QString kIdentifier = QStringLiteral("FreOutSinCirclePulseNum");

} // namespace

BaseFrequencyOutSettingView* BaseFrequencyOutSettingView::getFrequencyOutSettingView(
    const QString& deviceName, std::shared_ptr<HardwareConfiguration> device, std::shared_ptr<Connector> connector,
    QWidget* parent)
{
    return openPage<BaseFrequencyOutSettingView>(FunctionId, deviceName, std::move(device), std::move(connector),
                                                 parent,
                                                 &FrequencyOutSettingFactory::createFrequencyOutSettingFunctionView);
}

BaseFrequencyOutSettingView* FrequencyOutSettingFactory::createFrequencyOutSettingFunctionView(
    const QString& deviceName, const QString& type, const QString& id, const QString& version, QWidget* parent)
{
    return DriveSettingsView::createVersionZero<FrequencyOutSettingView>(deviceName, type, id, version, parent);
}

FrequencyOutSettingView::FrequencyOutSettingView(const QString& deviceName,
                                                 std::shared_ptr<HardwareConfiguration> function, QWidget* parent)
    : BaseFrequencyOutSettingView(deviceName, std::move(function), kSection, parent)
{
    QHBoxLayout* row = centredRow("FrequencyOutSettingView", QSize(1387, 541));

    auto* motor = new QWidget(this);
    motor->setObjectName(QStringLiteral("widget_2"));
    motor->setFixedSize(137, 170);
    addLabel(motor, "label_imgcodepfd", QRect(0, 0, 137, 170),
             QStringLiteral(":/resource/blackimages/DeviceFunction/codepos_repo.png"));
    QLabel* feedback = addLabel(motor, "label_codepfd", QRect(10, 132, 111, 20));
    row->addWidget(motor);
    auto* arrow1 = addLabel(this, "label_dir1", QRect(), QStringLiteral(":/resource/blackimages/DeviceFunction/fre_direct1.png"));
    setWhiteBackground(arrow1);
    row->addWidget(arrow1);

    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("widget"));
    box->setFixedSize(419, 170);
    addLabel(box, "label_imgsinpn", QRect(2, 0, 417, 170),
             QStringLiteral(":/resource/blackimages/DeviceFunction/paramer_set2.png"));
    QLabel* resolution = addLabel(box, "label_sincirdpi", QRect(130, 110, 131, 16));
    auto* line = new QWidget(box);
    line->setObjectName(QStringLiteral("layoutWidget"));
    line->setGeometry(30, 52, 371, 22);
    auto* lineLayout = new QHBoxLayout(line);
    lineLayout->setContentsMargins(0, 0, 0, 0);
    lineLayout->addStretch();
    QLabel* pulses = addLabel(line, "label_sinpn", QRect());
    pulses->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lineLayout->addWidget(pulses);
    m_edit = new QLineEdit(line);
    m_edit->setObjectName(QStringLiteral("edit_sinpn"));
    m_edit->setMaximumWidth(60);
    m_edit->setValidator(new QIntValidator(INT_MIN, INT_MAX, m_edit));
    lineLayout->addWidget(m_edit);
    lineLayout->addStretch();
    row->addWidget(box);
    auto* arrow2 = addLabel(this, "label_dir2", QRect(), QStringLiteral(":/resource/blackimages/DeviceFunction/fre_direct1.png"));
    setWhiteBackground(arrow2);
    row->addWidget(arrow2);

    auto* output = new QWidget(this);
    output->setObjectName(QStringLiteral("widget_3"));
    output->setFixedSize(175, 170);
    addLabel(output, "label_imgoutpul", QRect(0, 0, 175, 170),
             QStringLiteral(":/resource/blackimages/DeviceFunction/code_freq_out_pulse.png"));
    QLabel* outPulses = addLabel(output, "label_outpul", QRect(26, 119, 101, 16));
    row->addWidget(output);
    row->addStretch();

    // A key the description has no text for shows the key itself.
    feedback->setText(getLanguageString(QStringLiteral("CoderPosFeedBack"), QStringLiteral("CoderPosFeedBack")));
    pulses->setText(getLanguageString(QStringLiteral("FreOutSinCirclePulse"), QStringLiteral("FreOutSinCirclePulse"))
                    + QStringLiteral("(P0701)"));
    resolution->setText(getLanguageString(QStringLiteral("CoderSinCircleDpi"), QStringLiteral("CoderSinCircleDpi")));
    outPulses->setText(getLanguageString(QStringLiteral("CoderOutPulse"), QStringLiteral("CoderOutPulse")));

    bindLineEdit(m_edit, kIdentifier);
    insertCommParameterItems(kSection, true);
}

void FrequencyOutSettingView::commitAttempted(const QString&, const QString& text)
{
    // Every commit, a refused one too, leaves the typed text in the log.
    ZELLogger::writeLogInfo(0, tr("FrequencyOutSettingView slot_editfinish 控件参数 [%1]").arg(text), false);
}

void FrequencyOutSettingView::loadData()
{
    for (const ReadResult& result : readFromDevice({kIdentifier})) {
        if (!result.ok) {
            ZELLogger::writeLogInfo(0, tr("FrequencyOutSettingView 参数read [%1]失败 ").arg(result.address), false);
            continue;
        }
        const uint swapped = (uint(uchar(result.bytes.at(1))) << 8) | uchar(result.bytes.at(0));
        ZELLogger::writeLogInfo(0,
                                tr("FrequencyOutSettingView 参数read成功 [%1] value [%2] [%3]")
                                    .arg(result.address, getParameterValue(kSection, kIdentifier))
                                    .arg(swapped),
                                false);
    }
    const auto parameter = getParameter(kSection);
    m_edit->setText(getParameterValue(parameter, kIdentifier));
    m_edit->setEnabled(parameter != nullptr);
}

} // namespace ZELStudio
