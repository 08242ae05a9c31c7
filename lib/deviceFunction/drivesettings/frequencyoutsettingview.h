#pragma once

// Frequency-divided output (function 60009): the number of output pulses
// per encoder turn (P0701) the drive sends on its divided encoder output.

#include "driveparameterpage.h"

class QLabel;
class QLineEdit;

namespace ZELStudio {

class BaseFrequencyOutSettingView : public DriveParameterPage
{
    Q_OBJECT
public:
    using DriveParameterPage::DriveParameterPage;
    static constexpr int FunctionId = 60009;
    static BaseFrequencyOutSettingView* getFrequencyOutSettingView(const QString& deviceName,
                                                                   std::shared_ptr<HardwareConfiguration> device,
                                                                   std::shared_ptr<Connector> connector,
                                                                   QWidget* parent);
};

class FrequencyOutSettingFactory
{
public:
    static BaseFrequencyOutSettingView* createFrequencyOutSettingFunctionView(const QString& deviceName,
                                                                              const QString& type, const QString& id,
                                                                              const QString& version,
                                                                              QWidget* parent);
};

class FrequencyOutSettingView : public BaseFrequencyOutSettingView
{
    Q_OBJECT
public:
    FrequencyOutSettingView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> function,
                            QWidget* parent);

    void loadData() override;

protected:
    void commitAttempted(const QString& identifier, const QString& text) override;

private:
    QLineEdit* m_edit = nullptr;
};

} // namespace ZELStudio
