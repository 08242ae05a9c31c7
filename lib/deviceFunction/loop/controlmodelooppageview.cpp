#include "controlmodelooppageview.h"

#include "diagramcombobox.h"
#include "diagramnodeitem.h"
#include "diagramparametercontroller.h"
#include "inputLineEdit.h"
#include "log.h"
#include "loopdiagramview.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

namespace ZELStudio {

ControlModeLoopPageView::ControlModeLoopPageView(const LoopControlModeSetup& setup, QWidget* parent)
    : BaseDiagramStepPageView(parent)
    , m_setup(setup)
{
    setupUi();
    installCtrlEventFilter();
}

ControlModeLoopPageView::~ControlModeLoopPageView() = default;

void ControlModeLoopPageView::setupUi()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("loopControlModeBar"));
    bar->setAttribute(Qt::WA_StyledBackground, true);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(12, 8, 12, 8);
    barLayout->setSpacing(8);
    m_modeLabel = new QLabel(bar);
    m_modeCombo = new QComboBox(bar);
    m_modeCombo->setMinimumWidth(150);
    barLayout->addWidget(m_modeLabel);
    barLayout->addWidget(m_modeCombo, 0, Qt::AlignLeft);
    barLayout->addStretch(1);
    layout->addWidget(bar, 0);
    connect(m_modeCombo, QOverload<int>::of(&QComboBox::activated), this,
            &ControlModeLoopPageView::onControlModeActivated);

    m_view = new LoopDiagramView(this);
    m_view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_view, 1);
    m_errorLabel = new QLabel(this);
    m_errorLabel->setObjectName(QStringLiteral("labelDiagramConfigError"));
    m_errorLabel->setAlignment(Qt::AlignCenter);
    m_errorLabel->setWordWrap(true);
    m_errorLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_errorLabel->hide();
    layout->addWidget(m_errorLabel, 1);
}

void ControlModeLoopPageView::initLanguageText()
{
    if (m_modeLabel)
        m_modeLabel->setText(tr(m_setup.labelText) + QStringLiteral(":"));
}

QString ControlModeLoopPageView::displayName() const
{
    return m_modeLabel ? m_modeLabel->text() : tr(m_setup.labelText);
}

void ControlModeLoopPageView::refreshControlModeCombo()
{
    if (!m_modeCombo)
        return;
    {
        const QSignalBlocker blocker(m_modeCombo);
        fillComboBox(m_modeCombo, m_setup.section, m_setup.identifier);
    }
    dynamicResizeComboBoxWidth(m_modeCombo);
    m_modeCombo->setMinimumWidth(qMax(m_modeCombo->minimumWidth(), 150));
}

int ControlModeLoopPageView::currentControlMode() const
{
    if (!m_modeCombo || m_modeCombo->currentIndex() < 0)
        return m_setup.defaultMode;
    bool ok = false;
    const int mode = m_modeCombo->currentData().toString().toInt(&ok, 10);
    return ok ? mode : m_setup.defaultMode;
}

void ControlModeLoopPageView::showDiagramConfigError(const QString& text)
{
    m_view->hide();
    m_errorLabel->setText(text);
    m_errorLabel->show();
}

void ControlModeLoopPageView::clearDiagramConfigError()
{
    m_diagramError = false;
    m_errorLabel->clear();
    m_errorLabel->hide();
    m_view->show();
}

void ControlModeLoopPageView::failDiagramLoad(const QString& reason)
{
    m_diagramPath.clear();
    m_diagramError = true;
    m_view->clearDiagram();
    // The controller's bindings pointed into the cleared scene.
    initDiagramParameterBinding(m_view, m_setup.section);
    showDiagramConfigError(tr("Failed to load diagram configuration") + QStringLiteral(": ") + reason);
}

bool ControlModeLoopPageView::loadDiagramForMode(int mode)
{
    if (diagramParameterController())
        diagramParameterController()->stopReadOnlyPolling();
    const QString path = diagramConfigPath(mode);
    if (path.isEmpty()) {
        if (!m_setup.logName.isEmpty())
            ZELLogger::writeLogInfo(
                1, QStringLiteral("%1 diagram config path is empty, mode=%2").arg(m_setup.logName).arg(mode), false);
        failDiagramLoad(tr("Invalid path"));
        return false;
    }
    // File names are case-sensitive here: only the very same path is the
    // loaded diagram.
    if (path == m_diagramPath && hasParameterBinding() && !m_diagramError) {
        clearDiagramConfigError();
        return true;
    }
    QString error;
    if (!m_view->loadConfig(path, &error)) {
        if (!m_setup.logName.isEmpty())
            ZELLogger::writeLogInfo(1, QStringLiteral("%1 load diagram failed: %2").arg(m_setup.logName, error),
                                    false);
        failDiagramLoad(error.isEmpty() ? tr("Unknown error") : error);
        return false;
    }
    m_diagramPath = path;
    prepareDiagramEditors();
    initDiagramParameterBinding(m_view, m_setup.section);
    applyDiagramVisibilityRules();
    clearDiagramConfigError();
    return true;
}

QString ControlModeLoopPageView::watchValue(const QString& identifier) const
{
    if (identifier.isEmpty())
        return QString();
    return getParameterValue(m_setup.section, identifier);
}

