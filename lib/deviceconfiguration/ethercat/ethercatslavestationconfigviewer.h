#pragma once

// The "Basic parameter settings" page of an EtherCAT slave: station
// address, expert switch, synchronisation mode with its DC activation word,
// SYNC0/SYNC1 enables, cycles (a factor of the master's DC cycle or typed)
// and shifts, and the alias. Every value lives in the slave's section
// "SlaveStationConfigParameter"; the page writes each change there at once.
// Times are microseconds.

#include "basedeviceviewer.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace ZELStudio {

class EtherCatSlaveStationConfigViewer : public BaseDeviceViewer
{
    Q_OBJECT
public:
    explicit EtherCatSlaveStationConfigViewer(const QString& key, QWidget* parent = nullptr);

    bool loadData() override;
    bool saveData() override { return true; }
    void initText() override;
    bool download() override;
    bool upload() override { return true; }
    void calByteOffset() override;
    void synUpdateECSlaveCycleTime() override;

    // One SYNC event's widgets (0: SYNC0, 1: SYNC1).
    struct SyncWidgets {
        QGroupBox* group = nullptr;
        QCheckBox* enable = nullptr;
        QRadioButton* cycle = nullptr;
        QComboBox* factor = nullptr;
        QRadioButton* userDefine = nullptr;
        QSpinBox* cycleTime = nullptr;
        QLabel* cycleUnit = nullptr;
        QSpinBox* shift = nullptr;
        QLabel* shiftUnit = nullptr;
    };
    const SyncWidgets& syncWidgets(int which) const { return m_sync[which ? 1 : 0]; }
    QSpinBox* spinBoxConfAddress() const { return m_confAddress; }
    QCheckBox* checkBoxEnableExpert() const { return m_expert; }
    QComboBox* comboBoxSyncMode() const { return m_syncMode; }
    QCheckBox* checkBoxEnableDCSync() const { return m_dcSync; }
    QSpinBox* spinBoxSynOffset() const { return m_dcCycle; }
    QSpinBox* spinBoxAliasAddress() const { return m_alias; }
    QCheckBox* checkBoxEnableAlias() const { return m_aliasEnable; }
    QGroupBox* groupBoxSlaveAlias() const { return m_aliasGroup; }

public slots:
    void on_spinBoxConfAddress_valueChanged(const QString& text);
    void on_checkBoxEnableExpert_clicked(bool checked);
    void on_checkBoxEnableDCSync_clicked(bool checked);
    void on_checkBoxSync0Enable_clicked(bool checked) { syncEnableClicked(0, checked); }
    void on_checkBoxSync1Enable_clicked(bool checked) { syncEnableClicked(1, checked); }
    void on_spinBoxSync0Cycle_valueChanged(const QString& text) { storeText(QStringLiteral("Sync0CycleTime"), text); }
    void on_spinBoxSync1Cycle_valueChanged(const QString& text) { storeText(QStringLiteral("Sync1CycleTime"), text); }
    void on_spinBoxSync0Ofsset_valueChanged(const QString& text) { storeText(QStringLiteral("Sync0ShiftTime"), text); }
    void on_spinBoxSync1Ofsset_valueChanged(const QString& text) { storeText(QStringLiteral("Sync1ShiftTime"), text); }
    void on_spinBoxAliasAddress_valueChanged(const QString& text) { storeText(QStringLiteral("AliasAddress"), text); }
    void on_checkBoxEnableAlias_clicked(bool checked);
    void on_spinBoxSynOffset_valueChanged(const QString&) {}
    void on_comboBoxSyncMode_activated(int index);
    void on_radioButtonSync0Cycle_clicked() { cycleModeClicked(0, QStringLiteral("0")); }
    void on_radioButtonSync0UserDefine_clicked() { cycleModeClicked(0, QStringLiteral("1")); }
    void on_radioButtonSync1Cycle_clicked() { cycleModeClicked(1, QStringLiteral("0")); }
    void on_radioButtonSync1UserDefine_clicked() { cycleModeClicked(1, QStringLiteral("1")); }
    void on_comboBoxSync0Cycle_activated(int index) { factorActivated(0, index); }
    void on_comboBoxSync1Cycle_activated(int index) { factorActivated(1, index); }

private:
    QString value(const QString& identifier) const;
    void store(const QString& identifier, const QString& text);
    // Writes a changed value and emits the modified signal; an unchanged one does nothing.
    void storeText(const QString& identifier, const QString& text);
    bool storeFlag(const QString& identifier, bool on);
    void applyMode(const QString& modeValue, const QString& modeName);
    void groupBoxEnableState();
    void updateSynCycle(int which);
    void syncEnableClicked(int which, bool checked);
    void cycleModeClicked(int which, const QString& clickedMode);
    void factorActivated(int which, int index);
    void loadSync(int which);
    void setSpinValue(QSpinBox* box, const QString& rangeType, const QString& text);
    static QString syncKey(int which, const char* pattern);

    QSpinBox* m_confAddress = nullptr;
    QCheckBox* m_expert = nullptr;
    QComboBox* m_syncMode = nullptr;
    QCheckBox* m_dcSync = nullptr;
    QSpinBox* m_dcCycle = nullptr;
    QSpinBox* m_alias = nullptr;
    QCheckBox* m_aliasEnable = nullptr;
    QGroupBox* m_aliasGroup = nullptr;
    QGroupBox* m_addressGroup = nullptr;
    QGroupBox* m_extraGroup = nullptr;
    QGroupBox* m_dcGroup = nullptr;
    QLabel* m_addressLabel = nullptr;
    QLabel* m_modeLabel = nullptr;
    QLabel* m_aliasLabel = nullptr;
    SyncWidgets m_sync[2];
};

} // namespace ZELStudio
