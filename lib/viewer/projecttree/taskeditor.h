#pragma once

// The page of one task of a PLC: its type, priority, interval, offset,
// interrupt trigger, watchdog, the high-speed inputs it captures and its
// ordered program calls. Every change the user makes goes straight into
// the task the store shares and marks the project changed; there is no
// Apply. Building and showing the page only read the task. The form is
// built when the page is first shown (or asked for its call table), so a
// project with many tasks opens without building their pages. While the
// device is online the settings and the call buttons are locked.

#include "statemachine.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QSpinBox;
class QStandardItemModel;
class QTableView;
class QToolButton;
class QTreeWidgetItem;

namespace ZELStudio {

class Task;
class TaskTableDelegation;
class ZELProjectTreeViewer;

class TaskEditor : public QWidget
{
    Q_OBJECT
public:
    enum DeviceCategory { Vfd = 0, Servo = 1, Plc = 2, MotionControl = 3, OtherDevice = 4 };

    TaskEditor(std::shared_ptr<Task> task, QTreeWidgetItem* item, const QString& deviceName,
               ZELProjectTreeViewer* viewer);

    // Interrupt event name to its number: "I0.0InterruptEvent" …
    // "I0.7InterruptEvent" are 0 … 7, "Counter0CmpEvent" …
    // "Counter7CmpEvent" 8 … 15.
    static const QMap<QString, int>& getSystemVar();

    // Replaceable dialogs (tests install answers). The interval dialog:
    // given the interval, true with the new one. The picker of programs
    // (category 5) and event variables (category 0): true with the choice.
    static std::function<bool(QWidget* parent, const QString& interval, QString& chosen)> chooseInterval;
    static std::function<bool(QWidget* parent, const QStringList& names, int category, QString& chosen)> chooseEntry;
    static std::function<void(QWidget* parent, const QString& title, const QString& text)> showError;

    void setDeviceName(const QString& name) { m_deviceName = name; }
    QStringList getPouNames();
    // The page's single write path: non-empty texts replace the task's
    // fields (" " clears the signal). True when a field changed; nothing
    // is written while the form is being filled.
    bool updateTaskNode(const QString& interval, const QString& priority, const QString& edge,
                        const QString& signal, const QString& offset);
    // The names of the other timed tasks of a 50001 PLC with that
    // priority, joined with ", "; empty when there is no conflict.
    QString checkPriorityRepeat(int priority) const;
    // The trigger signals of the device's other interrupt tasks.
    QStringList getHasSignals() const;
    void SwapTwoRow(int a, int b);
    int deviceCategory() const { return m_category; }

    // Builds the form if the page has not been shown yet.
    QStandardItemModel* callModel();
    QTableView* callTable();
    void setVisible(bool visible) override;

public slots:
    void setPouTable();
    void taskTypeIndexChanged(int index);
    void EdgeTextChanged(const QString& text);
    void modifyInstanceDoc(const QModelIndex& index, const QString& text);
    void changeBtnState();
    void renamePouInstance(const QString& name);
    void checkClicked(QAbstractButton* button);
    void resetInputCaptureOptions();
    void inputCaptureOptionsMutualExclusionSlots();
    void checkLoginState(ZELDebugger::StateMachine::MachineState state);

    void on_pushButton_add_clicked();
    void on_pushButton_del_clicked();
    void on_pushButton_change_clicked();
    void on_pushButton_up_clicked();
    void on_pushButton_down_clicked();
    void on_spinBox_priority_textChanged(const QString& text);
    void on_spinBox_priority_editingFinished();
    void on_comboBox_type_activated(int index);
    void on_toolButton_cycle_clicked();
    void on_toolButton_intrsignal_clicked();
    void on_spinBoxOffset_valueChanged(int value);
    void on_spinBoxWatchTime_editingFinished();
    void on_spinBoxWatchFactor_editingFinished();
    void on_groupBoxWatchDog_clicked();

signals:
    void taskUpdateSignal();
    void homeChangeSignal(QString deviceName);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ensureForm();
    void buildForm();
    void initInputCaptureOptions();
    void showInputCaptureOptions();
    void updateInputCaptureValue();
    void storeInputCapture(qulonglong mask);
    void changedOnLineState(bool online);
    void applyColumnWidths();
    void moveRow(int from, int to, const char* logText);
    QString taskName() const;
    bool isPlc50001() const;

    // form
    QComboBox* m_type = nullptr;
    QSpinBox* m_priority = nullptr;
    QLabel* m_offsetLabel = nullptr;
    QSpinBox* m_offset = nullptr;
    QLabel* m_msLabel = nullptr;
    QFrame* m_captureFrame = nullptr;
    QLabel* m_captureLabel = nullptr;
    QHBoxLayout* m_captureLayout = nullptr;
    QGroupBox* m_group = nullptr;
    QWidget* m_cycleRow = nullptr;
    QWidget* m_triggerRow = nullptr;
    QLineEdit* m_cycle = nullptr;
    QToolButton* m_cycleButton = nullptr;
    QLabel* m_edgeLabel = nullptr;
    QComboBox* m_edge = nullptr;
    QLineEdit* m_signal = nullptr;
    QToolButton* m_signalButton = nullptr;
    QGroupBox* m_watchDog = nullptr;
    QSpinBox* m_watchTime = nullptr;
    QSpinBox* m_watchFactor = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_del = nullptr;
    QPushButton* m_change = nullptr;
    QPushButton* m_up = nullptr;
    QPushButton* m_down = nullptr;
    QTableView* m_table = nullptr;

    QStandardItemModel* m_model = nullptr;
    std::shared_ptr<Task> m_task;
    QTreeWidgetItem* m_item = nullptr;
    QStringList m_pouNames;
    ZELProjectTreeViewer* m_viewer = nullptr;
    int m_taskType = 0;
    QString m_interval;
    QString m_priorityText;
    QString m_edgeText;
    QString m_signalText;
    QString m_offsetText;
    TaskTableDelegation* m_delegate = nullptr;
    QButtonGroup* m_captureGroup = nullptr;
    QString m_deviceName;
    int m_edgeIndex = 0;
    int m_category = OtherDevice;
    int m_machineState = 1;
    // While the form is filled from the task, its slots show and do not
    // write.
    bool m_building = false;
};

} // namespace ZELStudio
