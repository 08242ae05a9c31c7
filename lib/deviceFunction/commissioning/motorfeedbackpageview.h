#pragma once

// The phase identification step of the motor settings wizard: the
// identification current (bounded by the drive's "CurrentLimit"), Start and
// Stop, the drive's state, and the result: the encoder position offset
// (editable in privileged mode) and the encoder angle offset with its ring
// gauge. Three cards in a row joined by flow connectors. The page keeps no
// timer: the window polls and tells it to show the cache again.

#include "baseautotunesteppageview.h"

class InputLineEdit;
class QFrame;
class QGroupBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace ZELStudio {

class DashboardWidget;
class PhaseIdentifyFlowConnectorWidget;

class MotorFeedbackPageView : public BaseAutoTuneStepPageView
{
    Q_OBJECT
public:
    explicit MotorFeedbackPageView(QWidget* parent = nullptr);
    ~MotorFeedbackPageView() override;

    void loadData() override;
    void onlineState() override;
    void offlineState() override;

    DashboardWidget* dashboard() const { return m_dashboard; }
    InputLineEdit* currentEdit() const { return m_lineEditPhaseCurrent; }
    InputLineEdit* positionOffsetEdit() const { return m_lineEditPhasePosOffset; }
    QLineEdit* stateEdit() const { return m_lineEditPhaseState; }
    QLineEdit* angleOffsetEdit() const { return m_lineEditPhaseDegreeOffset; }
    QPushButton* startButton() const { return m_pushButtonStartPhase; }
    QPushButton* stopButton() const { return m_pushButtonStopPhase; }

    // The gauge's angle for an angle-offset text: serial-command drives
    // count 65535 per turn, register drives give degrees; no number is 0.
    static double gaugeAngle(const QString& angleOffset, bool textDrive);

public slots:
    void startedAutoTune() override;
    void stopedAutoTune() override;
    void updateAutoTuneStateSlot() override;
    void updateAutoTuneParameterSlot(const QString& mode) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void on_lineEditPhaseCurrent_editingFinished();
    void on_lineEditPhasePosOffset_editingFinished();
    void on_pushButtonStartPhase_clicked();
    void on_pushButtonStopPhase_clicked();

private:
    void buildForm();
    void initFlowConnectors();
    void updateFlowConnectorHints();
    void initDashboardWidget();
    void initLanguageText();
    void initPageStyle();
    void applyDashboardStyle();
    void initLayout();
    void updateAngleCardLabelWidths();
    void adjustFlowLayout();
    bool uploadParameters();
    void showGaugeValue();
    // Reads one identifier back into edit; false with the error box when it fails.
    bool readBack(InputLineEdit* edit, const QString& section, const QString& identifier);
    void restorePrevious(InputLineEdit* edit, const QString& section, const QString& identifier);
    void warnRange(InputLineEdit* edit);

    QGroupBox* m_groupBox = nullptr;
    QVBoxLayout* m_verticalLayoutMain = nullptr;
    QHBoxLayout* m_horizontalLayoutFlow = nullptr;
    QFrame* m_frameParamCard = nullptr;
    QFrame* m_frameStatusCard = nullptr;
    QFrame* m_frameAngleCard = nullptr;
    QVBoxLayout* m_verticalLayoutParamCard = nullptr;
    QVBoxLayout* m_verticalLayoutStatusCard = nullptr;
    QVBoxLayout* m_verticalLayoutAngleCard = nullptr;
    QVBoxLayout* m_verticalLayoutGauge = nullptr;
    QGridLayout* m_gridLayout = nullptr;
    QLabel* m_phaseCurrent = nullptr;
    InputLineEdit* m_lineEditPhaseCurrent = nullptr;
    QLabel* m_labelPhaseCurrentUnit = nullptr;
    QPushButton* m_pushButtonStartPhase = nullptr;
    QPushButton* m_pushButtonStopPhase = nullptr;
    QLabel* m_labelPhaseState = nullptr;
    QLineEdit* m_lineEditPhaseState = nullptr;
    QLabel* m_labelPhaseIdentifyResultTitle = nullptr;
    QLabel* m_labelPhaseDegreeOffset = nullptr;
    QLineEdit* m_lineEditPhaseDegreeOffset = nullptr;
    QLabel* m_labePhaseDegreeOffsetUnit = nullptr;
    QLabel* m_labelPhasePosOffset = nullptr;
    InputLineEdit* m_lineEditPhasePosOffset = nullptr;
    QLabel* m_labelPhasePosOffsetUnit = nullptr;
    QLabel* m_labelWarningInfo = nullptr;
    DashboardWidget* m_dashboard = nullptr;
    PhaseIdentifyFlowConnectorWidget* m_connectorParamStatus = nullptr;
    PhaseIdentifyFlowConnectorWidget* m_connectorStatusResult = nullptr;
};

} // namespace ZELStudio
