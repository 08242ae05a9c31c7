#pragma once

// The "Basic parameter settings" page of the PLC's EtherCAT master: the
// distributed-clock cycle time (a multiple of 250 µs), the shift of the
// synchronisation point in percent of the cycle with the derived shift
// time, and "Auto restart slave" (bit 0 of OptionSet). Its download fills
// in TaskId, the number of the PLC task that the bus cycle page chose,
// and writes the master's section into the controller.
//
// Loading fills the boxes with their value-changed slots blocked: setting
// the range first would move the cycle box from 0 to the range's minimum
// and store that, emitting change signals (and making every slave
// recompute its cycle) on every opening.

#include "axisconfigpage.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QSpinBox;

namespace ZELStudio {

class EtherCatMasterStationConfigViewer : public AxisConfigPage
{
    Q_OBJECT
public:
    explicit EtherCatMasterStationConfigViewer(const QString& key, QWidget* parent = nullptr);
    ~EtherCatMasterStationConfigViewer() override;

    bool loadData() override;
    bool saveData() override;
    void initText() override;
    bool download() override;
    bool upload() override { return true; }

    QSpinBox* cycleTimeBox() const;
    QSpinBox* synOffsetBox() const;
    QCheckBox* autoRestartBox() const;
    QLabel* cycleTimeLabel() const;
    QLabel* synOffsetLabel() const;

    // The shift time in µs: ratio % of the cycle, truncated toward zero.
    static int shiftTime(int cycleTime, int ratio);

private slots:
    void on_checkBoxAutoRestartSlave_clicked(bool checked);
    void on_spinBoxCycleTime_valueChanged(const QString& text);
    void on_spinBoxSynOffset_valueChanged(const QString& text);
    void on_spinBoxCycleTime_editingFinished();

private:
    struct Form;
    void storeShiftTime();
    int optionSetWithAutoRestart(bool on) const;

    Form* m_form;
};

} // namespace ZELStudio
