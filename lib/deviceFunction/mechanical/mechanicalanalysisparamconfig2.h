#pragma once

// The settings of the drive's own pseudo-random binary (PRB) excitation:
// mode, frequency range, velocity or current, smoothing level. Every value
// row takes its decimals and range from its own identifier; from the range
// and the drive's minimum sampling cycle time the page derives the output
// gap of the sequence.

#include "mechanicalanalysisparamconfigbase.h"

class QDoubleSpinBox;
class QSlider;

namespace ZELStudio {

class MechanicalAnalysisParamConfig2 : public MechanicalAnalysisParamConfigBase
{
    Q_OBJECT
public:
    MechanicalAnalysisParamConfig2(std::shared_ptr<HardwareConfiguration> hardware, QWidget* parent = nullptr);

    void loadData() override;
    // Rate of the recorder, Hz.
    int getSampleFrequency();
    // The analysis frequency from the output gap, Hz.
    int getFrequency();
    // The smoothing level scaled by 10^decimals of its row.
    int getSmoothLevel();

    int analysisFrequency() override { return getFrequency(); }
    int recorderFrequency() override { return getSampleFrequency(); }
    int smoothLevel() override { return getSmoothLevel(); }

private slots:
    void on_doubleSpinBoxSpeed_editingFinished();
    void on_spinBoxCurrent_editingFinished();
    void on_doubleSpinBoxSmoothLevel_editingFinished();
    void on_horizontalSliderSpeed_sliderMoved(int position);
    void on_horizontalSliderCurrent_sliderMoved(int position);
    void on_horizontalSliderSmoothLevel_sliderMoved(int position);
    void on_horizontalSliderSmoothLevel_sliderPressed();
    void on_horizontalSliderSmoothLevel_sliderReleased();

protected:
    void updateFreq() override;

private:
    struct Row {
        QString identifier;
        QDoubleSpinBox* box = nullptr;
        QLabel* range = nullptr;
        QSlider* slider = nullptr;
    };
    void initLanguageText();
    void loadRow(const Row& row);
    // The scaled value written, or -1 when the cache held it already.
    qint64 rowFinished(const Row& row);
    void rowSliderMoved(const Row& row, int position);
    static qint64 scaled(double value, int decimals);

    QLabel* labelSmoothLevel = nullptr;
    QLabel* labelCurrentUnit = nullptr;
    Row m_speed;
    Row m_current;
    Row m_smooth;
};

} // namespace ZELStudio
