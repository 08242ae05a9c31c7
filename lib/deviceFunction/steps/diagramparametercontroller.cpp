// STAND-IN: see diagramparametercontroller.h.

#include "diagramparametercontroller.h"

#include "basediagramsteppageview.h"
#include "devicefunctionasyncparameterreader.h"
#include "inputLineEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalBlocker>

namespace ZELStudio {

DiagramParameterController::DiagramParameterController(QObject* parent)
    : QObject(parent)
    , m_reader(new DeviceFunctionAsyncParameterReader(this))
{
}

void DiagramParameterController::bind(IDiagramParamView* view, BaseDiagramStepPageView* page, const QString& section)
{
    stopReadOnlyPolling();
    m_view = view;
    m_page = page;
    m_section = section;
    onBind();
    if (m_reader && page) {
        m_reader->setHost(page);
        m_reader->configure(section, identifiers(true));
    }
}

bool DiagramParameterController::isBound() const
{
    return m_view && m_page && !m_section.isEmpty();
}

QSet<QString> DiagramParameterController::identifiers(bool readOnly) const
{
    QSet<QString> result;
    if (!m_view)
        return result;
    for (const SDiagramParamBinding& binding : m_view->parameterBindings()) {
        if (binding.readOnly == readOnly && !binding.identifier.isEmpty())
            result.insert(binding.identifier);
    }
    return result;
}

void DiagramParameterController::startReadOnlyPolling(int intervalMs)
{
    if (!isBound() || !m_reader)
        return;
    const QSet<QString> readOnly = identifiers(true);
    if (readOnly.isEmpty()) {
        m_reader->stopPolling();
        return;
    }
    m_reader->setHost(m_page);
    m_reader->configure(m_section, readOnly);
    m_reader->startPolling(intervalMs, ZELDebugger::AppendBehind, true);
}

void DiagramParameterController::stopReadOnlyPolling()
{
    if (m_reader)
        m_reader->stopPolling();
}

bool DiagramParameterController::isPolling() const
{
    return m_reader && m_reader->isPolling();
}

int DiagramParameterController::pollingInterval() const
{
    return m_reader ? m_reader->interval() : 0;
}

bool DiagramParameterController::uploadAll(bool showErrors, bool withReadOnly)
{
    if (!isBound() || !m_page->diagramPageIsOnline())
        return false;
    QVector<DeviceFunctionSequentialParamOp> ops;
    for (const SDiagramParamBinding& binding : m_view->parameterBindings()) {
        if (binding.identifier.isEmpty() || (binding.readOnly && !withReadOnly))
            continue;
        const QString identifier = binding.identifier;
        QPointer<BaseDiagramStepPageView> page = m_page;
        const QString section = m_section;
        ops.append({identifier, [page, section, identifier](QString& error) {
                        return page && page->diagramPageUploadIdentifiers(section, {identifier.toUpper()}, error);
                    },
                    {}});
    }
    const bool ok = runDeviceFunctionSequentialParamOps(m_page, ops, showErrors);
    if (m_view)
        m_view->refreshVisibility();
    return ok;
}

bool DiagramParameterController::downloadWritable(bool showErrors)
{
    if (!isBound() || !m_page->diagramPageIsOnline())
        return false;
    QVector<DeviceFunctionSequentialParamOp> ops;
    for (const SDiagramParamBinding& binding : m_view->parameterBindings()) {
        if (binding.readOnly || binding.identifier.isEmpty() || !binding.editor)
            continue;
        QString value;
        if (auto* input = qobject_cast<InputLineEdit*>(binding.editor)) {
            if (!input->valueIsValid()) {
                const auto range = DeviceFunctionRangeFormat::getDisplayRange(m_page, m_section, binding.identifier);
                QMessageBox::warning(m_page, tr("Warning"),
                                     tr("Value range") + QStringLiteral(":\n") + binding.identifier
                                         + QStringLiteral(" [%1~%2]").arg(range.first, range.second));
                const QString cached = m_page->diagramPageGetParameterValue(m_section, binding.identifier);
                input->setText(cached);
                continue;
            }
            value = input->text();
        } else if (auto* edit = qobject_cast<QLineEdit*>(binding.editor)) {
            value = edit->text();
        } else if (auto* box = qobject_cast<QComboBox*>(binding.editor)) {
            value = box->currentData().toString();
        } else {
            continue;
        }
        m_page->diagramPageModifyParameterValue(m_section, binding.identifier, value);
        const QString identifier = binding.identifier;
        QPointer<BaseDiagramStepPageView> page = m_page;
        const QString section = m_section;
        ops.append({identifier, [page, section, identifier](QString& error) {
                        return page && page->diagramPageDownloadIdentifier(section, identifier, error);
                    },
                    {}});
    }
    return runDeviceFunctionSequentialParamOps(m_page, ops, showErrors);
}

void DiagramParameterController::loadFromCache()
{
    if (!isBound())
        return;
    for (const SDiagramParamBinding& binding : m_view->parameterBindings()) {
        if (!binding.editor)
            continue;
        const QString value = m_page->diagramPageGetParameterValue(m_section, binding.identifier);
        const QSignalBlocker blocker(binding.editor);
        if (auto* edit = qobject_cast<QLineEdit*>(binding.editor)) {
            edit->setText(value);
        } else if (auto* box = qobject_cast<QComboBox*>(binding.editor)) {
            const int index = box->findData(value);
            if (index >= 0)
                box->setCurrentIndex(index);
        }
    }
}

} // namespace ZELStudio
