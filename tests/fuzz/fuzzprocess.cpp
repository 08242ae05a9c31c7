#include "fuzzprocess.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace FuzzProcess {

void startApplication()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "velmorafuzz";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
    }
    QStandardPaths::setTestModeEnabled(true);
}

QTemporaryDir* scratch(const QString& prefix)
{
    static QTemporaryDir folder(QDir::tempPath() + QLatin1Char('/') + prefix + QStringLiteral("-XXXXXX"));
    if (!folder.isValid()) {
        std::fprintf(stderr, "no scratch folder\n");
        std::abort();
    }
    return &folder;
}

} // namespace FuzzProcess
