#pragma once

// The one step page of the load estimation wizard: the settings of the
// drive's estimation move (written to the drive as soon as the user edits
// them), a preview of the move's velocity profile, Start and Stop, the
// procedure's state and progress and the estimated inertia ratio, which
// the page takes into "MotorLoadInertiaRatio" when the run hands it over.
//
// Writes happen only for edits the user makes; a cached value the inputs
// cannot show stops the Start click (see CommissioningPageView).

#include "commissioningpageview.h"

#include <QStringList>

#include <array>
#include <utility>
#include <vector>

class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

namespace ZELStudio {

class JogGraphicView;

class LoadEstimationTuningPageView : public CommissioningPageView
{
    Q_OBJECT
public:
    enum Input { Distance, MaxVel, AcceTime, WaitTime, Level, Ratio, InputCount };

    explicit LoadEstimationTuningPageView(QWidget* parent = nullptr);
    ~LoadEstimationTuningPageView() override;

    void loadData() override;

    QDoubleSpinBox* input(Input which) const { return m_inputs[which].box; }
    QComboBox* modeCombo() const { return m_comboMode; }
    QLabel* resultLabel() const { return m_resultValue; }
    JogGraphicView* graphicView() const { return m_graphic; }
    // The profile's acceleration time in ms from the inputs; -1 when it
    // cannot be computed (serial-command drives with an acceleration <= 0).
    double profileAccelerationTime() const;

public slots:
    void startedAutoTune() override;
    void updateAutoTuneStateSlot() override;
    void updateAutoTuneParameterSlot(const QString& mode) override;

private slots:
    void on_comboBoxLoadEstimationMode_activated(int index);
    void on_pushButtonStartLoadEstimation_clicked();
    void on_pushButtonStopLoadEstimation_clicked();

private:
    void buildForm();
    void initLanguageText();
    // fromUser: the user's own edit, written to the drive; otherwise only
    // the cache follows the input.
    void applyInput(Input which, bool fromUser);
    void updateGraphics();
    void updateLoadEstimationState(int state);
    void loadAutoTuneStateData();
    void setRowVisible(Input which, bool visible);

    std::array<InputRow, InputCount> m_inputs;
    QComboBox* m_comboMode = nullptr;
    QLabel* m_labelMode = nullptr;
    QFrame* m_settingsFrame = nullptr;
    QPushButton* m_startButton = nullptr;
    QPushButton* m_stopButton = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QLabel* m_stateLabel = nullptr;
    QLabel* m_stateValue = nullptr;
    QLabel* m_resultLabel = nullptr;
    QLabel* m_resultValue = nullptr;
    QLabel* m_groupTitle = nullptr;
    JogGraphicView* m_graphic = nullptr;
};

} // namespace ZELStudio
