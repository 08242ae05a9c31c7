#pragma once

// The runaway step of the limit values: the detection mode and four
// thresholds of "CommutationLimitValueParameter". Mode "0" (time overrun)
// uses the time threshold, every other mode the position threshold; the
// threshold not in use is neither checked nor written.

#include "protectionsteppage.h"

class InputLineEdit;
class QComboBox;
class QGroupBox;
class QLabel;

namespace ZELStudio {

class RunawayLimitPageView : public ProtectionStepPage
{
    Q_OBJECT
public:
    explicit RunawayLimitPageView(QWidget* parent = nullptr);
    ~RunawayLimitPageView() override;

    void loadData() override;
    void initLanguageText() override;
    bool uploadStepData(bool showErrors, bool readAll) override;
    bool downloadStepData() override;

    QComboBox* comboBoxRunawayDetectMode = nullptr;
    InputLineEdit* lineEditRunawayPositionThreshold = nullptr;
    InputLineEdit* lineEditRunawayTimeThreshold = nullptr;
    InputLineEdit* lineEditRunawayVelocityDeviation = nullptr;
    InputLineEdit* lineEditRunawayCurrentFactor = nullptr;

protected:
    void refreshIdentifierFromCache(const QString& identifier) override;

private slots:
    void onRunawayDetectModeActivated(int index);
    void onRunawayCurrentFactorEditingFinished();
    void onRunawayPositionThresholdEditingFinished();
    void onRunawayTimeThresholdEditingFinished();
    void onRunawayVelocityDeviationEditingFinished();

private:
    void setupUi();
    bool isTimeOverrunDetectMode() const;
    void updateThresholdEditorsByMode();
    void refreshFromCache();
    const SEditRow* rowOf(const QString& identifier) const;
    void editFinished(InputLineEdit* edit, bool onlyWhenEnabled);

    QGroupBox* m_group = nullptr;
    QLabel* m_labelMode = nullptr;
    QVector<SEditRow> m_rows; // position, time, velocity, current factor
};

} // namespace ZELStudio
