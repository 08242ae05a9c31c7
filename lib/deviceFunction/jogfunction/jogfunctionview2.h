#pragma once

// The version-2 jog page: a jog-mode selector, a stacked area with one step
// page per jog mode the device offers, and a footer with the upload button.
// Before a page is shown, the drive's command interface and jog mode are
// brought in line with the chosen mode.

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

    void loadData() override;
    void initLanguageText() override;
    bool upload() override { return true; }
    void onlineState() override;
    void offlineState() override;
    // Reaches the mode pages as well.
    void setDeviceName(const QString& name) override;
    void stopJogMotion() override;

    // Reads the drive's interface and jog mode and shows the matching page.
    bool uploadStepData(bool showError, bool);
    // Makes the drive's command interface and jog mode fit the mode.
    bool applyJogSourceMode(int mode, QString& error);
    void rollbackJogMode(const QString& previousMode);
    void switchToModePage(int mode);
    static bool isFieldbusMode(int mode) { return mode == kFieldbusMode; }
    void setFooterUploadEnabled(bool enabled);

    static constexpr int kFieldbusMode = 100;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_comboBoxJogMode_activated(int index);
    void on_pushBtnUpload_clicked();

private:
    void initJogModeView();
    bool transferOne(const QString& section, const QString& identifier, QString& error, bool upload);
    void selectComboData(const QString& data);

    Ui::JogFunctionView2* ui;
};

} // namespace ZELStudio
