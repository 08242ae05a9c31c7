#pragma once

// The worker of a parameter-table page: one thread on which the page's
// long operations run one after another, in the order they were posted.
// The GUI thread never waits for an operation; the page learns through
// idle() that the last posted one has returned. Operations must not wait
// for the GUI thread either (they report through queued signals), so the
// destructor can wait for the running one.

#include <QObject>
#include <QPointer>

#include <atomic>
#include <functional>

class QThread;

namespace ZELStudio {

class ParameterWorkQueue : public QObject
{
    Q_OBJECT
public:
    explicit ParameterWorkQueue(const QString& threadName, QObject* parent = nullptr);
    // Drops the operations not yet started and waits for the running one.
    ~ParameterWorkQueue() override;

    // Runs the operation on the worker after every one posted before it.
    void post(std::function<void()> operation);
    // Operations posted and not yet returned.
    int pending() const { return m_pending.load(); }

signals:
    // Emitted on the owner's thread when an operation returns.
    void operationReturned();
    // The last posted operation has returned.
    void idle();

private:
    void returned();

    QString m_threadName;
    QThread* m_thread = nullptr;
    QObject* m_context = nullptr; // lives on m_thread; operations are posted to it
    std::atomic<int> m_pending{0};
};

// The progress dialog of a page's operations: modal over the page's window
// but without a nested event loop, so the page's queued reports and the
// rest of the program keep running; closed by the operation's end, by 100
// or by its close button, which asks the operation to stop.
class CustomProgressDialog;

class OperationProgress : public QObject
{
    Q_OBJECT
public:
    explicit OperationProgress(QWidget* owner);

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    bool breakRequested() const { return m_break.load(); }
    CustomProgressDialog* dialog() const;

public slots:
    // visible: clears the stop request and opens the dialog unless it is
    // open or disabled; not visible: closes it.
    void show(bool visible, const QString& tips = QString());
    void setValue(const QString& percentage);
    void requestBreak() { m_break = true; }
    // A new operation that opens no dialog starts without an old request.
    void clearBreak() { m_break = false; }

private:
    QWidget* m_owner;
    // Null once the dialog is gone or closed by the operation's end.
    QPointer<CustomProgressDialog> m_dialog;
    bool m_enabled = true;
    std::atomic<bool> m_break{false};
};

} // namespace ZELStudio
