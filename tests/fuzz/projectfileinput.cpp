#include "projectfileinput.h"

#include "fuzzprocess.h"

#include "passwordverifier.h"
#include "plcopenproject.h"
#include "qsingleton.h"
#include "store/messagesink.h"
#include "store/zelparsermanager.h"

#include <QBuffer>
#include <QFile>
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
    return FuzzProcess::scratch(QStringLiteral("projectfuzz"));
}

} // namespace

void prepare()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    FuzzProcess::startApplication();
    ZELStudio::ProjectMessages::setSink(std::make_shared<ZELStudio::HeadlessMessageSink>());
    // Old clear passwords are hashed on open; one iteration keeps the
    // fuzzer fast and changes nothing of what is read.
    ZELStudio::PasswordVerifier::setIterations(1);
    scratch();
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
