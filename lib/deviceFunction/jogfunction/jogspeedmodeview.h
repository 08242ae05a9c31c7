#pragma once

// The speed page of the version-1 jog page: speed and ramp times, the
// enable switch and the hold-to-run forward and reverse buttons.

#include "devicefunctionbase.h"

#include "jogmotionguard.h"

#include <QWidget>

namespace Ui {
class JogSpeedModeView;
}

namespace ZELStudio {

class JogSpeedModeView : public QWidget, public DeviceFunctionBase, public JogMotionPage
{
    Q_OBJECT
public:
    explicit JogSpeedModeView(std::shared_ptr<HardwareConfiguration> device, QWidget* parent = nullptr);
    ~JogSpeedModeView() override;

    virtual void initLanguageText() {}

signals:
    void showTimerMessageTipsSignal(bool success, const QString& info);

private slots:
    void onJogEnable(bool enable);
    void on_spinBoxRotateSpeed_editingFinished();
    void on_horizontalSliderRotateSpeed_sliderMoved(int position);
    void on_spinBoxAcceAndDeceTime_editingFinished();
    void on_horizontalSliderAcceAndDeceTime_sliderMoved(int position);
    void on_spinBoxDeceTime_editingFinished();
    void on_horizontalSliderDeceTime_sliderMoved(int position);
    void on_pushButtonPositive_pressed();
    void on_pushButtonPositive_released();
    void on_pushButtonNegative_pressed();
    void on_pushButtonNegative_released();

private:
    Ui::JogSpeedModeView* ui;
};

} // namespace ZELStudio