void ControlModeLoopPageView::applyDiagramVisibilityRules()
{
    if (!m_view || m_diagramError)
        return;
    m_view->refreshVisibilityFromWatches([this](const QString& identifier) { return watchValue(identifier); });
}

void ControlModeLoopPageView::applyAddressTips()
{
    QVector<DeviceFunctionAddressTipBinding> targets;
    targets.append({m_modeCombo, m_setup.section, m_setup.identifier});
    if (m_view && hasParameterBinding() && !m_diagramError) {
        for (DiagramNodeItem* item : m_view->paramNodeItems()) {
            if (!item || item->nodeDef().valueBinding.isEmpty())
                continue;
            QWidget* editor = item->lineEditWidget();
            if (!editor && m_setup.tipComboNodes)
                editor = item->comboBoxWidget();
            if (editor)
                targets.append({editor, m_setup.section, item->nodeDef().valueBinding});
        }
    }
    appendExtraTips(targets);
    applyAddressToolTips(targets);
}

bool ControlModeLoopPageView::reportOffline(bool interactive)
{
    if (isOnline())
        return false;
    if (interactive)
        QMessageBox::critical(this, tr("Error"), tr("Device not connected"));
    return true;
}

void ControlModeLoopPageView::startPolling()
{
    if (isOnline() && diagramParameterController())
        diagramParameterController()->startReadOnlyPolling(ReadOnlyPollIntervalMs);
}

bool ControlModeLoopPageView::downloadControlMode(bool interactive)
{
    if (reportOffline(interactive))
        return false;
    if (!m_modeCombo || m_modeCombo->currentIndex() < 0)
        return false;
    const QString oldValue = getParameterValue(m_setup.section, m_setup.identifier);
    modifyParameterValue(m_setup.section, m_setup.identifier, m_modeCombo->currentData().toString());
    QString error;
    if (downloadParameters(m_setup.section, {m_setup.identifier.toUpper()}, error))
        return true;
    modifyParameterValue(m_setup.section, m_setup.identifier, oldValue);
    syncComboBoxFromCache(m_modeCombo, m_setup.section, m_setup.identifier);
    if (interactive)
        QMessageBox::critical(this, tr("Error"), deviceFunctionFormatParamErrorMessage(displayName(), error));
    return false;
}

bool ControlModeLoopPageView::uploadControlMode(bool interactive)
{
    if (reportOffline(interactive))
        return false;
    QString error;
    if (uploadParameters(m_setup.section, {m_setup.identifier.toUpper()}, error)) {
        if (m_modeCombo)
            syncComboBoxFromCache(m_modeCombo, m_setup.section, m_setup.identifier);
        return true;
    }
    if (interactive)
        QMessageBox::critical(this, tr("Error"), deviceFunctionFormatParamErrorMessage(displayName(), error));
    return false;
}

void ControlModeLoopPageView::onControlModeActivated(int index)
{
    if (!m_modeCombo)
        return;
    const QString cached = getParameterValue(m_setup.section, m_setup.identifier).trimmed();
    const QString chosen = m_modeCombo->itemData(index).toString().trimmed();
    if (cached.compare(chosen, Qt::CaseInsensitive) == 0)
        return;
    if (downloadBoundComboBox(m_modeCombo, m_setup.section, m_setup.identifier, displayName(), index))
        syncDiagramAfterModeChange(true);
}

void ControlModeLoopPageView::syncDiagramAfterModeChange(bool uploadAfter)
{
    loadDiagramForMode(currentControlMode());
    if (diagramParameterController() && hasParameterBinding())
        diagramParameterController()->loadFromCache();
    applyAddressTips();
    if (!isOnline() || !hasParameterBinding() || m_diagramError)
        return;
    if (uploadAfter)
        uploadStepData(false, true);
    startPolling();
}

void ControlModeLoopPageView::loadData()
{
    refreshControlModeCombo();
    loadDiagramForMode(currentControlMode());
    BaseDiagramStepPageView::loadData();
    applyDiagramVisibilityRules();
    loadExtraEditors();
    applyAddressTips();
}

bool ControlModeLoopPageView::uploadStepData(bool interactive, bool includeReadOnly)
{
    if (reportOffline(interactive))
        return false;
    const int modeBefore = currentControlMode();
    if (!uploadControlMode(interactive))
        return false;
    const bool modeChanged = currentControlMode() != modeBefore;
    if (modeChanged) {
        loadDiagramForMode(currentControlMode());
        applyDiagramVisibilityRules();
        applyAddressTips();
    }
    if (!hasParameterBinding() || m_diagramError) {
        if (modeChanged && m_setup.pollAfterFailedModeReload)
            startPolling();
        return uploadExtras(interactive);
    }
    const bool uploaded = BaseDiagramStepPageView::uploadStepData(interactive, includeReadOnly);
    if (modeChanged)
        startPolling();
    return uploaded && uploadExtras(interactive);
}

bool ControlModeLoopPageView::downloadStepData()
{
    if (reportOffline(true))
        return false;
    if (!downloadControlMode(true))
        return false;
    if (hasParameterBinding() && !m_diagramError && !BaseDiagramStepPageView::downloadStepData())
        return false;
    return downloadExtras();
}

void ControlModeLoopPageView::onlineState()
{
    BaseDeviceFunctionStepPageView::onlineState();
    if (m_refreshPending)
        uploadStepData(false, true);
    m_refreshPending = false;
}

} // namespace ZELStudio
