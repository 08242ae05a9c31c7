#pragma once

// The loop page with a controller-type bar: the drive's controller type of
// the loop, chosen in a combo above the loop's block diagram. Each type has
// its own diagram file in the description's folder; the diagram's blocks
// are bound to the loop's parameter section. Choosing another type writes
// it to the drive and switches the diagram; the speed and position loop
// pages differ only in their section, their files and a few details.

#include "basediagramsteppageview.h"

#include <memory>

class LoopDiagramView;
class QComboBox;
class QLabel;

namespace ZELStudio {

class HardwareConfiguration;

struct LoopControlModeSetup {
    QString section;
    QString identifier;
    // The caption of the combo, untranslated (translated on display).
    const char* labelText = nullptr;
    int defaultMode = 0;
    // Diagram nodes edited through a combo box get an address tip too.
    bool tipComboNodes = false;
    // A diagram that fails after the drive's type changed still polls.
    bool pollAfterFailedModeReload = false;
    // Prefix of the log lines about diagram load problems; none when empty.
    QString logName;
};

class ControlModeLoopPageView : public BaseDiagramStepPageView
{
    Q_OBJECT
public:
    ControlModeLoopPageView(const LoopControlModeSetup& setup, QWidget* parent);
    ~ControlModeLoopPageView() override;

    void initLanguageText() override;
    void loadData() override;
    void onlineState() override;
    bool uploadStepData(bool interactive, bool includeReadOnly) override;
    bool downloadStepData() override;

    void refreshControlModeCombo();
    int currentControlMode() const;
    bool loadDiagramForMode(int mode);
    bool downloadControlMode(bool interactive);
    bool uploadControlMode(bool interactive);
    void syncDiagramAfterModeChange(bool uploadAfter);
    void applyAddressTips();

    LoopDiagramView* diagramView() const { return m_view; }
    QLabel* errorLabel() const { return m_errorLabel; }
    QComboBox* controlModeCombo() const { return m_modeCombo; }
    QString currentDiagramPath() const { return m_diagramPath; }
    bool hasDiagramError() const { return m_diagramError; }

protected:
    // The diagram file of a controller type; empty when the type has none.
    virtual QString diagramConfigPath(int mode) const = 0;
    // Runs after a diagram loaded, before it is bound.
    virtual void prepareDiagramEditors() {}
    // What a page shows besides its diagram: loaded after the diagram, its
    // editors' address tips, and its values transferred after the diagram's.
    virtual void loadExtraEditors() {}
    virtual void appendExtraTips(QVector<DeviceFunctionAddressTipBinding>&) {}
    virtual bool uploadExtras(bool) { return true; }
    virtual bool downloadExtras() { return true; }

    const LoopControlModeSetup& setup() const { return m_setup; }
    QString watchValue(const QString& identifier) const;
    void applyDiagramVisibilityRules();

private slots:
    void onControlModeActivated(int index);

private:
    void setupUi();
    void showDiagramConfigError(const QString& text);
    void clearDiagramConfigError();
    void failDiagramLoad(const QString& reason);
    QString displayName() const;
    bool reportOffline(bool interactive);
    void startPolling();

    LoopControlModeSetup m_setup;
    LoopDiagramView* m_view = nullptr;
    QLabel* m_errorLabel = nullptr;
    QLabel* m_modeLabel = nullptr;
    QComboBox* m_modeCombo = nullptr;
    QString m_diagramPath;
    bool m_diagramError = false;
};

} // namespace ZELStudio
