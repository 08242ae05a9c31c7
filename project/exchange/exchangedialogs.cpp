#include "exchange/exchangedialogs.h"

#include "log.h"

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

QString DecliningExchangeDialogs::askImportFile(const QString&)
{
    return QString();
}

QString DecliningExchangeDialogs::askImportTarget(const QString&)
{
    return QString();
}

bool DecliningExchangeDialogs::askExportSelection(std::shared_ptr<PLCOPENProject>)
{
    return false;
}

QString DecliningExchangeDialogs::askExportFile(const QString&)
{
    return QString();
}

QString DecliningExchangeDialogs::askOpcUaFile(const QString&)
{
    return QString();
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
