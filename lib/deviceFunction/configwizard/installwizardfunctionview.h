#pragma once

// The configuration wizard of a servo drive (drive function 60017): a step
// list beside a page stack. The entry point the project tree calls builds
// the window on the project device's own description (the catalogue's
// wizard entry only for a device the project does not hold); the
// description's "InstallWizardParameterSection" names the steps in order,
// and the page list of the drive's family builds their pages. Coming online
// uploads the pages in step order; going offline disables their transfers.

#include "devicefunctionbase.h"
#include "statemachine.h"
#include "wizardpagelists.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class QFrame;
class QHBoxLayout;
class QListWidget;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace ZELStudio {

class Connector;
class HardwareConfiguration;

class BaseInstallWizardFunctionView : public QWidget, public DeviceFunctionBase
{
    Q_OBJECT
public:
    static constexpr int kInstallWizardFunctionId = 60017;

    BaseInstallWizardFunctionView(std::shared_ptr<HardwareConfiguration> configuration, QWidget* parent = nullptr);
    ~BaseInstallWizardFunctionView() override;

    virtual void loadData() = 0;
    virtual void onlineState() {}
    virtual void offlineState() {}

    // The window of a 60017 connector, loaded; null for any other connector
    // or when the catalogue has no wizard of the slot's version.
    static BaseInstallWizardFunctionView* getInstallWizardFunctionView(const QString& deviceName,
                                                                       std::shared_ptr<HardwareConfiguration> device,
                                                                       std::shared_ptr<Connector> connector,
                                                                       QWidget* parent = nullptr);

    QList<QString> getWizardPageOption() const;

private slots:
    void machineEventChangedSlot(ZELDebugger::StateMachine::MachineState state);
};

struct Ui_InstallWizardFunctionView {
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* frameMain = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QListWidget* listWidget = nullptr;
    QTabWidget* tabWidget = nullptr;
    QFrame* frameBtn = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* pushButtonSave = nullptr;
    QPushButton* pushButtonWrite = nullptr;
    void setupUi(QWidget* form);
};

class InstallWizardFunctionView : public BaseInstallWizardFunctionView
{
    Q_OBJECT
public:
    InstallWizardFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> configuration,
                              QWidget* parent = nullptr);
    ~InstallWizardFunctionView() override;

    void loadData() override;
    void onlineState() override;
    void offlineState() override;
    void setDeviceName(const QString& name) override;

    int calcListWidgetMinWidth();
    const QList<std::shared_ptr<WizardPageView>>& pages() const { return m_pages; }
    const Ui_InstallWizardFunctionView* form() const { return ui; }

private slots:
    void clickItem(QString name);
    void clickUseSlots(QString name);

private:
    void initView();
    // The list row of a page key (letter case ignored), or -1.
    int rowOfKey(const QString& name) const;
    // Shows the page of the first list row from this one on that is not hidden.
    void clickFirstShownFrom(int first);

    Ui_InstallWizardFunctionView* ui = nullptr;
    QList<std::shared_ptr<WizardPageView>> m_pages;
    // Set while the online upload chain runs: a state change delivered
    // from inside one of its transfers must not start a second chain.
    bool m_uploading = false;
    // Counts offline transitions, so a chain interrupted by one stops.
    int m_offlineCount = 0;
};

class InstallWizardFunctionFactory
{
public:
    static InstallWizardFunctionView* createInstallWizardFunctionView(const QString& deviceName,
                                                                      const QString& deviceType,
                                                                      const QString& deviceId, const QString& version,
                                                                      QWidget* parent = nullptr);
};

} // namespace ZELStudio
