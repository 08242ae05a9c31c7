#pragma once

// The version-1 jog page: a mode row with speed and position buttons, a
// title path and a stacked area holding the speed and position pages.

#include "basejogfunctionview.h"

namespace Ui {
class JogFunctionView1;
}

namespace ZELStudio {

class JogPositionModeView;
class JogSpeedModeView;

class JogFunctionView1 : public BaseJogFunctionView
{
    Q_OBJECT
public:
    JogFunctionView1(const QString& deviceName, std::shared_ptr<HardwareConfiguration> device,
                     QWidget* parent = nullptr);
    ~JogFunctionView1() override;

    void loadData() override {}
    void setDeviceName(const QString& name) override;
    void stopJogMotion() override;

    JogSpeedModeView* speedPage() const { return m_speedPage; }
    JogPositionModeView* positionPage() const { return m_positionPage; }

private slots:
    void on_btnSpeedMode_clicked(bool checked);
    void on_btnPositionMode_clicked(bool checked);

private:
    Ui::JogFunctionView1* ui;
    JogSpeedModeView* m_speedPage = nullptr;
    JogPositionModeView* m_positionPage = nullptr;
};

} // namespace ZELStudio
