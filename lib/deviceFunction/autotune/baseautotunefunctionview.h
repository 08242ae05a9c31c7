#pragma once

// The base of the auto-tune windows of both generations (drive function
// 60022; function version "0" first generation, any other the second).
// It gives a window what does not depend on the generation:
//  - initPageWidget: the step pages for the version, with one step
//    indicator per page, all as wide as the widest title; the window then
//    adds the pages to its stacked widget and the indicators to its header;
//  - enableAutoTune: switches the drive's tuning on or off (a register of
//    "StartAutoTune" on Modbus drives, the "StartAutoTune" or
//    "StopAutoTune" command on text-command drives);
//  - readDataAsyn: queues a parameter read whose reply reaches handleData
//    with the caller's code in the function base's request-code table;
//  - a single-shot poll timer (startAutoTuneTimer, onAutoTuneTimeOut);
//  - uploadAutoTuneParameter: reads the tuned-parameter lists on a worker
//    behind the progress dialog while the GUI stays responsive.
//
// Contract with the pages (made by the window for every page): view
// stopedCollect -> page stopedCollect; page startAutoTune / stopAutoTune ->
// window slots; view startedAutoTune, stopedAutoTune,
// updateAutoTuneStateSignal -> page startedAutoTune, stopedAutoTune,
// updateAutoTuneStateSlot; second generation also view
// updateAutoTuneParameterSignal -> page updateAutoTuneParameterSlot.
//
// Request ids stay 64-bit throughout: a narrowed id would miss the table.

#include "devicefunctionbaseview.h"
#include "groupunpackbase.h"

#include <QFuture>
#include <QList>
#include <QSet>
#include <QString>

#include <atomic>
#include <memory>

class QLayout;
class QPushButton;
class QStackedWidget;
class QTimer;

namespace ZELStudio {

class AutoTuneParameterUploadJob;
class CustomDataDesc;
class BaseAutoTuneStepPageView;
class StepInfoWidget;

class BaseAutoTuneFunctionView : public DeviceFunctionBaseView, public ZELDebugger::GroupUnpackBase
{
    Q_OBJECT
public:
    BaseAutoTuneFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw,
                             QWidget* parent = nullptr);
    ~BaseAutoTuneFunctionView() override;

    // Replies to readDataAsyn; dropped unless the window overrides it.
    void handleData(TarselMonitor::DeviceBase::ErrorType error, qint64 id,
                    const TarselMonitor::DeviceBase::CommandBaseFrame& reply) override;

    // True when the drive accepted the write or command; false, with
    // nothing sent, when the description gives no address or command.
    bool enableAutoTune(bool enable);

    // Queues a read of one parameter (hexadecimal register address or
    // command word, size in bytes) and records (id, code); the request id,
    // or -1 with no code recorded.
    qint64 readDataAsyn(int code, const QString& address, int byteLength, ZELDebugger::CommandPriority priority);
    // Queues a read built from two payload pieces; the request id, or -1.
    qint64 readHoldRegistersAsyn(const QByteArray& first, const QByteArray& second,
                                 ZELDebugger::CommandPriority priority);
    // How long the link may take to answer or fail the last read queued:
    // its time in the queue and its own time-outs once taken.
    int lastReadBudgetMs() const { return m_lastReadBudgetMs; }

    // Stops the poll timer; with start, runs it once after interval ms.
    void startAutoTuneTimer(bool start, int interval);
    // The answer of the page at index; false for an index outside the list.
    bool isCanContinueExec(int index);
    // Builds the pages and indicators for the function version.
    void initPageWidget(const QString& version);

    // Reads the value columns named by identifiers (upper case) of every
    // list whose type starts with one of typeNames, and returns when done.
    // A list that fails stays empty; going offline or the dialog's close
    // button stops before the next list. A call made (from the nested
    // loops) while an upload runs does nothing.
    void uploadAutoTuneParameter(const QSet<QString>& typeNames, const QSet<QString>& identifiers);
    bool isUploadRunning() const { return m_uploadRunning; }

