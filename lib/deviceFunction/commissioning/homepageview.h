#pragma once

// The one step page of the homing wizard: the drive's homing type and its
// four settings (written to the drive as soon as the user edits them), an
// animation and a help text of the chosen type, Start and Stop, and the
// procedure's state and, on serial-command drives, its progress.
//
// Writes happen only for edits the user makes; a cached value the inputs
// cannot show stops the Start click (see CommissioningPageView). Offline a
// type change reaches only the cache, the animation and the help. The
// animation file is named after
// the cached type only when that reads as a whole number, so no text of a
// drive ever becomes part of a path.

#include "commissioningpageview.h"

#include <array>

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

class HomePageView : public CommissioningPageView
{
    Q_OBJECT
public:
    enum Input { Acceleration, Speed1, Speed2, Offset, InputCount };

    explicit HomePageView(QWidget* parent = nullptr);
    ~HomePageView() override;

    void loadData() override;

    QDoubleSpinBox* input(Input which) const { return m_inputs[which].box; }
    QLabel* rangeLabel(Input which) const { return m_inputs[which].range; }
    QComboBox* typeCombo() const { return m_comboType; }
    QPushButton* detailsButton() const { return m_detailsButton; }
    QFrame* settingsFrame() const { return m_settingsFrame; }
    QMovie* movie() const { return m_movie; }
    QLabel* movieLabel() const { return m_movieLabel; }
    QDialog* detailsDialog() const { return m_detailsDialog; }
    QTextBrowser* detailsBrowser() const { return m_detailsBrowser; }
    // The animation file of a homing type; empty when the type is no whole
    // number or no such file is installed.
    static QString movieFile(const QString& type);

public slots:
    void startedAutoTune() override;
    void updateAutoTuneStateSlot() override;

private slots:
    void on_comboBoxHomeMode_activated(int index);
    void on_pushButtonStartHome_clicked();
    void on_pushButtonStopHome_clicked();
    void on_pushButtonDetails_clicked();

private:
    void buildForm();
    void initLanguageText();
    void initShowMoreDialog();
    void updateGraphics();
    void updateShowmoreDialog(const QString& type);
    void updateHomeState(int state);
    void loadAutoTuneStateData();

    std::array<InputRow, InputCount> m_inputs;
    QComboBox* m_comboType = nullptr;
    QLabel* m_labelType = nullptr;
    QPushButton* m_detailsButton = nullptr;
    QFrame* m_settingsFrame = nullptr;
    QLabel* m_stateLabel = nullptr;
    QLabel* m_movieLabel = nullptr;
    QMovie* m_movie = nullptr;
    QDialog* m_detailsDialog = nullptr;
    QTextBrowser* m_detailsBrowser = nullptr;
};

} // namespace ZELStudio
