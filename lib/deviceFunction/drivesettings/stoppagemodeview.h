#pragma once

// Stop mode (function 60008): three brake delays, the brake speed
// threshold, the stopping speed, the quick-stop torque and two ramp times.
// Apply checks all eight fields, caches them and writes the section.

#include "driveparameterpage.h"

class QLineEdit;
class QPushButton;

namespace ZELStudio {

class BaseStoppagemodeView : public DriveParameterPage
{
    Q_OBJECT
public:
    using DriveParameterPage::DriveParameterPage;
    static constexpr int FunctionId = 60008;
    static BaseStoppagemodeView* getStoppagemodeView(const QString& deviceName,
                                                     std::shared_ptr<HardwareConfiguration> device,
                                                     std::shared_ptr<Connector> connector, QWidget* parent);
};

class StoppagemodeFactory
{
public:
    static BaseStoppagemodeView* createStoppagemodeView(const QString& deviceName, const QString& type,
                                                        const QString& id, const QString& version, QWidget* parent);
};

class StoppagemodeView : public BaseStoppagemodeView
{
    Q_OBJECT
public:
    StoppagemodeView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> function, QWidget* parent);

    void loadData() override;

public slots:
    void slot_click_apply();

private:
    struct Row {
        QLineEdit* edit = nullptr;
        QString identifier;
    };
    QList<Row> m_rows;
};

} // namespace ZELStudio
