#pragma once

// The base of every step page of the step-based drive functions: one
// screen of a function, a widget that is also a drive function with its
// own parameter access. It carries the step id and text, the life-cycle
// and transfer hooks with neutral defaults, helpers that download one
// edited value at once (restoring field and cache on failure), helpers
// that transfer a list of parameters one after the other, and a filter
// that keeps the mouse wheel from changing combo and spin boxes.

#include "devicefunctionbase.h"
#include "devicefunctionrangeformat.h"

#include <QVector>
#include <QWidget>

#include <functional>

class InputLineEdit;
class QComboBox;

namespace ZELStudio {

// One parameter of a sequential transfer; an empty section means the
// section given to the transfer call.
struct DeviceFunctionParamOpDesc {
    DeviceFunctionParamOpDesc() = default;
    DeviceFunctionParamOpDesc(const QString& id, const QString& name, const QString& sec = QString())
        : identifier(id)
        , displayName(name)
        , section(sec)
    {
    }
    QString identifier;
    QString displayName;
    QString section;
};

// The text as a number with the edit's decimal places; unchanged when the
// edit has none or the text is no number.
QString formatLineEditTextByDecimal(InputLineEdit* edit, const QString& text);

// The editors whose value a wheel turn would change: combo boxes and
// (double) spin boxes, subclasses included.
bool isWheelGuarded(QObject* object);
// Installs filter on root and every such editor below it that exists now.
void installWheelBlockFilter(QObject* filter, QWidget* root);

class BaseDeviceFunctionStepPageView : public QWidget, public DeviceFunctionBase
{
    Q_OBJECT
public:
    explicit BaseDeviceFunctionStepPageView(QWidget* parent = nullptr);
    ~BaseDeviceFunctionStepPageView() override;

    QString stepId() const { return m_stepId; }
    void setStepId(const QString& id) { m_stepId = id; }
    QString stepText() const { return m_stepText; }
    void setStepText(const QString& text) { m_stepText = text; }
    QString tabTitle() const { return m_stepText; }
    bool isPageOnline() const { return m_online; }
    bool isRefreshPending() const { return m_refreshPending; }

    virtual void loadData() = 0;
    virtual void initLanguageText() {}
    virtual void onlineState();
    virtual void offlineState();
    virtual void onEnterStep() {}
    virtual void onLeaveStep() {}
    virtual void stopCollect() {}
    virtual bool isCanContinueExec() { return true; }
    virtual bool isTabSwitchAllowed() { return true; }
    virtual bool uploadStepData(bool showErrors, bool includeReadOnly);
    virtual bool downloadStepData();

    bool downloadBoundLineEdit(InputLineEdit* edit, const QString& section, const QString& identifier,
                               const QString& displayName, const std::function<void()>& onSuccess = {});
    bool downloadBoundComboBox(QComboBox* box, const QString& section, const QString& identifier,
                               const QString& displayName, int index);
    bool downloadBoundParameterValue(const QString& section, const QString& identifier, const QString& value,
                                     const QString& displayName, bool showError,
                                     const std::function<void()>& onFailure = {});

    using AfterParam = std::function<void(const QString& section, const QString& identifier)>;
    bool runSequentialParameterUpload(const QString& section, const QVector<DeviceFunctionParamOpDesc>& params,
                                      bool showErrors, const AfterParam& after = {});
    bool runSequentialParameterDownload(const QString& section, const QVector<DeviceFunctionParamOpDesc>& params,
                                        bool showErrors, const AfterParam& after = {});
    bool runSequentialParamOps(const QVector<DeviceFunctionSequentialParamOp>& ops, bool showErrors);

    // Installs the wheel filter on the page's editors, including those in
    // the proxy widgets of parameter diagrams; installing twice is harmless.
    void installCtrlEventFilter();

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void showTimerMessageTipsSignal(bool success, QString info);

protected:
    bool m_online = false;

private:
    bool runSequentialTransfer(const QString& section, const QVector<DeviceFunctionParamOpDesc>& params,
                               bool showErrors, const AfterParam& after, bool upload);
    void showParamError(const QString& displayName, const QString& error);

    QString m_stepId;
    QString m_stepText;
};

} // namespace ZELStudio
