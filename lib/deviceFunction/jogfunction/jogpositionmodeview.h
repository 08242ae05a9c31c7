#pragma once

// The position page of the version-1 jog page: speed and ramp times, the
// enable switch, the limit positions around the current position, the run
// parameters, the profile plot and the run position tracking.

#include "devicefunctionbase.h"
#include "groupunpackbase.h"

#include "jogmotionguard.h"

#include <QWidget>

namespace Ui {
class JogPositionModeView;
}

namespace ZELStudio {

class JogGraphicView;

class JogPositionModeView : public QWidget, public DeviceFunctionBase, public ZELDebugger::GroupUnpackBase,
                            public JogMotionPage
{
    Q_OBJECT
public:
    explicit JogPositionModeView(std::shared_ptr<HardwareConfiguration> device, QWidget* parent = nullptr);
    ~JogPositionModeView() override;

    virtual void initLanguageText() {}
    JogGraphicView* graphicView() const { return m_graphicView; }

    void handleData(TarselMonitor::DeviceBase::ErrorType error, qint64 id,
                    const TarselMonitor::DeviceBase::CommandBaseFrame& reply) override;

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
    void on_pushButtonPositiveSet_clicked();
    void on_pushButtonNegativeSet_clicked();
    void on_lineEditPositivePos_editingFinished();
    void on_lineEditNegativePos_editingFinished();
    void on_comboBoxRunMode_activated(int index);
    void on_comboBoxRunDirection_activated(int index);
    void on_spinBoxRunCount_editingFinished();
    void on_spinBoxGapTime_editingFinished();
    void on_spinBoxRunInstance_editingFinished();
    void on_pushButtonCurve_clicked();
    void on_pushButtonRun_clicked();

private:
    Ui::JogPositionModeView* ui;
    JogGraphicView* m_graphicView = nullptr;
};

} // namespace ZELStudio
