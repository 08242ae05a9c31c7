#pragma once

// The questions the project exchange commands (PLCopen XML import and
// export, OPC UA export) ask the user. The store has no widgets: the widget
// form (WidgetExchangeDialogs, with the exchange dialogs) shows the standard
// file dialogs and the export selection dialog and is put in place by the
// main window; tests put their own answers there. Until then every
// question is declined.
//
// The export selection dialog lives in a widget library above the store:
// it installs itself with ExportSelection::setChooser (see
// exchangedialogs/exportplcopendialog.h). Until one is installed the
// objects are exported as they are flagged (all of them in a project whose
// flags nobody changed), and the log says so.

#include <QString>

#include <functional>
#include <memory>

namespace ZELStudio {

class PLCOPENProject;

class ExchangeDialogs
{
public:
    virtual ~ExchangeDialogs();

    // The PLCopen XML file to import ("Import PLCOPEN", "*.xml"); empty when
    // none was chosen.
    virtual QString askImportFile(const QString& startDirectory) = 0;
    // The directory to import into ("Select Directory", a directory
    // chooser); empty when none was chosen.
    virtual QString askImportTarget(const QString& startDirectory) = 0;
    // The export selection; true when the user confirmed it (the export
    // flags of the model then follow the choice).
    virtual bool askExportSelection(std::shared_ptr<PLCOPENProject> project) = 0;
    // The file to export to ("Export PLCOPEN", "*.xml"), proposing
    // proposedFile; empty when none was chosen.
    virtual QString askExportFile(const QString& proposedFile) = 0;
    // The OPC UA node set file (no title, "*.xml"); empty when none was
    // chosen.
    virtual QString askOpcUaFile(const QString& startDirectory) = 0;
};

// Chooses no file, no directory and no selection.
class DecliningExchangeDialogs : public ExchangeDialogs
{
public:
    QString askImportFile(const QString& startDirectory) override;
    QString askImportTarget(const QString& startDirectory) override;
    bool askExportSelection(std::shared_ptr<PLCOPENProject> project) override;
    QString askExportFile(const QString& proposedFile) override;
    QString askOpcUaFile(const QString& startDirectory) override;
};

// The process-wide export selection dialog.
class ExportSelection
{
public:
    using Chooser = std::function<bool(std::shared_ptr<PLCOPENProject>)>;
    static void setChooser(Chooser chooser);
    static bool hasChooser();
    // Runs the installed chooser; without one, true (export as flagged).
    static bool choose(std::shared_ptr<PLCOPENProject> project);
};

} // namespace ZELStudio
