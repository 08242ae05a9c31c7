#include "projectfileinput.h"

#include "passwordverifier.h"
#include "plcopenproject.h"
#include "qsingleton.h"
#include "store/messagesink.h"
#include "store/zelparsermanager.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace ProjectFileFuzz {

namespace {

using ZELStudio::ZELParserManager;

ZELParserManager* store()
{
    return ZELStudio::QSingleton<ZELParserManager>::getInstance();
}

QTemporaryDir* scratch()
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/projectfuzz-XXXXXX"));
    return &folder;
}

} // namespace

void prepare()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "projectfilefuzz";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
    }
    QStandardPaths::setTestModeEnabled(true);
    ZELStudio::ProjectMessages::setSink(std::make_shared<ZELStudio::HeadlessMessageSink>());
    // Old clear passwords are hashed on open; one iteration keeps the
    // fuzzer fast and changes nothing of what is read.
    ZELStudio::PasswordVerifier::setIterations(1);
    if (!scratch()->isValid()) {
        std::fprintf(stderr, "no scratch folder for the project file\n");
        std::abort();
    }
}

bool openBytes(const QByteArray& bytes)
{
    prepare();
    const QString path = scratch()->filePath(ZELParserManager::projectFileName());
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            std::abort();
        }
    }
    const bool opened = store()->openProject(path);
    if (opened) {
        // What was read must also write: the next save would.
        QByteArray written;
        QBuffer buffer(&written);
        buffer.open(QIODevice::WriteOnly);
        if (!store()->serializeData(&buffer))
            std::abort();
    }
    store()->closeOpenedFile();
    store()->setProjectInfo(nullptr, QString(), QString());
    return opened;
}

} // namespace ProjectFileFuzz
