#pragma once

// The "I/O Mapping" page of the EtherCAT master and of a motion-control
// axis: in which PLC task the bus, and the axes on it, are cycled. The
// choice is stored as BusCycleTask (empty: the parent bus's setting, else
// a task name in upper case). An axis bound to a drive takes the master's
// choice and cannot choose itself.

#include "axisconfigpage.h"

class QComboBox;
class QGroupBox;
class QLabel;

namespace ZELStudio {

class BusCycleOptionViewer : public AxisConfigPage
{
    Q_OBJECT
public:
    explicit BusCycleOptionViewer(const QString& key, QWidget* parent = nullptr);
    ~BusCycleOptionViewer() override;

    bool loadData() override;
    bool saveData() override { return true; }
    void initText() override {}
    bool download() override { return true; }
    bool upload() override { return true; }
    void initBusCycleTaskOption() override;

    QComboBox* comboBox() const;
    QGroupBox* groupBox() const;
    QLabel* label() const;

private slots:
    void on_comboBoxBusCycleTask_activated(int index);

private:
    struct Form;
    Form* m_form;
};

} // namespace ZELStudio
