#pragma once

// The base of every page of a step-by-step commissioning window: the auto
// tuning pages of both generations and the pages of the load-estimation,
// homing and motor-settings wizards. A page is one step of its window's
// stacked widget, binds its controls to drive parameters (section and
// identifier of the device description) and talks to the drive through the
// function base's parameter channel.
//
// What a page gets here:
//  - a step title for the window's step indicator, an online flag, and the
//    answer whether the window may leave the step forward (yes);
//  - write-back of an edited double spin box, check box or numeric line
//    edit: 1 written, 0 unchanged, -1 refused (control and cache restored);
//  - a range check of typed text, a low-priority asynchronous register
//    read (reply in handleData, which a page overrides when it reads),
//    revolutions between two positions and the switch of an operation mode;
//  - a modal progress dialog fed by showProgressBarSignal and
//    updateProgressBarValueSignal, whose close button sets the break flag
//    that a page's workers poll (isBreakRequested);
//  - a wheel filter that keeps scrolling from changing combo and spin boxes.
//
// Identifier sets hold upper-case identifiers; an empty set only changes
// the cache. The window gives each page its device name and description
// after construction and wires the run signals (see
// BaseAutoTuneFunctionView).

#include "customProgressDialog.h"
#include "devicefunctionbase.h"
#include "groupunpackbase.h"

#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <atomic>
#include <utility>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;

namespace ZELStudio {

class BaseAutoTuneStepPageView : public QWidget, public DeviceFunctionBase, public ZELDebugger::GroupUnpackBase
{
    Q_OBJECT
public:
    explicit BaseAutoTuneStepPageView(QWidget* parent = nullptr);
    ~BaseAutoTuneStepPageView() override;

    QString getStepText() const { return m_strStepText; }
    void setStepText(const QString& text) { m_strStepText = text; }
    bool isPageOnline() const { return m_bOnline; }
    bool isBreakRequested() const { return m_bBreakProcess.load(); }
    CustomProgressDialog* progressDialog() const { return m_pProgressDialog; }

    // Fills the page's controls from the parameter cache.
    virtual void loadData() = 0;
    // Pages that override these call the base's operation.
    virtual void onlineState();
    virtual void offlineState();
    // Whether the window may leave this step forward.
    virtual bool isCanContinueExec();
    // Replies to readHoldRegistersAsyn; dropped unless a page overrides it.
    void handleData(TarselMonitor::DeviceBase::ErrorType error, qint64 id,
                    const TarselMonitor::DeviceBase::CommandBaseFrame& reply) override;

    bool downloadParameter(const QString& section, const QSet<QString>& identifiers, QString& error);
    bool uploadParameter(const QString& section, const QSet<QString>& identifiers, QString& error);

    // Compares the box's value with the cached one at the box's decimals
    // (both rounded half up); writes it when they differ.
    int modifyDoubleSpinBoxValue(QDoubleSpinBox* box, const QString& section, const QString& identifier,
                                 QString& error, const QSet<QString>& identifiers);
    // The checked or unchecked value, compared with the cache without
    // regard to case.
    int modifyCheckBoxValue(QCheckBox* box, const QString& section, const QString& identifier,
                            const QString& checkedValue, const QString& uncheckedValue, QString& error,
                            const QSet<QString>& identifiers);
    // Only an InputLineEdit; 1 written or -1. A text that is no number is
    // never written: the edit shows the cached value again and the error
    // names the edit's range.
    int modifyLineEditValue(QLineEdit* edit, const QString& section, const QString& identifier, QString& error,
                            const QSet<QString>& identifiers);

    // True when the text converts to the data type ("0x" hexadecimal, else
    // decimal; "UINT64" unsigned, any other signed 64-bit) and lies within
    // both bounds; the value is then stored in value. Empty bounds: false.
    static bool valueIsValid(const QString& text, const QString& dataType, const std::pair<QString, QString>& range,
                             QVariant& value);

    // Queues a read at low priority; the request id, or -1.
    qint64 readHoldRegistersAsyn(const QByteArray& first, const QByteArray& second);

    // Motor revolutions between two positions, through the encoder count
    // per revolution or, when the drive reports none, the electronic gear
    // and the encoder resolution; 0 when it cannot be computed or offline.
    double calcRunEncoderLaps(const QString& section, const QString& countIdentifier, const QString& first,
                              const QString& second);
    // Makes the drive's operation-mode parameter equal to mode; writes only
    // when it differs.
    bool switchOPMode(const QString& section, const QString& identifier, int mode, QString& error);

    // Blocks the wheel on the combo and spin boxes that exist now; pages
    // call it at the end of their constructor.
    void installCtrlEventFilter();
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void startCollect();
    void stopCollect();
    void startAutoTune();
    void stopAutoTune();
    void showProgressBarSignal(const QString& tips, bool show);
    // Emitted from a worker, it waits until the bar shows the value; on the
    // GUI thread it is delivered at once.
    void updateProgressBarValueSignal(const QString& text);

public slots:
    virtual void stopedCollect() {}
    virtual void startedCollect() {}
    virtual void startedAutoTune() {}
    virtual void stopedAutoTune() {}
    virtual void updateAutoTuneStateSlot() {}
    virtual void updateAutoTuneParameterSlot(const QString& mode) { Q_UNUSED(mode) }
    void showProgressBarSlot(const QString& tips, bool show);
    void onBreakProcessBar();

private:
    void relayProgress(const QString& text);
    void applyProgress(const QString& text);

    QString m_strStepText;
    bool m_bOnline = false;
    std::atomic<bool> m_bBreakProcess{false};
    QPointer<CustomProgressDialog> m_pProgressDialog;
};

} // namespace ZELStudio
