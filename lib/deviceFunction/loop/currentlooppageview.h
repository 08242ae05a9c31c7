#pragma once

// The one step page of the current loop: the drive's current loop as a
// block diagram from "current_loop.json" in the description's folder, its
// blocks bound to the section "CurrentLoopParameter". When the file cannot
// be shown, a label says why in place of the diagram.

#include "basediagramsteppageview.h"

#include <memory>

class LoopDiagramView;
class QLabel;

namespace ZELStudio {

class HardwareConfiguration;

// The description's folder and "/current_loop.json"; empty without one.
QString currentLoopDiagramConfigPath(const std::shared_ptr<HardwareConfiguration>& description);

class CurrentLoopPageView : public BaseDiagramStepPageView
{
    Q_OBJECT
public:
    explicit CurrentLoopPageView(QWidget* parent = nullptr);

    bool loadDiagramConfig();
    void loadData() override;
    void initLanguageText() override {}
    // Without a loaded diagram nothing is bound: both refuse and say so.
    bool uploadStepData(bool showErrors, bool includeReadOnly) override;
    bool downloadStepData() override;

    LoopDiagramView* diagramView() const { return m_view; }
    QLabel* errorLabel() const { return m_errorLabel; }

private:
    void setupDiagramView();
    void dropDiagram();
    void showDiagramConfigError(const QString& text);
    void clearDiagramConfigError();

    LoopDiagramView* m_view = nullptr;
    QLabel* m_errorLabel = nullptr;
    QString m_loadedPath;
};

} // namespace ZELStudio
