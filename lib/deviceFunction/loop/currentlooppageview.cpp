#include "currentlooppageview.h"

#include "diagramnodeitem.h"
#include "hardwareconfiguration.h"
#include "inputLineEdit.h"
#include "log.h"
#include "loopdiagramview.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {

const QString kSection = QStringLiteral("CurrentLoopParameter");

} // namespace

QString currentLoopDiagramConfigPath(const std::shared_ptr<HardwareConfiguration>& description)
{
    if (!description || description->devicePath.isEmpty())
        return QString();
    return description->devicePath + QStringLiteral("/current_loop.json");
}

CurrentLoopPageView::CurrentLoopPageView(QWidget* parent)
    : BaseDiagramStepPageView(parent)
{
    setupDiagramView();
    installCtrlEventFilter();
}

void CurrentLoopPageView::setupDiagramView()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_view = new LoopDiagramView(this);
    m_view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_view);
    m_errorLabel = new QLabel(this);
    m_errorLabel->setObjectName(QStringLiteral("labelDiagramConfigError"));
    m_errorLabel->setAlignment(Qt::AlignCenter);
    m_errorLabel->setWordWrap(true);
    m_errorLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_errorLabel->hide();
    layout->addWidget(m_errorLabel);
}

void CurrentLoopPageView::showDiagramConfigError(const QString& text)
{
    m_view->hide();
    m_errorLabel->setText(text);
    m_errorLabel->show();
}

void CurrentLoopPageView::clearDiagramConfigError()
{
    m_errorLabel->clear();
    m_errorLabel->hide();
    m_view->show();
}

void CurrentLoopPageView::dropDiagram()
{
    // Nothing of an earlier diagram stays: polling stops and a controller
    // stays bound to the empty view, holding nothing of the old scene.
    reloadDiagram([this]() { m_view->clearDiagram(); });
}

bool CurrentLoopPageView::loadDiagramConfig()
{
    const QString failed = tr("Failed to load diagram configuration");
    const QString path = currentLoopDiagramConfigPath(getHardwareConfiguration());
    if (path.isEmpty()) {
        ZELLogger::writeLogInfo(1, QStringLiteral("CurrentLoopPageView diagram config path is empty"), false);
        m_loadedPath.clear();
        dropDiagram();
        showDiagramConfigError(failed + QStringLiteral(": ") + tr("Invalid path"));
        return false;
    }
    if (path.compare(m_loadedPath, Qt::CaseInsensitive) == 0 && hasParameterBinding()) {
        clearDiagramConfigError();
        return true;
    }
    QString error;
    bool loaded = false;
    // The view deletes the blocks a bound controller holds: rebuild through
    // the page, which stops polling and rebinds.
    reloadDiagram([this, &path, &error, &loaded]() { loaded = m_view->loadConfig(path, &error); });
    if (!loaded) {
        ZELLogger::writeLogInfo(1, QStringLiteral("CurrentLoopPageView load diagram failed: %1").arg(error), false);
        m_loadedPath.clear();
        dropDiagram();
        showDiagramConfigError(failed + QStringLiteral(": ") + (error.isEmpty() ? tr("Unknown error") : error));
        return false;
    }
    m_loadedPath = path;
    initDiagramParameterBinding(m_view, kSection);
    clearDiagramConfigError();
    return true;
}

bool CurrentLoopPageView::uploadStepData(bool showErrors, bool includeReadOnly)
{
    if (m_loadedPath.isEmpty())
        return refuseUnboundTransfer(showErrors);
    return BaseDiagramStepPageView::uploadStepData(showErrors, includeReadOnly);
}

bool CurrentLoopPageView::downloadStepData()
{
    if (m_loadedPath.isEmpty())
        return refuseUnboundTransfer(true);
    return BaseDiagramStepPageView::downloadStepData();
}

void CurrentLoopPageView::loadData()
{
    loadDiagramConfig();
    BaseDiagramStepPageView::loadData();
    if (!hasParameterBinding())
        return;
    QVector<DeviceFunctionAddressTipBinding> targets;
    for (DiagramNodeItem* item : m_view->paramNodeItems()) {
        if (!item->nodeDef().valueBinding.isEmpty() && item->lineEditWidget())
            targets.append({item->lineEditWidget(), kSection, item->nodeDef().valueBinding});
    }
    applyAddressToolTips(targets);
}

} // namespace ZELStudio
