#pragma once

// What the two scan settings pages share: the form's grid of captions and
// field rows, the mode and frequency-range choices, which amplitude rows the
// mode shows, and the drive's minimum sampling cycle time. The values live
// in the function's parameter cache only; the analysis view downloads them
// when a measurement starts.

#include "devicefunctionbase.h"

#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QGridLayout;
class QLabel;
class QSlider;
class QSpinBox;

namespace ZELStudio {

class MechanicalAnalysisParamConfigBase : public QWidget, public DeviceFunctionBase
{
    Q_OBJECT
public:
    // Spelled as the device descriptions spell it.
    static QString kSection() { return QStringLiteral("MechanicalCaracteristicAnalysisConfigParameter"); }
    static QString kCurrentModeName() { return QStringLiteral("MechanicalAnalysisMode"); }

    MechanicalAnalysisParamConfigBase(std::shared_ptr<HardwareConfiguration> hardware, QWidget* parent,
                                      const QString& defaultCycleTime);
    ~MechanicalAnalysisParamConfigBase() override;

    virtual void loadData() = 0;
    // The frequency the response is computed with, Hz.
    virtual int analysisFrequency() = 0;
    // The rate of the recorder, Hz: the time axis of recorded series.
    virtual int recorderFrequency() = 0;
    virtual int smoothLevel() = 0;

    QString getCycleTime() const { return m_sampleMinCycleTime; }
    // Whether the current rows are shown (current-driven analysis).
    bool isCurrentMode() const;

    // x rounded to the nearest integer, halves upward.
    static qint64 roundHalfUp(double x);
    // 1 000 000 / periodMicroseconds rounded, in Hz; 0 for a period that is
    // not positive, where the drive's settings give no rate.
    static int frequencyOf(double periodMicroseconds);

signals:
    void changeSmoothLevelSignal(int smoothLevel);

public slots:
    void updateSampleMinCycleTimeSlot(const QString& deviceName, const QString& sampleMinCycleTime);

protected slots:
    void on_comboBoxMode_activated(int index);
    void on_comboBoxFreqRange_activated(int index);

protected:
    virtual void updateFreq() = 0;
    void updateShow();
    // Fills both choices, reads the drive's cycle time, then derives.
    void loadChoicesAndCycleTime();

    QString cached(const QString& identifier) const { return getParameterValue(kSection(), identifier); }
    // The recorder's rate, Hz: the drive's cycle time times the trace
    // sampling divisor.
    int traceSampleFrequency() const;
    int cachedInteger(const QString& identifier) const;
    double cachedNumber(const QString& identifier) const;
    void store(const QString& identifier, const QString& value) { modifyParameterValue(kSection(), identifier, value); }

    // ---- form building ----
    QLabel* addCaption(int row, const char* objectName, const QString& formText);
    // A framed row of fields; minHeight 0 leaves the height free.
    QFrame* addFieldRow(int row, const char* frameName, const QList<QWidget*>& fields, int minHeight);
    QSlider* addSliderRow(int row, const char* frameName, const char* sliderName, QFrame** frame = nullptr);
    QLabel* rangeLabel(const char* objectName);
    QLabel* unitLabel(const char* objectName, const QString& text);
    QSpinBox* integerSpinBox(const char* objectName);
    QDoubleSpinBox* decimalSpinBox(const char* objectName);
    void finishForm(const char* pageName, int width, int height);

    QGridLayout* m_grid = nullptr;
    QFrame* m_fields = nullptr;
    QLabel* labelMode = nullptr;
    QLabel* labelFreqRange = nullptr;
    QComboBox* comboBoxMode = nullptr;
    QComboBox* comboBoxFreqRange = nullptr;
    // The velocity rows and the current rows, shown by mode.
    QLabel* m_velocityCaption = nullptr;
    QFrame* m_velocityRow = nullptr;
    QFrame* m_velocitySliderRow = nullptr;
    QLabel* labelCurrent = nullptr;
    QFrame* frame_7 = nullptr;
    QFrame* frame_9 = nullptr;

    QString m_sampleMinCycleTime;
    int m_smoothLevelAtPress = -1;
};

} // namespace ZELStudio
