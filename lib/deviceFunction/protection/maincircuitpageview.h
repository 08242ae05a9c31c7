#pragma once

// The main-circuit step of the power stage ("MainCircuitValueParameter"):
// rated currents, power-board temperature and bus voltages shown live
// while the step is shown, and the undervoltage time, mode, recovery and
// detection value the user sets.

#include "protectionsteppage.h"

class QComboBox;
class QGroupBox;
class QRadioButton;

namespace ZELStudio {

class MainCircuitPageView : public ProtectionStepPage
{
    Q_OBJECT
public:
    explicit MainCircuitPageView(QWidget* parent = nullptr);
    ~MainCircuitPageView() override;

    void loadData() override;
    void initLanguageText() override;
    void offlineState() override;
    void onEnterStep() override;
    void onLeaveStep() override;
    bool uploadStepData(bool showErrors, bool readAll) override;
    bool downloadStepData() override;

    // The value of the named field ("Power: 42.0") of a multi-field text,
    // empty when it is missing, "null" or not a number.
    static QString parseDriveTempFieldValue(const QString& text, const QString& fieldName);
    // The power-board temperature a DRIVETEMP text shows.
    static QString parseDriveTempDisplay(const QString& text);

    DeviceFunctionAsyncParameterReader* realtimeReader() const { return m_reader; }
    InputLineEdit* lineEdit(const QString& identifier) const;

    QComboBox* comboBoxUvMode = nullptr;
    QRadioButton* radioButtonUvRecoverReEnable = nullptr;
    QRadioButton* radioButtonUvRecoverAuto = nullptr;

protected:
    void refreshIdentifierFromCache(const QString& identifier) override;

private slots:
    void onUvTimeEditingFinished();
    void onUvThreshEditingFinished();
    void onUvModeChanged(int index);
    void onUvRecoverReEnableClicked();
    void onUvRecoverAutoClicked();
    void onRealtimeIdentifierRead(const QString& parameterName, const QString& identifier);

private:
    void setupUi();
    void refreshFromCache();
    void syncUvRecoverRadioFromCache();
    void writeUvRecover(const QString& value);
    const SEditRow* rowOf(const QString& identifier) const;

    DeviceFunctionAsyncParameterReader* m_reader = nullptr;
    QVector<QGroupBox*> m_groups;
    QVector<SEditRow> m_rows; // DICONT DIPEAK DRIVETEMP VBUS UVTIME OVTHRESH VBUSREADOUT UVTHRESH
    QLabel* m_labelUvMode = nullptr;
    QLabel* m_labelUvRecover = nullptr;
};

} // namespace ZELStudio
