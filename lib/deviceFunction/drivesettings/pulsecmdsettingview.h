#pragma once

// Pulse command (function 60010): the form of the drive's command pulse
// input (P4009), five radio buttons beside pictures of their waveforms.
// Picking a form caches its value and, online, writes the section.

#include "driveparameterpage.h"

class QButtonGroup;
class QLabel;
class QRadioButton;

namespace ZELStudio {

class BasePulsecmdSettingView : public DriveParameterPage
{
    Q_OBJECT
public:
    using DriveParameterPage::DriveParameterPage;
    static constexpr int FunctionId = 60010;
    static BasePulsecmdSettingView* getPulsecmdSettingView(const QString& deviceName,
                                                           std::shared_ptr<HardwareConfiguration> device,
                                                           std::shared_ptr<Connector> connector, QWidget* parent);
};

class PulsecmdSettingFactory
{
public:
    static BasePulsecmdSettingView* createPulseCmdSettingFunctionView(const QString& deviceName, const QString& type,
                                                                      const QString& id, const QString& version,
                                                                      QWidget* parent);
};

class PulsecmdSettingView : public BasePulsecmdSettingView
{
    Q_OBJECT
public:
    PulsecmdSettingView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> function,
                        QWidget* parent);

    void loadData() override;

private:
    struct Form {
        QRadioButton* button = nullptr;
        QLabel* picture = nullptr;
        QString path;
    };
    void formToggled(int value);
    void drawPicture(const Form& form);

    QList<Form> m_forms;
    QButtonGroup* m_group = nullptr;
    // While the page shows what the drive or the cache holds, checking a
    // button redraws only: it neither caches nor writes the value again.
    bool m_loading = false;
};

} // namespace ZELStudio
