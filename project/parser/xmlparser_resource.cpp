// The "resource" of a device in a PLCopen XML project: tasks with their
// program calls and settings, global variable lists, and the resource's
// extension data (data types, POUs, library references, folder structure).

#include "parser/iecduration.h"
#include "parser/xmldom.h"
#include "parser/xmlparser.h"
#include "xmlbounds.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <QVector>

#include <map>

namespace ZELStudio {

using namespace XmlDom;

namespace {

QDomElement appendExtensionData(QDomDocument& doc, QDomElement& parent, const char* suffix, const char* handleUnknown)
{
    QDomElement data = append(doc, parent, QStringLiteral("data"));
    data.setAttribute(QStringLiteral("name"), XmlParser::extensionUri(QLatin1String(suffix)));
    data.setAttribute(QStringLiteral("handleUnknown"), QLatin1String(handleUnknown));
    return data;
}

void setListFlags(QDomElement& element, const QString& attributeText)
{
    if (attributeText.contains(QLatin1String("CONSTANT"), Qt::CaseInsensitive))
        element.setAttribute(QStringLiteral("constant"), QStringLiteral("true"));
    if (attributeText.contains(QLatin1String("RETAIN"), Qt::CaseInsensitive))
        element.setAttribute(QStringLiteral("retain"), QStringLiteral("true"));
    if (attributeText.contains(QLatin1String("PERSISTENT"), Qt::CaseInsensitive))
        element.setAttribute(QStringLiteral("persistent"), QStringLiteral("true"));
}

QString listAttributeText(const XmlElement& element)
{
    QString text;
    if (element.hasAttribute(QStringLiteral("constant")))
        text += QLatin1String("CONSTANT ");
    if (element.hasAttribute(QStringLiteral("retain")))
        text += QLatin1String("RETAIN ");
    if (element.hasAttribute(QStringLiteral("persistent")))
        text += QLatin1String("PERSISTENT ");
    return text.simplified();
}

QString attributeOr(const XmlElement& element, const char* name, const QString& fallback)
{
    return element.hasAttribute(QLatin1String(name)) ? element.attribute(QLatin1String(name)) : fallback;
}

} // namespace

// ---------------------------------------------------------------- tasks

bool XmlParser::saveTask(QDomDocument& doc, QDomElement& resource, std::shared_ptr<Configuration> configuration)
{
    if (!configuration)
        return true;
    for (const auto& task : configuration->taskConfig.tasks) {
        if (!task || !task->exportFlag)
            continue;
        QDomElement taskElement = append(doc, resource, QStringLiteral("task"));
        taskElement.setAttribute(QStringLiteral("name"), task->name);
        taskElement.setAttribute(QStringLiteral("priority"), task->priority);
        QString kind;
        if (task->kind == IntervalTask) {
            // Other tools read the period from here; this program reads it
            // from the task settings. A text that is no time literal (a
            // variable name) goes as it is.
            qint64 nanoseconds = 0;
            taskElement.setAttribute(QStringLiteral("interval"), IecDuration::parseIec(task->interval, nanoseconds)
                                                                     ? IecDuration::toXsd(nanoseconds)
                                                                     : task->interval);
            kind = QStringLiteral("Cyclic");
        } else if (task->kind == EventTask) {
            taskElement.setAttribute(QStringLiteral("single"), task->event);
            kind = QStringLiteral("Event");
        } else if (task->kind == FreeRunningTask) {
            kind = QStringLiteral("Freewheeling");
        }
        savePouInstance(doc, taskElement, task);

        QDomElement addData = append(doc, taskElement, QStringLiteral("addData"));
        QDomElement data = appendExtensionData(doc, addData, "tasksettings", "implementation");
        QDomElement settings = append(doc, data, QStringLiteral("TaskSettings"));
        settings.setAttribute(QStringLiteral("KindOfTask"), kind);
        settings.setAttribute(QStringLiteral("Interval"), task->interval);
        settings.setAttribute(QStringLiteral("TriggerMode"), task->triggerMode);
        settings.setAttribute(QStringLiteral("Event"), task->event);
        settings.setAttribute(QStringLiteral("IntervalUnit"), QStringLiteral("ms"));
        settings.setAttribute(QStringLiteral("WithinSPSTimeSlicing"), QStringLiteral("true"));
        settings.setAttribute(QStringLiteral("Offset"), task->offset);
        settings.setAttribute(QStringLiteral("InputCapture"), task->inputCapture);
        saveTaskWatchDog(doc, settings, task);
    }
    return true;
}

bool XmlParser::savePouInstance(QDomDocument& doc, QDomElement& taskElement, std::shared_ptr<Task> task)
{
    if (!task)
        return true;
    for (const auto& instance : task->pouInstances) {
        if (!instance)
            continue;
        QDomElement element = append(doc, taskElement, QStringLiteral("pouInstance"));
        element.setAttribute(QStringLiteral("name"), instance->instanceName());
        element.setAttribute(QStringLiteral("typeName"), instance->programName());
        QDomElement documentation = append(doc, element, QStringLiteral("documentation"));
        appendXhtml(doc, documentation, instance->documentation);
    }
    return true;
}

bool XmlParser::saveTaskWatchDog(QDomDocument& doc, QDomElement& taskSettings, std::shared_ptr<Task> task)
{
    if (!task)
        return true;
    QDomElement watchDog = append(doc, taskSettings, QStringLiteral("Watchdog"));
    watchDog.setAttribute(QStringLiteral("Enabled"), task->watchDog.enabled);
    watchDog.setAttribute(QStringLiteral("Time"), task->watchDog.time);
    watchDog.setAttribute(QStringLiteral("TimeUnit"), task->watchDog.timeUnit);
    watchDog.setAttribute(QStringLiteral("Sensitivity"), task->watchDog.sensitivity);
    return true;
}

bool XmlParser::parseTaskWatchDog(const XmlElement& taskSettings, std::shared_ptr<Task> task)
{
    const XmlElement watchDog = taskSettings.firstChildElement(QStringLiteral("Watchdog"));
    if (watchDog.isNull() || !task)
        return false;
    task->watchDog.enabled = watchDog.attribute(QStringLiteral("Enabled"));
    task->watchDog.time = watchDog.attribute(QStringLiteral("Time"));
    task->watchDog.timeUnit = watchDog.attribute(QStringLiteral("TimeUnit"));
    task->watchDog.sensitivity = watchDog.attribute(QStringLiteral("Sensitivity"));
    return true;
}

bool XmlParser::parsePouInstance(const XmlElement& taskElement, std::shared_ptr<Task> task)
{
    for (const XmlElement& element :
         XmlBounds::everyBelow(taskElement, QStringLiteral("pouInstance"), QStringLiteral("task"))) {
        auto instance = std::make_shared<PouInstance>();
        // A task calls a program; other tools name the instance apart from
        // the program it instantiates, and the call keeps both.
        instance->name = PouInstance::callName(element.attribute(QStringLiteral("typeName")).trimmed(),
                                               element.attribute(QStringLiteral("name")).trimmed());
        const XmlElement documentation = element.firstChildElement(QStringLiteral("documentation"));
        if (!documentation.isNull())
            instance->documentation = formattedText(documentation);
        task->addPouInstance(instance);
    }
    return true;
}

void XmlParser::readStandardTaskKind(const XmlElement& taskElement, std::shared_ptr<Task> task)
{
    if (taskElement.hasAttribute(QStringLiteral("single"))) {
        task->kind = EventTask;
        task->event = taskElement.attribute(QStringLiteral("single"));
        return;
    }
    if (!taskElement.hasAttribute(QStringLiteral("interval")))
        return;
    const QString interval = taskElement.attribute(QStringLiteral("interval")).trimmed();
    qint64 nanoseconds = 0;
    task->kind = IntervalTask;
    if (IecDuration::parseIec(interval, nanoseconds)) {
        task->interval = interval;
    } else if (IecDuration::parseXsd(interval, nanoseconds)) {
        task->interval = IecDuration::toIec(nanoseconds);
    } else {
        m_report.addNote(QStringLiteral("task %1: interval \"%2\" (line %3) is no duration; the task keeps %4")
                             .arg(task->name, interval)
                             .arg(taskElement.lineNumber())
                             .arg(task->interval));
    }
}

void XmlParser::reportResourcePrograms(const XmlElement& holder)
{
    const XmlElement resource = holder.firstChildElement(QStringLiteral("resource"));
    for (XmlElement child = resource.firstChildElement(QStringLiteral("pouInstance")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("pouInstance")))
        m_report.countElement(QStringLiteral("pouInstance without task"), child);
}

bool XmlParser::parseTask(const XmlElement& holder, std::shared_ptr<Configuration> configuration)
{
    if (!configuration)
        return false;
    for (const XmlElement& element :
         XmlBounds::everyBelow(holder, QStringLiteral("task"), XmlDom::innerHolderTag(holder))) {
        auto task = std::make_shared<Task>();
        task->name = element.attribute(QStringLiteral("name"));
        task->priority = element.attribute(QStringLiteral("priority"));
        // A task nested in a task is read on its own.
        const QList<XmlElement> settingsList
            = XmlBounds::everyBelow(element, QStringLiteral("TaskSettings"), QStringLiteral("task"));
        if (settingsList.isEmpty())
            readStandardTaskKind(element, task);
        for (const XmlElement& settings : settingsList) {
            const QString kind = settings.attribute(QStringLiteral("KindOfTask"));
            if (kind == QLatin1String("Cyclic"))
                task->kind = IntervalTask;
            else if (kind == QLatin1String("Freewheeling"))
                task->kind = FreeRunningTask;
            else if (kind == QLatin1String("Event"))
                task->kind = EventTask;
            task->interval = settings.attribute(QStringLiteral("Interval"));
            task->event = settings.attribute(QStringLiteral("Event"));
            task->triggerMode = attributeOr(settings, "TriggerMode", task->triggerMode);
            task->offset = attributeOr(settings, "Offset", task->offset);
            task->inputCapture = attributeOr(settings, "InputCapture", task->inputCapture);
            parseTaskWatchDog(settings, task);
        }
        parsePouInstance(element, task);
        configuration->addTask(task);
    }
    return true;
}

// ---------------------------------------------------------------- global variable lists

bool XmlParser::saveGlobalVarList(QDomDocument& doc, QDomElement& resource,
                                  std::shared_ptr<Configuration> configuration)
{
    if (!configuration)
        return true;
    for (const auto& list : configuration->variableManage.globalVars) {
        if (!list || !list->exportFlag)
            continue;
        QDomElement listElement = append(doc, resource, QStringLiteral("globalVars"));
        listElement.setAttribute(QStringLiteral("name"), list->name);
        // Groups by attribute text; QString's operator< orders by UTF-16
        // code units, so the empty text comes first.
        std::map<QString, std::vector<std::shared_ptr<Variable>>> groups;
        for (const auto& variable : list->variables) {
            if (!variable)
                continue;
            saveVariable(doc, listElement, variable);
            groups[variable->attributeText].push_back(variable);
        }
        if (groups.size() == 1) {
            setListFlags(listElement, groups.begin()->first);
        } else if (groups.size() > 1) {
            // Extension data must hold one element: written only when there
            // is something to hold.
            QDomElement addData = append(doc, listElement, QStringLiteral("addData"));
            QDomElement data = appendExtensionData(doc, addData, "objectid", "discard");
            QDomElement mixed = append(doc, data, QStringLiteral("MixedAttrsVarList"));
            for (const auto& group : groups) {
                QDomElement inner = append(doc, mixed, QStringLiteral("globalVars"));
                inner.setAttribute(QStringLiteral("name"), list->name);
                setListFlags(inner, group.first);
                for (const auto& variable : group.second)
                    saveVariable(doc, inner, variable);
            }
        }
    }
    return true;
}

bool XmlParser::parseGlobalVar(const XmlElement& holder, std::shared_ptr<Configuration> configuration)
{
    const XmlElement resource = holder.firstChildElement(QStringLiteral("resource"));
    if (!configuration || resource.isNull() || !resource.hasChildNodes())
        return false;
    readGlobalVarLists(resource, configuration);
    return true;
}

void XmlParser::readGlobalVarLists(const XmlElement& resource, std::shared_ptr<Configuration> configuration)
{
    auto readVariable = [](XmlParser& parser, const XmlElement& element, const QString& attributes, GlobalVars& list) {
        auto variable = std::make_shared<Variable>();
        variable->variableClass = QStringLiteral("VAR_GLOBAL");
        variable->attributeText = attributes;
        if (parser.parseVariable(element, variable))
            list.addVariable(variable, -1);
    };
    for (XmlElement element = resource.firstChildElement(); !element.isNull();
         element = element.nextSiblingElement()) {
        if (!tagIs(element, "globalVars"))
            continue;
        auto list = std::make_shared<GlobalVars>();
        // A list of another tool may have no name: it is named after the
        // resource or configuration that holds it.
        list->name = element.hasAttribute(QStringLiteral("name")) ? element.attribute(QStringLiteral("name"))
                                                                   : resource.attribute(QStringLiteral("name"));
        const XmlElement mixed = firstDescendant(element, QStringLiteral("MixedAttrsVarList"));
        if (!mixed.isNull()) {
            // The outer list holds the variables in declaration order; the
            // groups only tell each one's attributes. A variable a group
            // holds but the outer list lacks comes after, in group order.
            QHash<QString, QString> attributesOf;
            QVector<QPair<XmlElement, QString>> onlyInGroups;
            const QList<XmlElement> groups = XmlBounds::everyBelow(mixed, QStringLiteral("globalVars"));
            for (int g = 0; g < groups.size(); ++g) {
                const XmlElement group = groups.at(g);
                const QString attributes = listAttributeText(group);
                const QList<XmlElement> variables = XmlBounds::everyBelow(group, QStringLiteral("variable"));
                for (int v = 0; v < variables.size(); ++v) {
                    const QString name = variables.at(v).attribute(QStringLiteral("name"));
                    if (attributesOf.contains(name))
                        continue;
                    attributesOf.insert(name, attributes);
                    onlyInGroups.append({variables.at(v), name});
                }
            }
            QSet<QString> declared;
            for (XmlElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
                if (!tagIs(child, "variable"))
                    continue;
                const QString name = child.attribute(QStringLiteral("name"));
                declared.insert(name);
                readVariable(*this, child, attributesOf.value(name), *list);
            }
            for (const auto& entry : qAsConst(onlyInGroups)) {
                if (!declared.contains(entry.second))
                    readVariable(*this, entry.first, attributesOf.value(entry.second), *list);
            }
        } else {
            const QString attributes = listAttributeText(element);
            for (XmlElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
                if (tagIs(child, "variable"))
                    readVariable(*this, child, attributes, *list);
            }
        }
        configuration->addGlobalVar(list);
    }
}

// ---------------------------------------------------------------- resource extension data

bool XmlParser::savePou(QDomDocument& doc, QDomElement& addData, std::shared_ptr<Configuration> configuration)
{
    if (!configuration)
        return true;
    saveCustomDataList(doc, addData, configuration);
    for (const auto& pou : configuration->pouManage.pous) {
        if (!pou || !pou->exportFlag)
            continue;
        QDomElement data = appendExtensionData(doc, addData, "pou", "implementation");
        QDomElement pouElement = append(doc, data, QStringLiteral("pou"));
        savePou(doc, pouElement, pou);
    }
    saveLibraryInfo(doc, addData, configuration);
    saveFolder(doc, addData, configuration);
    return true;
}

bool XmlParser::saveLibraryInfo(QDomDocument& doc, QDomElement& addData, std::shared_ptr<Configuration> configuration)
{
    QDomElement data = appendExtensionData(doc, addData, "libraries", "implementation");
    QDomElement libraries = append(doc, data, QStringLiteral("Libraries"));
    if (!configuration)
        return true;
    for (const auto& library : configuration->libraries) {
        if (!library)
            continue;
        QDomElement element = append(doc, libraries, QStringLiteral("Library"));
        element.setAttribute(QStringLiteral("Vendor"), library->vendor);
        element.setAttribute(QStringLiteral("Name"), library->name);
        element.setAttribute(QStringLiteral("Version"), library->version);
        element.setAttribute(QStringLiteral("SystemLibrary"), library->systemLibrary);
        element.setAttribute(QStringLiteral("HideWhenReferencedAsDependency"), library->hideWhenReferencedAsDependency);
        element.setAttribute(QStringLiteral("PublishSymbolsInContainer"), library->publishSymbolsInContainer);
        element.setAttribute(QStringLiteral("LinkAllContent"), library->linkAllContent);
        element.setAttribute(QStringLiteral("Namespace"), library->namespaceName);
        element.setAttribute(QStringLiteral("DefaultResolution"), library->defaultResolution);
    }
    return true;
}

bool XmlParser::parseLibraryInfo(const XmlElement& resource, std::shared_ptr<Configuration> configuration)
{
    if (!configuration)
        return false;
    for (const XmlElement& element :
         XmlBounds::everyBelow(resource, QStringLiteral("Library"), QStringLiteral("configuration"))) {
        auto library = std::make_shared<LibraryInfo>();
        library->vendor = element.attribute(QStringLiteral("Vendor"));
        library->name = element.attribute(QStringLiteral("Name"));
        library->version = element.attribute(QStringLiteral("Version"));
        library->systemLibrary = element.attribute(QStringLiteral("SystemLibrary"));
        library->hideWhenReferencedAsDependency = element.attribute(QStringLiteral("HideWhenReferencedAsDependency"));
        library->publishSymbolsInContainer = element.attribute(QStringLiteral("PublishSymbolsInContainer"));
        library->linkAllContent = element.attribute(QStringLiteral("LinkAllContent"));
        library->namespaceName = element.attribute(QStringLiteral("Namespace"));
        library->defaultResolution = element.attribute(QStringLiteral("DefaultResolution"));
        if (library->vendor.isEmpty() || library->name.isEmpty() || library->version.isEmpty())
            continue;
        configuration->libraries.push_back(library);
    }
    return true;
}

// ---------------------------------------------------------------- folders

std::shared_ptr<FolderInfo> XmlParser::getFirstExportFolderInfo(std::shared_ptr<FolderInfo> folder)
{
    if (!folder)
        return nullptr;
    if (folder->exportFlag)
        return folder;
    for (const auto& sub : folder->subFolders) {
        if (auto found = getFirstExportFolderInfo(sub))
            return found;
    }
    return nullptr;
}

bool XmlParser::saveFolder(QDomDocument& doc, QDomElement& parent, std::shared_ptr<FolderInfo> folder)
{
    if (!folder)
        return true;
    for (const auto& object : folder->contents) {
        if (!object.second)
            continue;
        QDomElement element = append(doc, parent, QStringLiteral("Object"));
        element.setAttribute(QStringLiteral("Name"), object.first);
    }
    for (const auto& sub : folder->subFolders) {
        const auto exported = getFirstExportFolderInfo(sub);
        if (!exported)
            continue;
        QDomElement element = append(doc, parent, QStringLiteral("Folder"));
        element.setAttribute(QStringLiteral("Name"), exported->name);
        saveFolder(doc, element, exported);
    }
    return true;
}

bool XmlParser::saveFolder(QDomDocument& doc, QDomElement& addData, std::shared_ptr<Configuration> configuration)
{
    if (!configuration)
        return true;
    QDomElement data = doc.createElement(QStringLiteral("data"));
    data.setAttribute(QStringLiteral("name"), extensionUri(QStringLiteral("projectstructure")));
    data.setAttribute(QStringLiteral("handleUnknown"), QStringLiteral("discard"));
    QDomElement structure = append(doc, data, QStringLiteral("ProjectStructure"));
    QDomElement object = append(doc, structure, QStringLiteral("Object"));
    object.setAttribute(QStringLiteral("Name"), configuration->name);
    bool wroteFolder = false;
    for (const auto& category : configuration->folders) {
        for (const auto& root : category.second) {
            const auto exported = getFirstExportFolderInfo(root);
            if (!exported)
                continue;
            QDomElement folder = append(doc, object, QStringLiteral("Folder"));
            folder.setAttribute(QStringLiteral("Name"), exported->name);
            folder.setAttribute(QStringLiteral("Attribute"), QString::number(exported->folderType));
            saveFolder(doc, folder, exported);
            wroteFolder = true;
        }
    }
    if (wroteFolder)
        addData.appendChild(data);
    return true;
}

bool XmlParser::parseFolder(const XmlElement& folderElement, std::shared_ptr<FolderInfo> folder)
{
    if (!folder)
        return false;
    for (XmlElement child = folderElement.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (tagIs(child, "Folder")) {
            auto sub = std::make_shared<FolderInfo>();
            sub->name = child.attribute(QStringLiteral("Name"));
            sub->folderType = folder->folderType;
            parseFolder(child, sub);
            folder->subFolders.push_back(sub);
        } else if (tagIs(child, "Object")) {
            folder->contents[child.attribute(QStringLiteral("Name"))] = true;
        }
    }
    return true;
}

bool XmlParser::parseFolder(const XmlElement& holder, std::shared_ptr<Configuration> configuration)
{
    const XmlElement addData
        = holder.firstChildElement(QStringLiteral("resource")).firstChildElement(QStringLiteral("addData"));
    if (!configuration || addData.isNull() || !addData.hasChildNodes())
        return false;
    for (XmlElement data = addData.firstChildElement(); !data.isNull(); data = data.nextSiblingElement()) {
        if (!tagIs(data, "data"))
            continue;
        const XmlElement object
            = data.firstChildElement(QStringLiteral("ProjectStructure")).firstChildElement(QStringLiteral("Object"));
        if (object.isNull())
            continue;
        for (XmlElement child = object.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            const QString attribute = child.attribute(QStringLiteral("Attribute"));
            if (!tagIs(child, "Folder") || attribute.isEmpty())
                continue;
            auto folder = std::make_shared<FolderInfo>();
            folder->name = child.attribute(QStringLiteral("Name"));
            folder->folderType = toInt(attribute);
            parseFolder(child, folder);
            configuration->folders[folder->folderType].push_back(folder);
        }
        break;
    }
    return true;
}

} // namespace ZELStudio
