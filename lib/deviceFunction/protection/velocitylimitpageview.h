#pragma once

// The velocity step of the limit values ("SpeedLimitValueParameter"):
// motor maximum speed, the drive's maximum velocity polled while shown,
// the user limit and the over-deviation threshold and time. A lower motor
// maximum speed makes the drive clamp the user limit, so it is read back;
// a new user limit is followed by the drive-configuration command.

#include "protectionsteppage.h"

class QGroupBox;
class QLabel;

namespace ZELStudio {

class DeviceFunctionAsyncParameterReader;

class VelocityLimitPageView : public ProtectionStepPage
{
    Q_OBJECT
public:
    explicit VelocityLimitPageView(QWidget* parent = nullptr);
    ~VelocityLimitPageView() override;

    void loadData() override;
    void initLanguageText() override;
    void offlineState() override;
    void onEnterStep() override;
    void onLeaveStep() override;
    bool uploadStepData(bool showErrors, bool readAll) override;
    bool downloadStepData() override;

    DeviceFunctionAsyncParameterReader* maxVelocityReader() const { return m_reader; }

    InputLineEdit* lineEditMotorMaxVelocity = nullptr;
    InputLineEdit* lineEditMaxVelocity = nullptr;
    InputLineEdit* lineEditUserVelocityLimit = nullptr;
    InputLineEdit* lineEditVelocityOverDeviationThreshold = nullptr;
    InputLineEdit* lineEditVelocityOverDeviationTime = nullptr;

protected:
    void refreshIdentifierFromCache(const QString& identifier) override;

private slots:
    void onMotorMaxVelocityEditingFinished();
    void onUserVelocityLimitEditingFinished();
    void onVelocityOverDeviationThresholdEditingFinished();
    void onVelocityOverDeviationTimeEditingFinished();
    void onMaxVelocityIdentifierRead(const QString& parameterName, const QString& identifier);

private:
    void setupUi();
    void refreshFromCache();
    void startMaxVelocityPolling();
    void stopMaxVelocityPolling();
    void triggerDriveConfigAction();
    bool syncUploadUserVelocityIfNeeded();
    const SEditRow* rowOf(const QString& identifier) const;
    void afterWritten(const QString& identifier);

    DeviceFunctionAsyncParameterReader* m_reader = nullptr;
    QGroupBox* m_group = nullptr;
    QVector<SEditRow> m_rows; // MSPEED, VMAX, VLIM, VEMAX, VETIME
};

} // namespace ZELStudio
