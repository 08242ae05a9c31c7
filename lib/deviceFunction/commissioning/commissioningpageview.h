#pragma once

// What the step pages of the load estimation and homing wizards share: the
// numeric inputs of one settings section and the choice of a combo, written
// to the drive only for the user's own edits; the section's upload; the
// Start and Stop buttons with the online and offline states; the progress
// bar's colour and the state label.
//
// Refilling the inputs from the cache never writes. A cached value the
// inputs cannot show (outside an input's range, or an item the combo does
// not offer) is remembered, and the Start click reports it instead of
// starting the drive's procedure with settings other than those shown.

#include "baseautotunesteppageview.h"

#include <QStringList>

#include <utility>
#include <vector>

class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;

namespace ZELStudio {

class CommissioningPageView : public BaseAutoTuneStepPageView
{
    Q_OBJECT
public:
    CommissioningPageView(const QString& settingsSection, QWidget* parent = nullptr);

    void onlineState() override;
    void offlineState() override;
    // Reads the settings section from the drive, then loadData().
    bool uploadParameters();

    QPushButton* startButton() const { return m_startButton; }
    QPushButton* stopButton() const { return m_stopButton; }
    QProgressBar* progressBar() const { return m_progressBar; }
    QLabel* stateLabel() const { return m_stateValue; }
    // Identifiers whose cached value the inputs could not show at the
    // last loadData().
    QStringList loadMismatches() const { return m_loadMismatches; }

public slots:
    void stopedAutoTune() override;

protected:
    struct InputRow {
        QDoubleSpinBox* box = nullptr;
        QLabel* label = nullptr;
        QLabel* unit = nullptr;
        QLabel* range = nullptr;
        QString identifier;
        bool redraws = false;
    };

    // One row of the settings grid: "label<name>", "doubleSpinBox<name>",
    // "label<name>Unit" and "label<name>Range" in columns 0 to 3.
    static InputRow makeInputRow(QWidget* parent, QGridLayout* grid, int gridRow, const QString& name,
                                 const QString& identifier, bool tallLabel);
    // The widgets the run and the link switch on and off.
    void setRunWidgets(QPushButton* start, QPushButton* stop, QProgressBar* progress, QLabel* stateValue,
                       QFrame* settings);

    // The box's value into the cache; written to the drive only fromUser.
    // A refused write is shown. The result of modifyDoubleSpinBoxValue.
    int applyInput(const InputRow& row, bool fromUser);
    // The input from the cache with its range label, then applyInput
    // without a write.
    int fillInput(const InputRow& row);
    // The combo's item as the cached value. Not from the user: the cache
    // only. From the user: written to the drive (offline only the cache,
    // unless writesOffline); a refused write brings back the old value and
    // item and is shown. True when the cache holds the chosen value anew.
    bool applyChoice(QComboBox* combo, const QString& identifier, bool fromUser, bool writesOffline);
    void clearMismatches() { m_loadMismatches.clear(); }

    // The Start click: the settings are read again and the procedure is
    // asked to start only when the page shows what the drive holds.
    void requestStart();
    void requestStop();

    void setChunkColour(const QString& key);
    // Shows the cached state with its option text; its number.
    int showState(const QString& section, const QString& identifier);
    void setStateOptions(std::vector<std::pair<int, QString>> options) { m_stateOptions = std::move(options); }

    const QString m_settings;

private:
    QPushButton* m_startButton = nullptr;
    QPushButton* m_stopButton = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QLabel* m_stateValue = nullptr;
    QFrame* m_settingsFrame = nullptr;
    std::vector<std::pair<int, QString>> m_stateOptions;
    QStringList m_loadMismatches;
};

} // namespace ZELStudio