    // The wizard's page stack and buttons (null before hostPages).
    QStackedWidget* pageStack() const { return m_pageStack; }
    QPushButton* previousButton() const { return m_previousButton; }
    QPushButton* nextButton() const { return m_nextButton; }
    QPushButton* useButton() const { return m_useButton; }
    // Shows page index and highlights the steps up to it; an index outside
    // the pages changes nothing.
    void jumpPageView(int index);
    // Previous only past the first page; Next on every page but the last,
    // Download (use) on the last only.
    void updateBtnShow();
    // The name goes to every page too.
    void setDeviceName(const QString& name) override;

    const QList<BaseAutoTuneStepPageView*>& pageViews() const { return m_listPageView; }
    const QList<StepInfoWidget*>& stepInfoWidgets() const { return m_listStepInfoWidget; }
    QTimer* autoTuneTimer() const { return m_pAutoTuneTimer; }
    bool isAutoTuneStopped() const { return m_bStopAutoTune.load(); }

signals:
    void stopedCollect();
    void startedCollect();
    void startedAutoTune();
    void stopedAutoTune();
    void updateAutoTuneStateSignal();
    void updateAutoTuneParameterSignal(const QString& mode);
    void completeAutoTuneSignal(const QString& errorMessage);

protected slots:
    virtual void onAutoTuneTimeOut() {}
    // A page asks to start or stop a run; the windows of each generation
    // answer.
    virtual void startAutoTune() {}
    virtual void stopAutoTune() {}

protected:
    // Builds the pages of the version into the wizard form: each page gets
    // the window's device name and description (one cache for all), loads
    // it, joins the stack and is wired to the run signals; the indicators
    // join the step bar; page 0 is shown. Previous and Next are connected
    // here; Next moves on only when askPage is false or the page allows it.
    void hostPages(const QString& version, QStackedWidget* stack, QLayout* stepBar, QPushButton* previous,
                   QPushButton* next, QPushButton* use, bool askPage);
    // A run's end on the drive: the stop flag, no further poll, the stop
    // command. False when the drive refused the command.
    bool haltAutoTune();
    // The wizards' loadData: the state of the link as it is now.
    void followLinkState();
    // "Previous step", "Next step" and "Download" on the wizard buttons.
    void setWizardButtonTexts();
    // For the wizards' destructors: a run still going on the drive is
    // stopped (its window is going), queued reads are withdrawn and the
    // pending ones waited for.
    void closeWizard();

    // Writes value to the start/stop item: "%1 %2\r\n" on serial-command
    // drives, otherwise one register at the item's hexadecimal address.
    // False with nothing sent when the item has no address or a register
    // address that is no 16-bit hexadecimal number (logged under name).
    bool writeStartItem(const CustomDataDesc& item, const QString& name, int value);
    // One step indicator per page of the page list, titled by the page,
    // the first without its icon, all as wide as the widest.
    void buildStepIndicators();
    // The worker body of the upload; runs on a pool thread.
    void startUploadAutoTuneParameterThread(std::shared_ptr<AutoTuneParameterUploadJob> job);
    // Refused while an upload runs: the worker and the waiting caller
    // still use the window.
    void closeEvent(QCloseEvent* event) override;

    QList<BaseAutoTuneStepPageView*> m_listPageView;
    QList<StepInfoWidget*> m_listStepInfoWidget;
    // True while no run is active or a stop was asked for; polled by the
    // windows' workers and timer slots.
    std::atomic<bool> m_bStopAutoTune{true};
    QTimer* m_pAutoTuneTimer = nullptr;
    int m_lastReadBudgetMs = kQueuedBudgetMs + kTakenBudgetMs;

private:
    QStackedWidget* m_pageStack = nullptr;
    QPushButton* m_previousButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QPushButton* m_useButton = nullptr;
    QFuture<void> m_uploadFuture;
    bool m_uploadRunning = false;
};

} // namespace ZELStudio
