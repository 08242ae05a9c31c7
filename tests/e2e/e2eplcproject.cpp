#include "e2eplcproject.h"

#include "e2eprogram.h"
#include "hardwareconfiguration.h"
#include "pou.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "variable.h"
#include "zelstudiodockviewer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>

namespace E2E {

std::shared_ptr<ZELStudio::HardwareConfiguration> installedPlc()
{
    if (!window())
        return nullptr;
    const auto devices = window()->validDevices();
    for (const auto& description : devices)
        if (description && description->device.identification.type == QLatin1String("50001"))
            return description;
    return nullptr;
}

QString writePlcProject(const QString& folder, const QString& body, QString* program)
{
    using namespace ZELStudio;
    const auto plc = installedPlc();
    auto* store = QSingleton<ZELParserManager>::getInstance();
    if (!plc) {
        qWarning("No PLC is installed");
        return QString();
    }
    if (!QDir().mkpath(folder) || !store->newProject(folder, QStringLiteral("plant"), plc, 0)) {
        qWarning("The project cannot be made in %s", qUtf8Printable(folder));
        return QString();
    }
    const QString device = store->getDevicesList().value(0);
    const auto tasks = store->getTasks(device);
    QString called;
    if (!tasks.empty() && !tasks.front()->pouInstances.empty())
        called = tasks.front()->pouInstances.front()->name.section(QLatin1Char('('), 0, 0);
    const auto pou = store->getPou(device, called);
    QString path;
    if (!pou)
        qWarning("Device %s calls no program", qUtf8Printable(device));
    if (pou) {
        auto counter = std::make_shared<Variable>();
        counter->name = QStringLiteral("counter");
        counter->type = QStringLiteral("INT");
        counter->variableClass = QStringLiteral("VAR");
        if (store->addPouVar(device, called, counter, -1)) {
            pou->stBody = body;
            if (store->saveProject())
                path = store->getProjectPath();
        }
    }
    store->closeOpenedFile();
    store->clearProject();
    if (program)
        *program = called;
    return path;
}

bool openProjectByMenu(const QString& path)
{
    using namespace ZELStudio;
    const QList<QWidget*> before = topLevels();
    bool answered = false;
    QTimer::singleShot(0, qApp, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(waitForTopLevel("QFileDialog", before));
        if (!dialog)
            return;
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept(); // the dialog's own Open
        answered = true;
    });
    if (!trigger(action(1))) // Project > Open
        return false;
    return answered && QSingleton<ZELParserManager>::getInstance()->getProjectPath() == path;
}

} // namespace E2E
