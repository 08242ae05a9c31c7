#include "diagramparametercontroller.h"

#include "basediagramsteppageview.h"
#include "devicefunctionasyncparameterreader.h"
#include "diagramcombobox.h"
#include "diagramnodeitem.h"
#include "inputLineEdit.h"
#include "log.h"

#include <QComboBox>
#include <QMessageBox>
#include <QSignalBlocker>

#include <memory>

namespace ZELStudio {

namespace {

bool sameIdentifier(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

DiagramParameterController::DiagramParameterController(QObject* parent)
    : QObject(parent)
    , m_reader(new DeviceFunctionAsyncParameterReader(this))
{
    connect(m_reader, &DeviceFunctionAsyncParameterReader::identifierRead, this,
            &DiagramParameterController::onReadOnlyIdentifierRead);
}

DiagramParameterController::~DiagramParameterController()
{
    stopReadOnlyPolling();
}

void DiagramParameterController::bind(IDiagramParamView* view, BaseDiagramStepPageView* page,
                                      const QString& sectionName)
{
    stopReadOnlyPolling();
    m_view = view;
    m_page = page;
    m_section = sectionName;
    onBind();
    if (m_reader)
        m_reader->setHost(page);
    refreshBindings();
}

bool DiagramParameterController::isBound() const
{
    return m_view && m_page && !m_section.isEmpty();
}

void DiagramParameterController::refreshBindings()
{
    m_bindings.clear();
    if (!isBound())
        return;
    for (DiagramNodeItem* item : m_view->paramNodeItems()) {
        if (!item || item->nodeDef().valueBinding.isEmpty())
            continue;
        SParamBinding binding;
        binding.lineEdit = item->lineEditWidget();
        binding.comboBox = item->comboBoxWidget();
        if (!binding.lineEdit && !binding.comboBox)
            continue;
        const DiagramNodeDef& def = item->nodeDef();
        binding.nodeId = def.id;
        binding.identifier = def.valueBinding;
        binding.title = def.title;
        binding.readOnly = def.readOnly;
        binding.nodeItem = item;
        if (!binding.readOnly) {
            if (InputLineEdit* edit = binding.lineEdit) {
                disconnect(edit, &QLineEdit::returnPressed, this, nullptr);
                disconnect(edit, &QLineEdit::editingFinished, this, nullptr);
                connect(edit, &QLineEdit::returnPressed, this, &DiagramParameterController::onLineEditReturnPressed);
                connect(edit, &QLineEdit::editingFinished, this,
                        &DiagramParameterController::onLineEditEditingFinished);
            }
            if (QComboBox* box = binding.comboBox) {
                disconnect(box, QOverload<int>::of(&QComboBox::activated), this, nullptr);
                connect(box, QOverload<int>::of(&QComboBox::activated), this,
                        &DiagramParameterController::onComboBoxActivated);
            }
        }
        m_bindings.append(binding);
    }
    for (const SParamBinding& binding : m_bindings)
        updateLineEditFromCache(binding);
    if (m_reader)
        m_reader->configure(m_section, readOnlyIdentifiers());
}

QSet<QString> DiagramParameterController::readOnlyIdentifiers() const
{
    QSet<QString> result;
    for (const SParamBinding& binding : m_bindings) {
        if (binding.readOnly && !binding.identifier.isEmpty())
            result.insert(binding.identifier.toUpper());
    }
    return result;
}

QString DiagramParameterController::cachedValue(const QString& identifier) const
{
    return m_page ? m_page->diagramPageGetParameterValue(m_section, identifier) : QString();
}

void DiagramParameterController::storeValue(const QString& identifier, const QString& value)
{
    if (m_page)
        m_page->diagramPageModifyParameterValue(m_section, identifier, value);
}

void DiagramParameterController::releaseFocus()
{
    if (m_view)
        m_view->releaseAllEmbeddedEditorsFocus();
}

void DiagramParameterController::releaseFocusWithEditsBlocked(bool includeReadOnly)
{
    QList<QPointer<InputLineEdit>> edits;
    for (const SParamBinding& binding : m_bindings) {
        if (binding.lineEdit && (includeReadOnly || !binding.readOnly))
            edits.append(binding.lineEdit);
    }
    for (const QPointer<InputLineEdit>& edit : edits)
        edit->blockSignals(true);
    releaseFocus();
    for (const QPointer<InputLineEdit>& edit : edits) {
        if (edit)
            edit->blockSignals(false);
    }
}

void DiagramParameterController::loadFromCache()
{
    for (const SParamBinding& binding : m_bindings)
        updateBindingFromCache(binding);
    refreshVisibilityFromWatches();
}

void DiagramParameterController::refreshVisibilityFromWatches()
{
    if (!isBound())
        return;
    QPointer<BaseDiagramStepPageView> page = m_page;
    const QString section = m_section;
    m_view->refreshVisibilityFromWatches([page, section](const QString& identifier) {
        return page ? page->diagramPageGetParameterValue(section, identifier) : QString();
    });
}

void DiagramParameterController::updateLineEditFromCache(const SParamBinding& binding)
{
    if (m_page && binding.lineEdit && !binding.identifier.isEmpty())
        m_page->diagramPageSetLineEditValue(binding.lineEdit, m_section, binding.identifier);
}

void DiagramParameterController::updateComboBoxFromCache(const SParamBinding& binding)
{
    QComboBox* box = binding.comboBox;
    if (!m_page || !box || binding.identifier.isEmpty())
        return;
    const QString value = cachedValue(binding.identifier);
    const bool wasBlocked = box->blockSignals(true);
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemData(i, Qt::UserRole).toString() == value) {
            box->setCurrentIndex(i);
            break;
        }
    }
    box->blockSignals(wasBlocked);
}

void DiagramParameterController::updateBindingFromCache(const SParamBinding& binding)
{
    if (binding.lineEdit)
        updateLineEditFromCache(binding);
    else
        updateComboBoxFromCache(binding);
}

const DiagramParameterController::SParamBinding*
DiagramParameterController::findBinding(const std::function<bool(const SParamBinding&)>& matches) const
{
    for (const SParamBinding& binding : m_bindings) {
        if (matches(binding))
            return &binding;
    }
    return nullptr;
}

const DiagramParameterController::SParamBinding*
DiagramParameterController::findBindingByLineEdit(InputLineEdit* edit) const
{
    return edit ? findBinding([edit](const SParamBinding& b) { return b.lineEdit == edit; }) : nullptr;
}

const DiagramParameterController::SParamBinding*
DiagramParameterController::findBindingByComboBox(QComboBox* box) const
{
    return box ? findBinding([box](const SParamBinding& b) { return b.comboBox == box; }) : nullptr;
}

const DiagramParameterController::SParamBinding*
DiagramParameterController::findBindingByIdentifier(const QString& identifier) const
{
    return findBinding([&identifier](const SParamBinding& b) { return sameIdentifier(b.identifier, identifier); });
}

const DiagramParameterController::SParamBinding*
DiagramParameterController::findReadOnlyBindingByIdentifier(const QString& identifier) const
{
    return findBinding(
        [&identifier](const SParamBinding& b) { return b.readOnly && sameIdentifier(b.identifier, identifier); });
}

bool DiagramParameterController::isBindingNodeVisible(const SParamBinding& binding)
{
    return binding.nodeItem && binding.nodeItem->isVisible();
}

QString DiagramParameterController::formatValueRangeTip(InputLineEdit* edit, const QString& title)
{
    if (!edit)
        return tr("Value range");
    const auto bounds = DeviceFunctionRangeFormat::getDisplayRange(
        {edit->getMinValue().toString(), edit->getMaxValue().toString()}, edit->getDecimalPoint());
    const QString range = QStringLiteral("[%1~%2]").arg(bounds.first, bounds.second);
    if (title.isEmpty())
        return QStringLiteral("%1 %2").arg(tr("Value range"), range);
    return QStringLiteral("%1:\n%2 %3").arg(tr("Value range"), title, range);
}

void DiagramParameterController::onAfterDownloadWritableSuccess(const QSet<QString>& upperIdentifiers)
{
    for (const SParamBinding& binding : m_bindings) {
        if (upperIdentifiers.contains(binding.identifier.toUpper()))
            updateBindingFromCache(binding);
    }
}

void DiagramParameterController::onAfterIdentifierWriteSuccess(const QString&, double)
{
    refreshVisibilityFromWatches();
}

void DiagramParameterController::onLineEditReturnPressed()
{
    if (isBound())
        releaseFocus();
}

void DiagramParameterController::onLineEditEditingFinished()
{
    if (m_writeInProgress || !isBound())
        return;
    auto* edit = qobject_cast<InputLineEdit*>(sender());
    const SParamBinding* found = findBindingByLineEdit(edit);
    if (!found || found->readOnly || found->identifier.isEmpty())
        return;
    // A copy: message boxes below run event loops that may rebuild the list.
    const SParamBinding binding = *found;
    if (edit->text() == edit->getPreValue())
        return;
    const QString formatted = formatLineEditTextByDecimal(edit, edit->text());
    if (formatted == formatLineEditTextByDecimal(edit, edit->getPreValue())) {
        edit->setText(formatted);
        edit->setValidValue(formatted);
        return;
    }
    m_writeInProgress = true;
    writeLineEdit(binding, edit);
    m_writeInProgress = false;
}

void DiagramParameterController::writeLineEdit(const SParamBinding& binding, InputLineEdit* edit)
{
    QPointer<InputLineEdit> guarded(edit);
    if (!edit->valueIsValid()) {
        edit->setText(edit->getPreValue());
        storeValue(binding.identifier, edit->text());
        if (sender()) {
            QMessageBox::warning(m_page, tr("Warning"), formatValueRangeTip(edit, binding.title), QMessageBox::Ok);
            releaseFocus();
        }
        return;
    }
    const QString formatted = formatLineEditTextByDecimal(edit, edit->text());
    const QString old = cachedValue(binding.identifier);
    storeValue(binding.identifier, formatted);
    if (!m_page->diagramPageIsOnline()) {
        edit->setText(formatted);
        edit->setValidValue(formatted);
        return;
    }
    QString error;
    if (m_page->diagramPageDownloadIdentifier(m_section, binding.identifier, error)) {
        if (!guarded)
            return;
        edit->setValidValue(formatted);
        updateLineEditFromCache(binding);
        onAfterIdentifierWriteSuccess(binding.identifier, edit->text().toDouble());
        return;
    }
    const QString restored = formatLineEditTextByDecimal(guarded, old);
    if (guarded) {
        guarded->setText(restored);
        guarded->setValidValue(restored);
    }
    storeValue(binding.identifier, restored);
    ZELLogger::writeLogInfo(1,
                            QStringLiteral("download %1.%2 failed: %3").arg(m_section, binding.identifier, error),
                            false);
    QMessageBox::critical(m_page, tr("Error"), deviceFunctionFormatParamErrorMessage(binding.title, error),
                          QMessageBox::Ok);
    releaseFocus();
}

void DiagramParameterController::onComboBoxActivated(int)
{
    if (!isBound())
        return;
    auto* box = qobject_cast<QComboBox*>(sender());
    const SParamBinding* found = findBindingByComboBox(box);
    if (!found || found->readOnly || found->identifier.isEmpty())
        return;
    const SParamBinding binding = *found;
    const QString value = box->currentData(Qt::UserRole).toString();
    const QString old = cachedValue(binding.identifier);
    if (sameIdentifier(value, old))
        return;
    storeValue(binding.identifier, value);
    if (!m_page->diagramPageIsOnline()) {
        onAfterIdentifierWriteSuccess(binding.identifier, value.toDouble());
        return;
    }
    QString error;
    if (m_page->diagramPageDownloadIdentifier(m_section, binding.identifier, error)) {
        onAfterIdentifierWriteSuccess(binding.identifier, value.toDouble());
        return;
    }
    storeValue(binding.identifier, old);
    updateComboBoxFromCache(binding);
    QMessageBox::critical(m_page, tr("Error"), deviceFunctionFormatParamErrorMessage(binding.title, error),
                          QMessageBox::Ok);
}

void DiagramParameterController::startReadOnlyPolling(int intervalMs)
{
    if (!isBound() || !m_reader)
        return;
    const QSet<QString> identifiers = readOnlyIdentifiers();
    if (identifiers.isEmpty()) {
        m_reader->stopPolling();
        return;
    }
    m_reader->setHost(m_page);
    m_reader->configure(m_section, identifiers);
    m_reader->startPolling(intervalMs, ZELDebugger::AppendBehind, false);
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

void DiagramParameterController::onReadOnlyIdentifierRead(QString parameterName, QString identifier)
{
    if (!isBound() || !sameIdentifier(parameterName, m_section))
        return;
    if (const SParamBinding* binding = findReadOnlyBindingByIdentifier(identifier)) {
        if (binding->lineEdit)
            updateLineEditFromCache(*binding);
    }
    onReadOnlyIdentifierUpdated(identifier);
}

bool DiagramParameterController::uploadAll(bool interactive, bool includeReadOnly)
{
    if (!isBound() || !m_page->diagramPageIsOnline())
        return false;
    QVector<DeviceFunctionSequentialParamOp> ops;
    for (const SParamBinding& binding : m_bindings) {
        if (binding.identifier.isEmpty() || (binding.readOnly && !includeReadOnly))
            continue;
        const QString identifier = binding.identifier;
        QPointer<BaseDiagramStepPageView> page = m_page;
        const QString section = m_section;
        DeviceFunctionSequentialParamOp op;
        op.displayName = deviceFunctionNormalizeParamDisplayName(binding.title);
        op.operation = [page, section, identifier](QString& error) {
            const bool ok = page && page->diagramPageUploadIdentifiers(section, {identifier.toUpper()}, error);
            if (!ok && error.isEmpty())
                error = tr("Operator failed");
            return ok;
        };
        op.afterSuccess = [this, identifier]() {
            if (const SParamBinding* first = findBindingByIdentifier(identifier))
                updateBindingFromCache(*first);
        };
        ops.append(op);
    }
    const bool ok = runDeviceFunctionSequentialParamOps(m_page, ops, interactive);
    refreshVisibilityFromWatches();
    return ok;
}

bool DiagramParameterController::downloadWritable(bool interactive)
{
    if (!isBound() || !m_page->diagramPageIsOnline())
        return false;
    releaseFocusWithEditsBlocked(false);

    for (const SParamBinding& binding : m_bindings) {
        InputLineEdit* edit = binding.lineEdit;
        if (binding.readOnly || binding.identifier.isEmpty() || !edit || !isBindingNodeVisible(binding)
            || edit->valueIsValid())
            continue;
        edit->setText(edit->getPreValue());
        storeValue(binding.identifier, edit->text());
        if (interactive)
            QMessageBox::warning(m_page, tr("Warning"), formatValueRangeTip(edit, binding.title), QMessageBox::Ok);
        releaseFocusWithEditsBlocked(true);
        return false;
    }

    // Values the drive never takes (a failed or abandoned write) go back
    // to what the cache held before, so the cache never claims them.
    struct Pending {
        QString identifier;
        QString oldValue;
        bool written = false;
    };
    auto pending = std::make_shared<QList<Pending>>();
    QVector<DeviceFunctionSequentialParamOp> ops;
    for (const SParamBinding& binding : m_bindings) {
        if (binding.readOnly || binding.identifier.isEmpty() || !isBindingNodeVisible(binding))
            continue;
        QString value;
        if (InputLineEdit* edit = binding.lineEdit) {
            value = formatLineEditTextByDecimal(edit, edit->text());
            edit->setText(value);
        } else if (QComboBox* box = binding.comboBox) {
            value = box->currentData(Qt::UserRole).toString();
            if (value.isEmpty())
                continue;
        } else {
            continue;
        }
        const QString identifier = binding.identifier;
        const int index = pending->size();
        pending->append({identifier, cachedValue(identifier), false});
        storeValue(identifier, value);
        QPointer<BaseDiagramStepPageView> page = m_page;
        const QString section = m_section;
        DeviceFunctionSequentialParamOp op;
        op.displayName = deviceFunctionNormalizeParamDisplayName(binding.title);
        op.operation = [page, section, identifier](QString& error) {
            const bool ok = page && page->diagramPageDownloadIdentifier(section, identifier, error);
            if (!ok && error.isEmpty())
                error = tr("Operator failed");
            return ok;
        };
        op.afterSuccess = [this, pending, index, identifier]() {
            (*pending)[index].written = true;
            onAfterDownloadWritableSuccess({identifier.toUpper()});
        };
        ops.append(op);
    }
    if (ops.isEmpty())
        return true;
    const bool ok = runDeviceFunctionSequentialParamOps(m_page, ops, interactive);
    for (const Pending& entry : *pending) {
        if (!entry.written)
            storeValue(entry.identifier, entry.oldValue);
    }
    refreshVisibilityFromWatches();
    return ok;
}

} // namespace ZELStudio
