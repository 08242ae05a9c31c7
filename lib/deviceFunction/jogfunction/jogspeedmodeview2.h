#pragma once

// The speed page of the version-2 jog page: jog while a direction button is
// held, or continuous and back-and-forth speed commands with Run and Stop,
// and the jog ramps written as soon as they are edited.

#include "jogsteppagebase.h"

namespace Ui {
class JogSpeedModeView2;
}

namespace ZELStudio {

class JogSpeedModeView2 : public JogStepPageBase
{
    Q_OBJECT
public:
    explicit JogSpeedModeView2(QWidget* parent = nullptr);
    ~JogSpeedModeView2() override;

    void loadData() override;
    void initLanguageText() override;
    void onlineState() override;
    void offlineState() override;
    bool uploadStepData(bool showErrors, bool includeReadOnly) override;

    bool isJogStarted() const { return jogStarted; }

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_radioButtonJog_clicked();
    void on_radioButtonContinuous_clicked();
    void on_radioButtonAlternating_clicked();
    void on_pushButtonRun_clicked();
    void on_pushButtonStop_clicked();
    void on_lineEditAcce_editingFinished();
    void on_lineEditDec_editingFinished();
    void on_checkBoxCopyAccToDec_clicked();
    void on_pushButtonPositive_pressed();
    void on_pushButtonPositive_released();
    void on_pushButtonNegative_pressed();
    void on_pushButtonNegative_released();

private:
    // Prepares the drive for a start: interface and jog mode.
    bool checkRunEnv(bool& asked);
    void syncParameter();
    void updateCtrlShow();
    void pressJog(bool positive);
    void releaseJog();
    void setFramesEnabled(bool enabled);

    Ui::JogSpeedModeView2* ui;
    // A press wrote the jog command; its release sends the stop.
    bool jogStarted = false;
};

} // namespace ZELStudio
