#pragma once

// The one step page of the homing wizard: the drive's homing type and its
// four settings (written to the drive as soon as the user edits them), an
// animation and a help text of the chosen type, Start and Stop, and the
// procedure's state and, on serial-command drives, its progress.
//
// Writes happen only for edits the user makes. Refilling the inputs from
// the cache never writes; a cached value the inputs cannot show (outside
// an input's range, or a type the combo does not offer) is reported at the
// Start click and homing is not started. The animation file is named after
// the cached type only when that reads as a whole number, so no text of a
// drive ever becomes part of a path.

#include "baseautotunesteppageview.h"

#include <QStringList>

#include <array>
#include <utility>
#include <vector>

class QComboBox;
class QDialog;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QMovie;
class QProgressBar;
class QPushButton;
class QTextBrowser;

namespace ZELStudio {

class HomePageView : public BaseAutoTuneStepPageView
{
    Q_OBJECT
public:
    enum Input { Acceleration, Speed1, Speed2, Offset, InputCount };

    explicit HomePageView(QWidget* parent = nullptr);
    ~HomePageView() override;

    void loadData() override;
    void onlineState() override;
    void offlineState() override;
    // Reads the settings section from the drive, then loadData().
    bool uploadParameters();

    QDoubleSpinBox* input(Input which) const { return m_inputs[which].box; }
    QLabel* rangeLabel(Input which) const { return m_inputs[which].range; }
    QComboBox* typeCombo() const { return m_comboType; }
    QPushButton* startButton() const { return m_startButton; }
    QPushButton* stopButton() const { return m_stopButton; }
    QPushButton* detailsButton() const { return m_detailsButton; }
    QProgressBar* progressBar() const { return m_progressBar; }
    QLabel* stateLabel() const { return m_stateValue; }
    QFrame* settingsFrame() const { return m_settingsFrame; }
    QMovie* movie() const { return m_movie; }
    QLabel* movieLabel() const { return m_movieLabel; }
    QDialog* detailsDialog() const { return m_detailsDialog; }
    QTextBrowser* detailsBrowser() const { return m_detailsBrowser; }
    // Identifiers whose cached value the inputs could not show at the
    // last loadData().
    QStringList loadMismatches() const { return m_loadMismatches; }

    // The animation file of a homing type; empty when the type is no whole
    // number or no such file is installed.
    static QString movieFile(const QString& type);

public slots:
    void startedAutoTune() override;
    void stopedAutoTune() override;
    void updateAutoTuneStateSlot() override;

private slots:
    void on_comboBoxHomeMode_activated(int index);
    void on_pushButtonStartHome_clicked();
    void on_pushButtonStopHome_clicked();
    void on_pushButtonDetails_clicked();

private:
    struct InputRow {
        QDoubleSpinBox* box = nullptr;
        QLabel* label = nullptr;
        QLabel* unit = nullptr;
        QLabel* range = nullptr;
        QString identifier;
    };

    void buildForm();
    void initLanguageText();
    void initShowMoreDialog();
    // fromUser: the user's own edit, written to the drive; otherwise only
    // the cache follows the input.
    void applyInput(Input which, bool fromUser);
    void applyType(bool fromUser);
    void fillInput(Input which);
    void updateGraphics();
    void updateShowmoreDialog(const QString& type);
    void updateHomeState(int state);
    void loadAutoTuneStateData();
    void setChunkColour(const QString& key);

    std::array<InputRow, InputCount> m_inputs;
    QComboBox* m_comboType = nullptr;
    QLabel* m_labelType = nullptr;
    QPushButton* m_detailsButton = nullptr;
    QFrame* m_settingsFrame = nullptr;
    QPushButton* m_startButton = nullptr;
    QPushButton* m_stopButton = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QLabel* m_stateLabel = nullptr;
    QLabel* m_stateValue = nullptr;
    QLabel* m_movieLabel = nullptr;
    QMovie* m_movie = nullptr;
    QDialog* m_detailsDialog = nullptr;
    QTextBrowser* m_detailsBrowser = nullptr;
    std::vector<std::pair<int, QString>> m_stateOptions;
    QStringList m_loadMismatches;
};

} // namespace ZELStudio
