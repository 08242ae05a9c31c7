#include "widgetexchangedialogs.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace ZELStudio {

QString WidgetExchangeDialogs::askImportFile(const QString& startDirectory)
{
    return QFileDialog::getOpenFileName(nullptr, QCoreApplication::translate("ZELStudioManager", "Import PLCOPEN"), startDirectory,
                                        QStringLiteral("*.xml"));
}

QString WidgetExchangeDialogs::askImportTarget(const QString& startDirectory)
{
    // A folder is asked for: the chooser shows folders only and can make a
    // new one.
    return QFileDialog::getExistingDirectory(nullptr, QCoreApplication::translate("ZELStudioManager", "Select Directory"),
                                             startDirectory, QFileDialog::ShowDirsOnly);
}

bool WidgetExchangeDialogs::askExportSelection(std::shared_ptr<PLCOPENProject> project)
{
    return ExportSelection::choose(std::move(project));
}

QString WidgetExchangeDialogs::askExportFile(const QString& proposedFile)
{
    return QFileDialog::getSaveFileName(nullptr, QCoreApplication::translate("ZELStudioManager", "Export PLCOPEN"), proposedFile,
                                        QStringLiteral("*.xml"));
}

QString WidgetExchangeDialogs::askOpcUaFile(const QString& startDirectory)
{
    return QFileDialog::getSaveFileName(nullptr, QString(), startDirectory, QStringLiteral("*.xml"));
}

} // namespace ZELStudio
