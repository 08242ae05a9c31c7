#include "mechanicalanalysisparamconfig2.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QSlider>

#include <cmath>

namespace ZELStudio {

namespace {

qint64 powerOfTen(int decimals)
{
    qint64 m = 1;
    for (int i = 0; i < decimals; ++i)
        m *= 10;
    return m;
}

} // namespace

MechanicalAnalysisParamConfig2::MechanicalAnalysisParamConfig2(std::shared_ptr<HardwareConfiguration> hardware,
                                                               QWidget* parent)
    : MechanicalAnalysisParamConfigBase(hardware, parent, QStringLiteral("125"))
{
    m_speed = {QStringLiteral("Speed"), decimalSpinBox("doubleSpinBoxSpeed"), rangeLabel("labelSpeedRange"), nullptr};
    m_current = {QStringLiteral("Current"), decimalSpinBox("spinBoxCurrent"), rangeLabel("labelCurrentRange"),
                 nullptr};
    m_smooth = {QStringLiteral("SmoothLevel"), decimalSpinBox("doubleSpinBoxSmoothLevel"),
                rangeLabel("labelSmoothLevelRange"), nullptr};
    labelCurrentUnit = unitLabel("labelCurrentUnit", QStringLiteral("A"));

    m_velocityCaption = addCaption(2, "labelSpeed", tr("速度："));
    m_velocityRow = addFieldRow(
        2, "frame_3", {m_speed.box, unitLabel("labelSpeedUnit", QStringLiteral("rpm")), m_speed.range}, 27);
    m_speed.slider = addSliderRow(3, "frame_5", "horizontalSliderSpeed", &m_velocitySliderRow);
    labelCurrent = addCaption(4, "labelCurrent", tr("电流："));
    frame_7 = addFieldRow(4, "frame_7", {m_current.box, labelCurrentUnit, m_current.range}, 0);
    m_current.slider = addSliderRow(5, "frame_9", "horizontalSliderCurrent", &frame_9);
    labelSmoothLevel = addCaption(6, "labelSmoothLevel", tr("平滑等级："));
    addFieldRow(6, "frame_2", {m_smooth.box, m_smooth.range}, 27);
    m_smooth.slider = addSliderRow(7, "frame_8", "horizontalSliderSmoothLevel");
    finishForm("MechanicalAnalysisParamConfig2", 283, 484);
    initLanguageText();

    connect(m_speed.box, &QDoubleSpinBox::editingFinished, this,
            &MechanicalAnalysisParamConfig2::on_doubleSpinBoxSpeed_editingFinished);
    connect(m_current.box, &QDoubleSpinBox::editingFinished, this,
            &MechanicalAnalysisParamConfig2::on_spinBoxCurrent_editingFinished);
    connect(m_smooth.box, &QDoubleSpinBox::editingFinished, this,
            &MechanicalAnalysisParamConfig2::on_doubleSpinBoxSmoothLevel_editingFinished);
    connect(m_speed.slider, &QSlider::sliderMoved, this,
            &MechanicalAnalysisParamConfig2::on_horizontalSliderSpeed_sliderMoved);
    connect(m_current.slider, &QSlider::sliderMoved, this,
            &MechanicalAnalysisParamConfig2::on_horizontalSliderCurrent_sliderMoved);
    connect(m_smooth.slider, &QSlider::sliderMoved, this,
            &MechanicalAnalysisParamConfig2::on_horizontalSliderSmoothLevel_sliderMoved);
    connect(m_smooth.slider, &QSlider::sliderPressed, this,
            &MechanicalAnalysisParamConfig2::on_horizontalSliderSmoothLevel_sliderPressed);
    connect(m_smooth.slider, &QSlider::sliderReleased, this,
            &MechanicalAnalysisParamConfig2::on_horizontalSliderSmoothLevel_sliderReleased);
}

void MechanicalAnalysisParamConfig2::initLanguageText()
{
    const QString colon = QStringLiteral("：");
    labelCurrent->setText(tr("Current") + colon);
    m_velocityCaption->setText(tr("Velocity") + colon);
    labelMode->setText(tr("Mode") + colon);
    labelFreqRange->setText(tr("Frequency range") + colon);
    labelSmoothLevel->setText(tr("Smooth level") + colon);
    labelCurrentUnit->setText(QStringLiteral("A"));
}

qint64 MechanicalAnalysisParamConfig2::scaled(double value, int decimals)
{
    return roundHalfUp(value * double(powerOfTen(decimals)));
}

void MechanicalAnalysisParamConfig2::loadRow(const Row& row)
{
    setSpinBoxValue(row.box, kSection(), row.identifier);
    const int d = row.box->decimals();
    row.range->setText(QStringLiteral("(%1~%2)").arg(QString::number(row.box->minimum(), 'f', d),
                                                     QString::number(row.box->maximum(), 'f', d)));
    const double m = double(powerOfTen(d));
    // Cut toward zero here; the handlers round.
    row.slider->setRange(int(row.box->minimum() * m), int(row.box->maximum() * m));
    row.slider->setValue(int(row.box->value() * m));
}

void MechanicalAnalysisParamConfig2::loadData()
{
    loadRow(m_speed);
    on_doubleSpinBoxSpeed_editingFinished();
    loadRow(m_current);
    on_spinBoxCurrent_editingFinished();
    loadRow(m_smooth);
    on_doubleSpinBoxSmoothLevel_editingFinished();
    loadChoicesAndCycleTime();
}

qint64 MechanicalAnalysisParamConfig2::rowFinished(const Row& row)
{
    const int d = row.box->decimals();
    const qint64 p = scaled(row.box->value(), d);
    if (p == scaled(cachedNumber(row.identifier), d))
        return -1;
    row.slider->setValue(int(p));
    store(row.identifier, QString::number(row.box->value(), 'f', d));
    return p;
}

void MechanicalAnalysisParamConfig2::rowSliderMoved(const Row& row, int position)
{
    const int d = row.box->decimals();
    if (position == scaled(cachedNumber(row.identifier), d))
        return;
    row.box->setValue(double(position) / double(powerOfTen(d)));
    store(row.identifier, QString::number(row.box->value(), 'f', d));
}

void MechanicalAnalysisParamConfig2::on_doubleSpinBoxSpeed_editingFinished()
{
    rowFinished(m_speed);
}

void MechanicalAnalysisParamConfig2::on_spinBoxCurrent_editingFinished()
{
    rowFinished(m_current);
}

void MechanicalAnalysisParamConfig2::on_doubleSpinBoxSmoothLevel_editingFinished()
{
    const qint64 written = rowFinished(m_smooth);
    if (written >= 0)
        emit changeSmoothLevelSignal(int(written));
}

void MechanicalAnalysisParamConfig2::on_horizontalSliderSpeed_sliderMoved(int position)
{
    rowSliderMoved(m_speed, position);
}

void MechanicalAnalysisParamConfig2::on_horizontalSliderCurrent_sliderMoved(int position)
{
    rowSliderMoved(m_current, position);
}

void MechanicalAnalysisParamConfig2::on_horizontalSliderSmoothLevel_sliderMoved(int position)
{
    rowSliderMoved(m_smooth, position);
}

void MechanicalAnalysisParamConfig2::on_horizontalSliderSmoothLevel_sliderPressed()
{
    m_smoothLevelAtPress = int(scaled(m_smooth.box->value(), m_smooth.box->decimals()));
}

void MechanicalAnalysisParamConfig2::on_horizontalSliderSmoothLevel_sliderReleased()
{
    const int level = int(scaled(m_smooth.box->value(), m_smooth.box->decimals()));
    if (level != m_smoothLevelAtPress)
        emit changeSmoothLevelSignal(level);
}

void MechanicalAnalysisParamConfig2::updateFreq()
{
    const int upper = cachedInteger(QStringLiteral("FrequencyRange"));
    const float cycle = m_sampleMinCycleTime.toFloat();
    if (upper == 0 || !(cycle > 0.0f))
        return;
    const qint64 gap = roundHalfUp((1000000.0 / upper) / double(cycle));
    store(QStringLiteral("PRBOutputGap"), QString::number(gap));
}

int MechanicalAnalysisParamConfig2::getSampleFrequency()
{
    return traceSampleFrequency();
}

int MechanicalAnalysisParamConfig2::getFrequency()
{
    const int half = cachedInteger(QStringLiteral("PRBOutputGap")) / 2;
    return frequencyOf(m_sampleMinCycleTime.toDouble() * half);
}

int MechanicalAnalysisParamConfig2::getSmoothLevel()
{
    return int(scaled(cachedNumber(QStringLiteral("SmoothLevel")), m_smooth.box->decimals()));
}

} // namespace ZELStudio
