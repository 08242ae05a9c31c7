#include "headlessprojectdialogs.h"

#include "log/log.h"

#include <cstdio>

namespace ZELStudio {

bool HeadlessProjectDialogs::askNewProject(QString&, QString&, QVector<std::shared_ptr<HardwareConfiguration>>&)
{
    return false;
}

bool HeadlessProjectDialogs::askLogin(std::shared_ptr<PLCOPENProject>)
{
    const QString text =
        QStringLiteral("The project has user accounts and needs a login, which a command-line run cannot give.");
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    ZELLogger::writeLogInfo(2, text, false);
    return false;
}

} // namespace ZELStudio
