#pragma once

// STAND-IN (least form until the limit diagram binding lands): binds the
// nodes of a parameter diagram to identifiers of one section, polls the
// read-only ones and transfers the others, always through the diagram
// page it is bound to.

#include "idiagramparamview.h"

#include <QObject>
#include <QPointer>
#include <QSet>

namespace ZELStudio {

class BaseDiagramStepPageView;
class DeviceFunctionAsyncParameterReader;

class DiagramParameterController : public QObject
{
    Q_OBJECT
public:
    explicit DiagramParameterController(QObject* parent = nullptr);

    void bind(IDiagramParamView* view, BaseDiagramStepPageView* page, const QString& section);
    bool isBound() const;
    QString parameterName() const { return m_section; }

    void startReadOnlyPolling(int intervalMs);
    void stopReadOnlyPolling();
    bool isPolling() const;
    int pollingInterval() const;

    bool uploadAll(bool showErrors, bool withReadOnly);
    bool downloadWritable(bool showErrors);
    void loadFromCache();

protected:
    virtual void onBind() {}

private:
    QSet<QString> identifiers(bool readOnly) const;

    IDiagramParamView* m_view = nullptr;
    QPointer<BaseDiagramStepPageView> m_page;
    QString m_section;
    DeviceFunctionAsyncParameterReader* m_reader = nullptr;
};

} // namespace ZELStudio
