#include "variablelists.h"

#include "modelcontainer.h"
#include "modelstream.h"
#include "typedeclaration.h"

#include <algorithm>

namespace ZELStudio {

namespace {

// The least bytes of a variable: nine texts, three flags and an empty
// initial value.
constexpr qint64 kMinVariableBytes = 52;

// Whether `name` has the key `key` (nameKey). ASCII letters are compared
// one by one without building the name's key, stopping at the first that
// differs: the index is searched on every delete, so this runs for every
// variable of a list each time. A name with other characters is keyed.
bool hasKey(const QString& name, const std::string& key)
{
    const QChar* chars = name.constData();
    const size_t size = size_t(name.size());
    for (size_t i = 0; i < size; ++i) {
        const ushort u = chars[i].unicode();
        if (u >= 0x80)
            return VariableList::nameKey(name) == key;
        if (i >= key.size())
            return false;
        const char c = (u >= 'a' && u <= 'z') ? char(u - 'a' + 'A') : char(u);
        if (c != key[i])
            return false;
    }
    return size == key.size();
}

} // namespace

std::string VariableList::nameKey(const QString& name)
{
    return name.toUpper().toUtf8().toStdString();
}

void VariableList::reindex(const std::string& key)
{
    const auto held = nameIndex.find(key);
    if (held != nameIndex.end() && held->second && hasKey(held->second->name, key)
        && std::find(variables.begin(), variables.end(), held->second) != variables.end())
        return; // the holder is still here under that key
    const auto first = std::find_if(variables.begin(), variables.end(), [&key](const auto& v) {
        return v && hasKey(v->name, key);
    });
    if (first != variables.end())
        nameIndex[key] = *first;
    else if (held != nameIndex.end())
        nameIndex.erase(held);
}

void VariableList::addVariable(std::shared_ptr<Variable> variable, int index)
{
    if (!variable)
        return;
    nameIndex.emplace(nameKey(variable->name), variable);
    ModelContainer::insertAt(variables, index, std::move(variable));
}

bool VariableList::renameVariable(const QString& oldName, const QString& newName)
{
    const std::string oldKey = nameKey(oldName);
    if (nameIndex.find(oldKey) == nameIndex.end())
        return true;
    reindex(oldKey);
    reindex(nameKey(newName));
    return true;
}

bool VariableList::deleteVariable(const std::shared_ptr<Variable>& variable)
{
    const auto found = std::find(variables.begin(), variables.end(), variable);
    if (found == variables.end() || !variable)
        return true;
    variables.erase(found);
    reindex(nameKey(variable->name));
    return true;
}

void VariableList::clearVariable()
{
    variables.clear();
    nameIndex.clear();
}

std::shared_ptr<Variable> VariableList::findVariable(const QString& name) const
{
    const auto found = nameIndex.find(nameKey(name));
    return found == nameIndex.end() ? nullptr : found->second;
}

void VariableList::copyVariablesFrom(const VariableList& other)
{
    for (const auto& variable : other.variables) {
        if (variable)
            addVariable(std::make_shared<Variable>(*variable), -1);
    }
}

void VariableList::readVariablesFrom(QDataStream& stream, int count)
{
    if (!ModelStream::countFits(stream, count, kMinVariableBytes))
        return;
    // The count fits the bytes left, so it is no allocation an attacker chooses.
    variables.reserve(variables.size() + size_t(qMax(count, 0)));
    for (int i = 0; i < count && ModelStream::isOk(stream); ++i) {
        auto variable = std::make_shared<Variable>();
        stream >> *variable;
        if (!ModelStream::isOk(stream))
            break;
        addVariable(variable, -1);
    }
}

void VariableList::writeVariablesTo(QDataStream& stream) const
{
    for (const auto& variable : variables)
        stream << *variable;
}

CustomDataTypeList::CustomDataTypeList(const CustomDataTypeList& other)
    : VariableList()
    , name(other.name)
    , customDataType(other.customDataType)
    , content(other.content)
    , exportFlag(other.exportFlag)
    , encrypt(other.encrypt)
{
    copyVariablesFrom(other);
}

GlobalVars::GlobalVars(const GlobalVars& other)
    : VariableList()
    , name(other.name)
    , exportFlag(other.exportFlag)
{
    copyVariablesFrom(other);
}

bool VariableManage::addGlobalVar(std::shared_ptr<GlobalVars> list)
{
    return ModelContainer::append(globalVars, std::move(list));
}

bool VariableManage::insertGlobalVar(int index, std::shared_ptr<GlobalVars> list)
{
    return ModelContainer::insertAt(globalVars, index, std::move(list));
}

bool VariableManage::deleteGlobalVar(const std::shared_ptr<GlobalVars>& list)
{
    return ModelContainer::removeObject(globalVars, list);
}

void VariableManage::clearGlobalVar()
{
    globalVars.clear();
}

ExtraPous::ExtraPous(const ExtraPous& other)
{
    for (const auto& pou : other.extraPous)
        extraPous.push_back(pou ? std::make_shared<ExtraPou>(*pou) : std::make_shared<ExtraPou>());
}

void ExtraPous::addVariable(std::shared_ptr<ExtraPou> pou)
{
    ModelContainer::append(extraPous, std::move(pou));
}

bool ExtraPous::insertVariable(int index, std::shared_ptr<ExtraPou> pou)
{
    return ModelContainer::insertAt(extraPous, index, std::move(pou));
}

bool ExtraPous::deleteVariable(const std::shared_ptr<ExtraPou>& pou)
{
    if (!pou)
        return true;
    const auto found = std::find_if(extraPous.begin(), extraPous.end(),
                                    [&pou](const auto& held) { return held && held->name == pou->name; });
    if (found != extraPous.end())
        extraPous.erase(found);
    return true;
}

bool ExtraPous::deleteVariable(const QString& name)
{
    return ModelContainer::removeByName(extraPous, name);
}

void ExtraPous::clearVariable()
{
    extraPous.clear();
}

FolderInfo::FolderInfo(const FolderInfo& other)
    : name(other.name)
    , folderType(other.folderType)
    , contents(other.contents)
    , exportFlag(other.exportFlag)
{
    for (const auto& folder : other.subFolders)
        subFolders.push_back(folder ? std::make_shared<FolderInfo>(*folder) : std::make_shared<FolderInfo>());
}

bool FolderInfo::deleteFolderInfo(const std::shared_ptr<FolderInfo>& folder)
{
    return ModelContainer::removeObject(subFolders, folder);
}

bool FolderInfo::pathTo(const QString& objectName, QVector<QString>& path) const
{
    path.append(name);
    for (const auto& entry : contents) {
        if (entry.first.compare(objectName, Qt::CaseInsensitive) == 0)
            return true;
    }
    for (const auto& sub : subFolders) {
        if (sub && sub->pathTo(objectName, path))
            return true;
    }
    path.removeLast();
    return false;
}

bool objectFolderPath(const std::vector<std::shared_ptr<FolderInfo>>& topFolders, const QString& objectName,
                      QVector<QString>& path)
{
    for (const auto& top : topFolders) {
        if (top && top->pathTo(objectName, path))
            return true;
    }
    return false;
}

QString CustomDataTypeList::kindSuffix() const
{
    switch (customDataType) {
    case CustomStructType:
        return QStringLiteral(" (STRUCT)");
    case CustomEnumType:
        return QStringLiteral(" (ENUM)");
    case CustomAliasType:
        return QStringLiteral(" (ALIAS)");
    case CustomArrayType:
        return QStringLiteral(" (ARRAY)");
    default:
        return QString();
    }
}

void CustomDataTypeList::rename(const QString& newName)
{
    name = newName;
    if (isDeclaredType())
        content = TypeDeclaration::renamed(content, newName);
}

QDataStream& operator<<(QDataStream& s, const CustomDataTypeList& t)
{
    s << t.name << t.customDataType << t.content << t.encrypt;
    ModelStream::writeCount(s, static_cast<qsizetype>(t.variables.size()));
    if (t.customDataType == CustomStructType || t.customDataType == CustomEnumType)
        t.writeVariablesTo(s);
    return s;
}

QDataStream& operator>>(QDataStream& s, CustomDataTypeList& t)
{
    qint32 count = 0;
    s >> t.name >> t.customDataType >> t.content >> t.encrypt >> count;
    if (ModelStream::isOk(s) && (t.customDataType == CustomStructType || t.customDataType == CustomEnumType))
        t.readVariablesFrom(s, count);
    return s;
}

QDataStream& operator<<(QDataStream& s, const GlobalVars& g)
{
    s << g.name << g.content << g.encrypt;
    ModelStream::writeCount(s, static_cast<qsizetype>(g.variables.size()));
    g.writeVariablesTo(s);
    return s;
}

QDataStream& operator>>(QDataStream& s, GlobalVars& g)
{
    qint32 count = 0;
    s >> g.name >> g.content >> g.encrypt >> count;
    if (ModelStream::isOk(s))
        g.readVariablesFrom(s, count);
    return s;
}

QDataStream& operator<<(QDataStream& s, const VariableManage& m)
{
    s << m.reservedText1 << m.reservedText2;
    ModelStream::writeSequence(s, m.globalVars);
    return s;
}

QDataStream& operator>>(QDataStream& s, VariableManage& m)
{
    s >> m.reservedText1 >> m.reservedText2;
    ModelStream::readSequence<GlobalVars>(s, m.globalVars, 12);
    return s;
}

QDataStream& operator<<(QDataStream& s, const ExtraPou& p)
{
    s << p.name << p.language;
    switch (p.language) {
    case 0:
        s << p.bodyText;
        break;
    case 1:
        s << p.ladderNetwork;
        break;
    case 3:
        s << p.fbdNetwork;
        break;
    default:
        break;
    }
    return s;
}

QDataStream& operator>>(QDataStream& s, ExtraPou& p)
{
    s >> p.name >> p.language;
    switch (p.language) {
    case 0:
        s >> p.bodyText;
        break;
    case 1:
        s >> p.ladderNetwork;
        break;
    case 3:
        s >> p.fbdNetwork;
        break;
    default:
        break;
    }
    return s;
}

QDataStream& operator<<(QDataStream& s, const ExtraPous& p)
{
    ModelStream::writeSequence(s, p.extraPous);
    return s;
}

QDataStream& operator>>(QDataStream& s, ExtraPous& p)
{
    ModelStream::readSequence<ExtraPou>(s, p.extraPous, 2 * ModelStream::kMinElementBytes);
    return s;
}

QDataStream& operator<<(QDataStream& s, const FolderInfo& f)
{
    s << f.name << f.folderType << f.encrypt;
    ModelStream::writeCount(s, static_cast<qsizetype>(f.contents.size()));
    for (const auto& entry : f.contents)
        s << entry.first;
    ModelStream::writeSequence(s, f.subFolders);
    return s;
}

QDataStream& operator>>(QDataStream& s, FolderInfo& f)
{
    ModelStream::NestingGuard guard(s);
    if (!guard.ok())
        return s;
    s >> f.name >> f.folderType >> f.encrypt;
    const int count = ModelStream::readCount(s);
    for (int i = 0; i < count && ModelStream::isOk(s); ++i) {
        QString name;
        s >> name;
        if (ModelStream::isOk(s))
            f.contents.emplace(name, true);
    }
    ModelStream::readSequence<FolderInfo>(s, f.subFolders, 13);
    return s;
}

} // namespace ZELStudio
