#include "exchange/exchangedialogs.h"

#include "log.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMutex>
#include <QMutexLocker>

namespace ZELStudio {

namespace {

QMutex& chooserMutex()
{
    static QMutex mutex;
    return mutex;
}

ExportSelection::Chooser& installedChooser()
{
    static ExportSelection::Chooser chooser;
    return chooser;
}

} // namespace

ExchangeDialogs::~ExchangeDialogs() = default;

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

void ExportSelection::setChooser(Chooser chooser)
{
    QMutexLocker lock(&chooserMutex());
    installedChooser() = std::move(chooser);
}

bool ExportSelection::hasChooser()
{
    QMutexLocker lock(&chooserMutex());
    return bool(installedChooser());
}

bool ExportSelection::choose(std::shared_ptr<PLCOPENProject> project)
{
    Chooser chooser;
    {
        QMutexLocker lock(&chooserMutex());
        chooser = installedChooser();
    }
    if (!chooser) {
        ZELLogger::writeLogInfo(1, QStringLiteral("exportPLCOpen: no export selection dialog installed; "
                                                  "exporting the objects as flagged"),
                                false);
        return true;
    }
    return chooser(std::move(project));
}

} // namespace ZELStudio
