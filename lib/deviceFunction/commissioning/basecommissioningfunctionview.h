#pragma once

// What the three commissioning wizards (load estimation, homing, motor
// settings) share beyond the auto-tune window base they derive from: the
// wizard form (step bar, page stack, Previous/Next), the page stack with
// its navigation, the write of the function's start/stop item, and the
// bookkeeping of a run's state poll.
//
// State polling: one read of the state item is in flight at a time. A tick
// that finds the last read unanswered is skipped. The link answers or fails
// every read within its own time-outs (time in the queue, then the
// transaction's); only a read left unanswered beyond them is forgotten, so
// a slow device never gets a second read while the first may still come
// back, and one lost reply does not stop the poll for good. Every run has a generation; a reply to a read queued by
// an earlier run (or after the run ended) is only logged.

#include "baseautotunefunctionview.h"

#include <QElapsedTimer>
#include <QHash>

class QFrame;
class QHBoxLayout;
class QPushButton;
class QStackedWidget;

namespace ZELStudio {

class CustomDataDesc;

class BaseCommissioningFunctionView : public BaseAutoTuneFunctionView
{
    Q_OBJECT
public:
    static constexpr int kPollIntervalMs = 200;

    BaseCommissioningFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw,
                                  QWidget* parent = nullptr);
    ~BaseCommissioningFunctionView() override;

    // Creates the pages of the function and one step indicator per page.
    void initPageWidget();
    // Builds the page stack and connects every page; the constructor of
    // the concrete window calls it once.
    void addStackWidget();
    // Shows page index and colours the steps up to it; an index outside
    // the stack changes nothing.
    void jumpPageView(int index);
    void updateBtnShow();

    void setDeviceName(const QString& name) override;
    bool upload() override { return true; }
    void initLanguageText() override;

    QStackedWidget* stackedWidget() const { return m_stackedWidget; }
    QPushButton* previousButton() const { return m_pushBtnPrevious; }
    QPushButton* nextButton() const { return m_pushBtnNext; }
    QFrame* stepBar() const { return m_frameBtn; }
    QFrame* buttonBar() const { return m_frameBtn_2; }
    quint64 runGeneration() const { return m_runGeneration; }
    qint64 outstandingPoll() const { return m_pollId; }

    // The reply entry of the run's reads: the request's tag is looked up,
    // a state reply of an earlier run is only logged, and the value is
    // read from the Modbus or text-command reply and handed to
    // updateMonitorData; a read that failed goes to runReadFailed.
    void handleData(TarselMonitor::DeviceBase::ErrorType error, qint64 requestId,
                    const TarselMonitor::DeviceBase::CommandBaseFrame& reply) override;
    virtual void updateMonitorData(int functionCode, const QString& value) { Q_UNUSED(functionCode) Q_UNUSED(value) }

protected:
    virtual QList<BaseAutoTuneStepPageView*> createPages() = 0;
    virtual void connectPage(BaseAutoTuneStepPageView* page) = 0;

    // The item (section, identifier) the window reads under a request tag;
    // false for tags it does not read.
    virtual bool readItem(int functionCode, QString& section, QString& identifier) const
    {
        Q_UNUSED(functionCode) Q_UNUSED(section) Q_UNUSED(identifier)
        return false;
    }
    // The tag of the run's state poll; its replies are matched against the
    // pending poll.
    virtual int stateTag() const { return -1; }
    // Whether a reply under the tag still counts: by default only a state
    // reply is matched (against the pending poll); a window with more
    // polled reads matches them too.
    virtual bool isCurrentReply(int functionCode, qint64 requestId)
    {
        return functionCode != stateTag() || takePollReply(requestId);
    }
    // The start of the window's log lines ("负载估测", "回零").
    virtual QString logSubject() const { return QString(); }
    // A drive text for one log line: every "\r\n" as "###".
    static QString withoutLineBreaks(QString text);
    // A read under the tag failed (error code, empty or malformed reply);
    // it has been logged.
    virtual void runReadFailed(int functionCode) { Q_UNUSED(functionCode) }

    // Opens a new run generation (start and every end of a run).
    void nextRunGeneration() { ++m_runGeneration; forgetPoll(); }
    enum class PollResult { Queued, Skipped, Refused };
    // One tick of the state poll: queues a read of the item under code,
    // unless the last read is still pending and not yet expired.
    PollResult pollState(int code, const CustomDataDesc& item);
    // Whether the reply id belongs to the current run's pending read; the
    // pending read is cleared either way when it is that id.
    bool takePollReply(qint64 id);
    void forgetPoll();
    // Withdraws this window's queued requests and the pending read.
    void withdrawRequests();

    // What a reply to an asynchronous read of one item carries: the text
    // line of a serial-command drive (detail: the channel's error text when
    // it cannot be split), or the holding registers of a register drive
    // with the item's decimals applied (raw 1234 with 2 decimals: "12.34").
    enum class ReplyValue { Decoded, Empty, Malformed, NotARead };
    ReplyValue decodeItemReply(const TarselMonitor::DeviceBase::CommandBaseFrame& reply, const QString& section,
                               const QString& identifier, QString& value, QString& detail) const;
    // The item's data type as conversions take it: its base type if any.
    QString itemDataType(const QString& section, const QString& identifier) const;

private slots:
    void onPushButtonPreviousClicked();
    void onPushButtonNextClicked();

private:
    void buildForm();

    QFrame* m_frameBtn = nullptr;
    QHBoxLayout* m_horizontalLayout_3 = nullptr;
    QStackedWidget* m_stackedWidget = nullptr;
    QFrame* m_frameBtn_2 = nullptr;
    QPushButton* m_pushBtnPrevious = nullptr;
    QPushButton* m_pushBtnNext = nullptr;

    quint64 m_runGeneration = 0;
    qint64 m_pollId = -1;
    quint64 m_pollGeneration = 0;
    QElapsedTimer m_pollSent;
    int m_pollExpiryMs = 0;
};

} // namespace ZELStudio
