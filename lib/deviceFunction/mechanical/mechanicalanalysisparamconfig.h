#pragma once

// The settings of a frequency scan: mode, frequency range, velocity or
// current amplitude, velocity bias and smoothing level. From the range and
// the drive's minimum sampling cycle time it derives the scan's start and
// end frequency and the trigger scope's sampling divisor.

#include "mechanicalanalysisparamconfigbase.h"

class QDoubleSpinBox;
class QSlider;
class QSpinBox;

namespace ZELStudio {

class MechanicalAnalysisParamConfig : public MechanicalAnalysisParamConfigBase
{
    Q_OBJECT
public:
    MechanicalAnalysisParamConfig(std::shared_ptr<HardwareConfiguration> hardware, QWidget* parent = nullptr);

    void loadData() override;
    // Sampling frequency of the trigger scope, Hz.
    int getFrequency();
    int getSmoothLevel() { return cachedInteger(QStringLiteral("SmoothLevel")); }
    int getCurrentDecimalPoint() const;

    int analysisFrequency() override { return getFrequency(); }
    int recorderFrequency() override { return getFrequency(); }
    int smoothLevel() override { return getSmoothLevel(); }

private slots:
    void on_spinBoxAmplitude_editingFinished();
    void on_spinBoxOffset_editingFinished();
    void on_spinBoxSmoothLevel_editingFinished();
    void on_spinBoxCurrent_editingFinished();
    void on_horizontalSliderAmplitude_sliderMoved(int position);
    void on_horizontalSliderOffset_sliderMoved(int position);
    void on_horizontalSliderSmoothLevel_sliderMoved(int position);
    void on_horizontalSliderCurrent_sliderMoved(int position);
    void on_horizontalSliderSmoothLevel_sliderPressed();
    void on_horizontalSliderSmoothLevel_sliderReleased();

protected:
    void updateFreq() override;

private:
    void initLanguageText();
    void loadIntegerRow(QSpinBox* box, QSlider* slider, QLabel* range, const QString& rangeType,
                        const QString& identifier);
    // True when the spin box's value was written to the cache.
    bool integerRowFinished(QSpinBox* box, QSlider* slider, const QString& identifier);
    void integerSliderMoved(QSpinBox* box, int position, const QString& identifier);

    QLabel* labelAmplitude = nullptr;
    QLabel* labelOffset = nullptr;
    QLabel* labelSmoothLevel = nullptr;
    QLabel* labelCurrentUnit = nullptr;
    QLabel* labelAmplitudeRange = nullptr;
    QLabel* labelCurrentRange = nullptr;
    QLabel* labelOffsetRange = nullptr;
    QLabel* labelSmoothLevelRange = nullptr;
    QSpinBox* spinBoxAmplitude = nullptr;
    QDoubleSpinBox* spinBoxCurrent = nullptr;
    QSpinBox* spinBoxOffset = nullptr;
    QSpinBox* spinBoxSmoothLevel = nullptr;
    QSlider* horizontalSliderAmplitude = nullptr;
    QSlider* horizontalSliderCurrent = nullptr;
    QSlider* horizontalSliderOffset = nullptr;
    QSlider* horizontalSliderSmoothLevel = nullptr;
};

} // namespace ZELStudio
