#pragma once

// The base of every wizard step page: its step record and device, the
// described-parameter access, the result toast and the three requests to
// the container (next, back, finish).

#include "describedparameteraccess.h"
#include "wizardtypes.h"

#include <QWidget>

#include <memory>

class QTimer;
class WizardProcessBtnBar;

class WizardBaseWidget : public QWidget, public ZELStudio::DescribedParameterAccess
{
    Q_OBJECT
public:
    explicit WizardBaseWidget(QWidget* parent = nullptr);
    ~WizardBaseWidget() override;

    std::shared_ptr<WizardStepStruct> wizardStepProp() const { return m_step; }
    void setWizardStepProp(std::shared_ptr<WizardStepStruct> step) { m_step = std::move(step); }

    // The choices of this page's wizard; a page alone has its own.
    std::shared_ptr<WizardContext> wizardContext() const { return m_context; }
    void setWizardContext(std::shared_ptr<WizardContext> context);
    MotorTypeEnum getMotorType() const { return m_context->motorType; }
    void setMotorType(const MotorTypeEnum& type) { m_context->motorType = type; }
    int encoderType() const { return m_context->encoderType; }
    void setEncoderType(int type) { m_context->encoderType = type; }
    int encoderInstalled() const { return m_context->encoderInstalled; }
    void setEncoderInstalled(int installed) { m_context->encoderInstalled = installed; }

    // The first member of the step parameter list with this identifier.
    ZELStudio::StructValueDesc* stepParam(const QString& identifier) const;
    // The register value of a read reply: the bytes after the byte count,
    // big-endian.
    static quint32 replyValue(const Frame& reply);

    // Returns when the toast has closed.
    void showMessageTips(bool success, const QString& text);

signals:
    void jumpToNextStep(const QString& nextStepIdentifier, const QString& currentStepIdentifier);
    void jumpToBackStep(const QString& backStepIdentifier, const QString& currentStepIdentifier);
    void finishWizard();

public slots:
    virtual void onBackStep() = 0;
    virtual void onNextStep() = 0;
    virtual void onCompleteStep() = 0;
    virtual void onGetDefaultValue() = 0;

protected:
    void changeEvent(QEvent* event) override;
    // The page protocol on show: Next disabled, values read 100 ms later.
    void startShowProtocol();
    // The page's process button bar ("btnBar"), if it has one.
    WizardProcessBtnBar* processBar() const;
    // Emits the move requests of the step record.
    void requestNextStep();
    void requestBackStep();

private:
    std::shared_ptr<WizardStepStruct> m_step;
    std::shared_ptr<WizardContext> m_context;
    // The read 100 ms after a show; stopped before the page goes, so that
    // no late tick reaches a page that is being destroyed.
    QTimer* m_showTimer = nullptr;
};
