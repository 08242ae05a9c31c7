#pragma once

// The version-2 jog page: a jog-mode selector, a stacked area for the mode
// step pages the device offers and a footer with the upload button.

#include "basejogfunctionview.h"

namespace Ui {
class JogFunctionView2;
}

namespace ZELStudio {

class JogFunctionView2 : public BaseJogFunctionView
{
    Q_OBJECT
public:
    JogFunctionView2(const QString& deviceName, std::shared_ptr<HardwareConfiguration> device,
                     QWidget* parent = nullptr);
    ~JogFunctionView2() override;

    void loadData() override {}
    // Reaches the mode pages as well.
    void setDeviceName(const QString& name) override;
    void stopJogMotion() override;

private slots:
    void on_comboBoxJogMode_activated(int index);
    void on_pushBtnUpload_clicked();

private:
    Ui::JogFunctionView2* ui;
};

} // namespace ZELStudio
