#pragma once

// The step page whose content is a parameter diagram. It ties one diagram
// parameter controller to the page, gives it the page's parameter access
// and maps the page's life cycle onto it: read-only values are polled
// every 500 ms only while the page is current, visible and online.

#include "basedevicefunctionsteppageview.h"

#include <QSet>

class IDiagramParamView;
class QLineEdit;

namespace ZELStudio {

class DiagramParameterController;

class BaseDiagramStepPageView : public BaseDeviceFunctionStepPageView
{
    Q_OBJECT
public:
    static constexpr int ReadOnlyPollIntervalMs = 500;

    explicit BaseDiagramStepPageView(QWidget* parent = nullptr);
    ~BaseDiagramStepPageView() override;

    void initDiagramParameterBinding(IDiagramParamView* view, const QString& section);
    void setDiagramParameterController(DiagramParameterController* controller);
    DiagramParameterController* diagramParameterController() const { return m_controller; }
    bool hasParameterBinding() const;

    bool diagramPageIsOnline() const;
    void diagramPageInsertCommItems(const QString& section);
    void diagramPageInsertCommItems(const QString& section, const QSet<QString>& identifiers);
    bool diagramPageUploadAll(const QString& section);
    bool diagramPageUploadIdentifiers(const QString& section, const QSet<QString>& identifiers, QString& error);
    bool diagramPageDownloadIdentifiers(const QString& section, const QSet<QString>& identifiers, QString& error);
    bool diagramPageDownloadIdentifier(const QString& section, const QString& identifier, QString& error);
    void diagramPageSetLineEditValue(QLineEdit* edit, const QString& section, const QString& identifier);
    QString diagramPageGetParameterValue(const QString& section, const QString& identifier) const;
    bool diagramPageModifyParameterValue(const QString& section, const QString& identifier, const QString& value);
    QString diagramPageGetCommErrorMessage() const;

    void loadData() override;
    void refreshDiagramData();
    // Rebuilds the diagram through rebuild (which replaces the view's node
    // items): polling stops first, so no read lands on a deleted editor,
    // then the bindings are rebuilt, filled from the cache and polling
    // resumes if it ran before.
    void reloadDiagram(const std::function<void()>& rebuild);
    void onlineState() override;
    void offlineState() override;
    void onEnterStep() override;
    void onLeaveStep() override;
    bool uploadStepData(bool showErrors, bool includeReadOnly) override;
    bool downloadStepData() override;

protected:
    // Refuses a transfer of a diagram whose parameters are not bound: says
    // so when showErrors; always false.
    bool refuseUnboundTransfer(bool showErrors);

private:
    bool checkTransferPossible(bool showErrors);

    DiagramParameterController* m_controller = nullptr;
};

} // namespace ZELStudio
