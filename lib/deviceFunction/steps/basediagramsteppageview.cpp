#include "basediagramsteppageview.h"

#include "diagramparametercontroller.h"
#include "funccommmanage.h"

#include <QMessageBox>

namespace ZELStudio {

BaseDiagramStepPageView::BaseDiagramStepPageView(QWidget* parent)
    : BaseDeviceFunctionStepPageView(parent)
{
}

BaseDiagramStepPageView::~BaseDiagramStepPageView()
{
    if (m_controller)
        m_controller->stopReadOnlyPolling();
}

void BaseDiagramStepPageView::initDiagramParameterBinding(IDiagramParamView* view, const QString& section)
{
    if (!m_controller)
        m_controller = new DiagramParameterController(this);
    m_controller->bind(view, this, section);
    installCtrlEventFilter();
}

void BaseDiagramStepPageView::setDiagramParameterController(DiagramParameterController* controller)
{
    if (controller == m_controller)
        return;
    if (m_controller) {
        m_controller->stopReadOnlyPolling();
        if (m_controller->parent() == this)
            m_controller->deleteLater();
    }
    m_controller = controller;
}

bool BaseDiagramStepPageView::hasParameterBinding() const
{
    return m_controller && m_controller->isBound();
}

bool BaseDiagramStepPageView::diagramPageIsOnline() const
{
    return isOnline();
}

void BaseDiagramStepPageView::diagramPageInsertCommItems(const QString& section)
{
    insertCommParameterItems(section, true);
}

void BaseDiagramStepPageView::diagramPageInsertCommItems(const QString& section, const QSet<QString>& identifiers)
{
    insertCommParameterItems(section, identifiers, true);
}

bool BaseDiagramStepPageView::diagramPageUploadAll(const QString& section)
{
    return uploadData(section);
}

bool BaseDiagramStepPageView::diagramPageUploadIdentifiers(const QString& section, const QSet<QString>& identifiers,
                                                           QString& error)
{
    return uploadParameters(section, identifiers, error);
}

bool BaseDiagramStepPageView::diagramPageDownloadIdentifiers(const QString& section,
                                                             const QSet<QString>& identifiers, QString& error)
{
    return downloadParameters(section, identifiers, error);
}

bool BaseDiagramStepPageView::diagramPageDownloadIdentifier(const QString& section, const QString& identifier,
                                                            QString& error)
{
    return downloadParameters(section, QSet<QString>{identifier.toUpper()}, error);
}

void BaseDiagramStepPageView::diagramPageSetLineEditValue(QLineEdit* edit, const QString& section,
                                                          const QString& identifier)
{
    setLineEditValue(edit, section, identifier);
}

QString BaseDiagramStepPageView::diagramPageGetParameterValue(const QString& section,
                                                              const QString& identifier) const
{
    return getParameterValue(section, identifier);
}

bool BaseDiagramStepPageView::diagramPageModifyParameterValue(const QString& section, const QString& identifier,
                                                              const QString& value)
{
    return modifyParameterValue(section, identifier, value);
}

QString BaseDiagramStepPageView::diagramPageGetCommErrorMessage() const
{
    return getFuncCommManage() ? getFuncCommManage()->getErrorMessage() : QString();
}

void BaseDiagramStepPageView::loadData()
{
    if (!hasParameterBinding())
        return;
    insertCommParameterItems(m_controller->parameterName(), true);
    m_controller->loadFromCache();
}

void BaseDiagramStepPageView::refreshDiagramData()
{
    if (!hasParameterBinding())
        return;
    insertCommParameterItems(m_controller->parameterName(), true);
    m_controller->uploadAll(false, true);
    m_controller->loadFromCache();
}

void BaseDiagramStepPageView::reloadDiagram(const std::function<void()>& rebuild)
{
    const bool polling = m_controller && m_controller->isPolling();
    if (m_controller)
        m_controller->stopReadOnlyPolling();
    if (rebuild)
        rebuild();
    if (!m_controller)
        return;
    m_controller->refreshBindings();
    m_controller->loadFromCache();
    if (polling)
        m_controller->startReadOnlyPolling(ReadOnlyPollIntervalMs);
}

void BaseDiagramStepPageView::onEnterStep()
{
    if (isOnline() && isVisible() && m_controller)
        m_controller->startReadOnlyPolling(ReadOnlyPollIntervalMs);
}

void BaseDiagramStepPageView::onLeaveStep()
{
    if (m_controller)
        m_controller->stopReadOnlyPolling();
}

void BaseDiagramStepPageView::onlineState()
{
    BaseDeviceFunctionStepPageView::onlineState();
    refreshDiagramData();
    m_refreshPending = false;
}

void BaseDiagramStepPageView::offlineState()
{
    if (m_controller)
        m_controller->stopReadOnlyPolling();
    BaseDeviceFunctionStepPageView::offlineState();
}

bool BaseDiagramStepPageView::refuseUnboundTransfer(bool showErrors)
{
    if (showErrors)
        QMessageBox::critical(this, tr("Error"),
                              tr("Diagram parameters are not bound. Please check the diagram configuration."));
    return false;
}

bool BaseDiagramStepPageView::checkTransferPossible(bool showErrors)
{
    if (!hasParameterBinding())
        return refuseUnboundTransfer(showErrors);
    if (!isOnline()) {
        if (showErrors)
            QMessageBox::critical(this, tr("Error"), tr("Device not connected"));
        return false;
    }
    return true;
}

bool BaseDiagramStepPageView::uploadStepData(bool showErrors, bool includeReadOnly)
{
    if (!checkTransferPossible(showErrors))
        return false;
    return m_controller->uploadAll(showErrors, includeReadOnly);
}

bool BaseDiagramStepPageView::downloadStepData()
{
    if (!checkTransferPossible(true))
        return false;
    return m_controller->downloadWritable(true);
}

} // namespace ZELStudio
