#include "mechanicalanalysisparamconfig.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>

#include <cmath>

namespace ZELStudio {

namespace {

const QString kSpeed = QStringLiteral("Speed");
const QString kCurrent = QStringLiteral("Current");
const QString kOffset = QStringLiteral("Offset");
const QString kSmoothLevel = QStringLiteral("SmoothLevel");

qint64 scaleOf(int decimals)
{
    qint64 m = 1;
    for (int i = 0; i < decimals; ++i)
        m *= 10;
    return m;
}

} // namespace

MechanicalAnalysisParamConfig::MechanicalAnalysisParamConfig(std::shared_ptr<HardwareConfiguration> hardware,
                                                             QWidget* parent)
    : MechanicalAnalysisParamConfigBase(hardware, parent, QStringLiteral("41.66"))
{
    spinBoxAmplitude = integerSpinBox("spinBoxAmplitude");
    labelAmplitudeRange = rangeLabel("labelAmplitudeRange");
    spinBoxCurrent = decimalSpinBox("spinBoxCurrent");
    labelCurrentRange = rangeLabel("labelCurrentRange");
    spinBoxOffset = integerSpinBox("spinBoxOffset");
    labelOffsetRange = rangeLabel("labelOffsetRange");
    spinBoxSmoothLevel = integerSpinBox("spinBoxSmoothLevel");
    labelSmoothLevelRange = rangeLabel("labelSmoothLevelRange");
    labelCurrentUnit = unitLabel("labelCurrentUnit", QStringLiteral("%"));

    labelAmplitude = m_velocityCaption = addCaption(2, "labelAmplitude", tr("速度："));
    m_velocityRow = addFieldRow(2, "frame_3",
                                {spinBoxAmplitude, unitLabel("labelAmplitudeUnit", QStringLiteral("rpm")),
                                 labelAmplitudeRange},
                                27);
    horizontalSliderAmplitude = addSliderRow(3, "frame_5", "horizontalSliderAmplitude", &m_velocitySliderRow);
    labelCurrent = addCaption(4, "labelCurrent", tr("电流："));
    frame_7 = addFieldRow(4, "frame_7", {spinBoxCurrent, labelCurrentUnit, labelCurrentRange}, 0);
    horizontalSliderCurrent = addSliderRow(5, "frame_9", "horizontalSliderCurrent", &frame_9);
    labelOffset = addCaption(6, "labelOffset", tr("偏置："));
    addFieldRow(6, "frame_4", {spinBoxOffset, unitLabel("labelOffsetUnit", QStringLiteral("rpm")), labelOffsetRange},
                27);
    horizontalSliderOffset = addSliderRow(7, "frame_6", "horizontalSliderOffset");
    labelSmoothLevel = addCaption(8, "labelSmoothLevel", tr("平滑等级："));
    addFieldRow(8, "frame_2", {spinBoxSmoothLevel, labelSmoothLevelRange}, 27);
    horizontalSliderSmoothLevel = addSliderRow(9, "frame_8", "horizontalSliderSmoothLevel");
    finishForm("MechanicalAnalysisParamConfig", 316, 424);
    initLanguageText();

    spinBoxCurrent->setDecimals(0);
    bool ok = false;
    const int decimals = getParamterItemCustomData(kSection(), kCurrent).decimalPoint.trimmed().toInt(&ok);
    if (ok)
        spinBoxCurrent->setDecimals(decimals);

    connect(spinBoxAmplitude, &QSpinBox::editingFinished, this,
            &MechanicalAnalysisParamConfig::on_spinBoxAmplitude_editingFinished);
    connect(spinBoxOffset, &QSpinBox::editingFinished, this,
            &MechanicalAnalysisParamConfig::on_spinBoxOffset_editingFinished);
    connect(spinBoxSmoothLevel, &QSpinBox::editingFinished, this,
            &MechanicalAnalysisParamConfig::on_spinBoxSmoothLevel_editingFinished);
    connect(spinBoxCurrent, &QDoubleSpinBox::editingFinished, this,
            &MechanicalAnalysisParamConfig::on_spinBoxCurrent_editingFinished);
    connect(horizontalSliderAmplitude, &QSlider::sliderMoved, this,
            &MechanicalAnalysisParamConfig::on_horizontalSliderAmplitude_sliderMoved);
    connect(horizontalSliderOffset, &QSlider::sliderMoved, this,
            &MechanicalAnalysisParamConfig::on_horizontalSliderOffset_sliderMoved);
    connect(horizontalSliderSmoothLevel, &QSlider::sliderMoved, this,
            &MechanicalAnalysisParamConfig::on_horizontalSliderSmoothLevel_sliderMoved);
    connect(horizontalSliderCurrent, &QSlider::sliderMoved, this,
            &MechanicalAnalysisParamConfig::on_horizontalSliderCurrent_sliderMoved);
    connect(horizontalSliderSmoothLevel, &QSlider::sliderPressed, this,
            &MechanicalAnalysisParamConfig::on_horizontalSliderSmoothLevel_sliderPressed);
    connect(horizontalSliderSmoothLevel, &QSlider::sliderReleased, this,
            &MechanicalAnalysisParamConfig::on_horizontalSliderSmoothLevel_sliderReleased);
}

void MechanicalAnalysisParamConfig::initLanguageText()
{
    const QString colon = QStringLiteral("：");
    labelCurrent->setText(tr("Current") + colon);
    labelAmplitude->setText(tr("Velocity") + colon);
    labelMode->setText(tr("Mode") + colon);
    labelFreqRange->setText(tr("Frequency range") + colon);
    labelOffset->setText(tr("Bias") + colon);
    labelSmoothLevel->setText(tr("Smooth level") + colon);
    labelCurrentUnit->setText(QStringLiteral("%"));
}

int MechanicalAnalysisParamConfig::getCurrentDecimalPoint() const
{
    return spinBoxCurrent->decimals();
}

void MechanicalAnalysisParamConfig::loadIntegerRow(QSpinBox* box, QSlider* slider, QLabel* range,
                                                   const QString& rangeType, const QString& identifier)
{
    setSpinBoxRange(box, rangeType);
    range->setText(QStringLiteral("(%1~%2)").arg(box->minimum()).arg(box->maximum()));
    box->setValue(cachedInteger(identifier));
    slider->setRange(box->minimum(), box->maximum());
    slider->setValue(box->value());
}

void MechanicalAnalysisParamConfig::loadData()
{
    loadIntegerRow(spinBoxAmplitude, horizontalSliderAmplitude, labelAmplitudeRange, QStringLiteral("SpeedRange"),
                   kSpeed);
    on_spinBoxAmplitude_editingFinished();

    const auto texts = getRangeStringValue(QStringLiteral("CurrentRange"));
    spinBoxCurrent->setRange(texts.first.toDouble(), texts.second.toDouble());
    const int d = spinBoxCurrent->decimals();
    const qint64 m = scaleOf(d);
    labelCurrentRange->setText(QStringLiteral("(%1~%2)")
                                   .arg(QString::number(spinBoxCurrent->minimum(), 'f', d),
                                        QString::number(spinBoxCurrent->maximum(), 'f', d)));
    spinBoxCurrent->setValue(cachedNumber(kCurrent));
    horizontalSliderCurrent->setRange(int(spinBoxCurrent->minimum() * double(m)),
                                      int(spinBoxCurrent->maximum() * double(m)));
    horizontalSliderCurrent->setValue(int(spinBoxCurrent->value() * double(m)));
    on_spinBoxCurrent_editingFinished();

    loadIntegerRow(spinBoxOffset, horizontalSliderOffset, labelOffsetRange, QStringLiteral("OffsetRange"), kOffset);
    on_spinBoxOffset_editingFinished();
    loadIntegerRow(spinBoxSmoothLevel, horizontalSliderSmoothLevel, labelSmoothLevelRange,
                   QStringLiteral("SmoothLevelRange"), kSmoothLevel);
    on_spinBoxSmoothLevel_editingFinished();

    loadChoicesAndCycleTime();
}

bool MechanicalAnalysisParamConfig::integerRowFinished(QSpinBox* box, QSlider* slider, const QString& identifier)
{
    if (cachedInteger(identifier) == box->value())
        return false;
    slider->setValue(box->value());
    store(identifier, QString::number(box->value()));
    return true;
}

void MechanicalAnalysisParamConfig::integerSliderMoved(QSpinBox* box, int position, const QString& identifier)
{
    if (cachedInteger(identifier) == position)
        return;
    box->setValue(position);
    store(identifier, QString::number(box->value()));
}

void MechanicalAnalysisParamConfig::on_spinBoxAmplitude_editingFinished()
{
    integerRowFinished(spinBoxAmplitude, horizontalSliderAmplitude, kSpeed);
}

void MechanicalAnalysisParamConfig::on_spinBoxOffset_editingFinished()
{
    integerRowFinished(spinBoxOffset, horizontalSliderOffset, kOffset);
}

void MechanicalAnalysisParamConfig::on_spinBoxSmoothLevel_editingFinished()
{
    if (integerRowFinished(spinBoxSmoothLevel, horizontalSliderSmoothLevel, kSmoothLevel))
        emit changeSmoothLevelSignal(spinBoxSmoothLevel->value());
}

void MechanicalAnalysisParamConfig::on_spinBoxCurrent_editingFinished()
{
    if (cachedNumber(kCurrent) == spinBoxCurrent->value())
        return;
    const int d = spinBoxCurrent->decimals();
    const QString text = QString::number(spinBoxCurrent->value(), 'f', d);
    // Cut toward zero: 0.29 with two decimals lands on 28.
    horizontalSliderCurrent->setValue(int(text.toDouble() * std::pow(10.0, d)));
    store(kCurrent, text);
}

void MechanicalAnalysisParamConfig::on_horizontalSliderAmplitude_sliderMoved(int position)
{
    integerSliderMoved(spinBoxAmplitude, position, kSpeed);
}

void MechanicalAnalysisParamConfig::on_horizontalSliderOffset_sliderMoved(int position)
{
    integerSliderMoved(spinBoxOffset, position, kOffset);
}

void MechanicalAnalysisParamConfig::on_horizontalSliderSmoothLevel_sliderMoved(int position)
{
    // The response is recomputed once, on release.
    integerSliderMoved(spinBoxSmoothLevel, position, kSmoothLevel);
}

void MechanicalAnalysisParamConfig::on_horizontalSliderCurrent_sliderMoved(int position)
{
    const int d = spinBoxCurrent->decimals();
    const double scale = std::pow(10.0, d);
    if (position == roundHalfUp(cachedNumber(kCurrent) * scale))
        return;
    spinBoxCurrent->setValue(position / scale);
    store(kCurrent, QString::number(spinBoxCurrent->value(), 'f', d));
}

void MechanicalAnalysisParamConfig::on_horizontalSliderSmoothLevel_sliderPressed()
{
    m_smoothLevelAtPress = spinBoxSmoothLevel->value();
}

void MechanicalAnalysisParamConfig::on_horizontalSliderSmoothLevel_sliderReleased()
{
    if (spinBoxSmoothLevel->value() != m_smoothLevelAtPress)
        emit changeSmoothLevelSignal(spinBoxSmoothLevel->value());
}

void MechanicalAnalysisParamConfig::updateFreq()
{
    const QString range = cached(QStringLiteral("FrequencyRange"));
    QString text = comboBoxFreqRange->currentText();
    text.remove(QStringLiteral("Hz"), Qt::CaseInsensitive);
    const QStringList parts = text.trimmed().split(QLatin1Char('-'));
    if (parts.size() == 2) {
        store(QStringLiteral("StartFrequency"), parts.at(0).trimmed());
        store(QStringLiteral("EndFrequency"), parts.at(1).trimmed());
    } else {
        store(QStringLiteral("StartFrequency"), QStringLiteral("0"));
        store(QStringLiteral("EndFrequency"), range);
    }
    const int upper = range.trimmed().toInt();
    if (upper == 0)
        return;
    const float cycle = m_sampleMinCycleTime.toFloat();
    if (!(cycle > 0.0f))
        return;
    const qint64 gap = roundHalfUp((1000000.0 / upper) / double(cycle));
    // The scope of the 41.66 µs drives takes every second cycle's sample.
    const bool fastScope = m_sampleMinCycleTime == QLatin1String("41.667")
                           || m_sampleMinCycleTime == QLatin1String("41.66");
    const qint64 divisor = fastScope ? gap / 2 : gap / 4;
    modifyParameterValue(QStringLiteral("TraceParameter"), QStringLiteral("TriggerSamplingFrequency"),
                         QString::number(divisor));
}

int MechanicalAnalysisParamConfig::getFrequency()
{
    return traceSampleFrequency();
}

} // namespace ZELStudio
