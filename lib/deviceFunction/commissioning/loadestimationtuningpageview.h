#pragma once

// The one step page of the load estimation wizard: the settings of the
// drive's estimation move (written to the drive as soon as the user edits
// them), a preview of the move's velocity profile, Start and Stop, the
// procedure's state and progress and the estimated inertia ratio, which
// the page takes into "MotorLoadInertiaRatio" when the run hands it over.
//
// Writes happen only for edits the user makes. Refilling the inputs from
// the cache never writes; a cached value the inputs cannot show (outside
// an input's range, or a mode the combo does not offer) is reported at the
// Start click and the run is not started.

#include "baseautotunesteppageview.h"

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

class LoadEstimationTuningPageView : public BaseAutoTuneStepPageView
{
    Q_OBJECT
public:
    enum Input { Distance, MaxVel, AcceTime, WaitTime, Level, Ratio, InputCount };

    explicit LoadEstimationTuningPageView(QWidget* parent = nullptr);
    ~LoadEstimationTuningPageView() override;

    void loadData() override;
    void onlineState() override;
    void offlineState() override;
    // Reads the settings section from the drive, then loadData().
    bool uploadParameters();

    QDoubleSpinBox* input(Input which) const { return m_inputs[which].box; }
    QComboBox* modeCombo() const { return m_comboMode; }
    QProgressBar* progressBar() const { return m_progressBar; }
    QLabel* stateLabel() const { return m_stateValue; }
    QLabel* resultLabel() const { return m_resultValue; }
    QPushButton* startButton() const { return m_startButton; }
    QPushButton* stopButton() const { return m_stopButton; }
    JogGraphicView* graphicView() const { return m_graphic; }
    // The profile's acceleration time in ms from the inputs; -1 when it
    // cannot be computed (serial-command drives with an acceleration <= 0).
    double profileAccelerationTime() const;
    // Identifiers whose cached value the inputs could not show at the
    // last loadData().
    QStringList loadMismatches() const { return m_loadMismatches; }

public slots:
    void startedAutoTune() override;
    void stopedAutoTune() override;
    void updateAutoTuneStateSlot() override;
    void updateAutoTuneParameterSlot(const QString& mode) override;

private slots:
    void on_comboBoxLoadEstimationMode_activated(int index);
    void on_pushButtonStartLoadEstimation_clicked();
    void on_pushButtonStopLoadEstimation_clicked();

private:
    struct InputRow {
        QDoubleSpinBox* box = nullptr;
        QLabel* label = nullptr;
        QLabel* unit = nullptr;
        QLabel* range = nullptr;
        QString identifier;
        bool redraws = false;
    };

    void buildForm();
    void initLanguageText();
    // fromUser: the user's own edit, written to the drive; otherwise only
    // the cache follows the input.
    void applyInput(Input which, bool fromUser);
    void applyMode(bool fromUser);
    void fillInput(Input which);
    void updateGraphics();
    void updateLoadEstimationState(int state);
    void loadAutoTuneStateData();
    void setChunkColour(const QString& key);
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
    std::vector<std::pair<int, QString>> m_stateOptions;
    QStringList m_loadMismatches;
};

} // namespace ZELStudio
