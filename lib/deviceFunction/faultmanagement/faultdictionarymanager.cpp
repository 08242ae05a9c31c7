#include "faultdictionarymanager.h"

#include "paths/apppaths.h"
#include "zelconfig.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSettings>
#include <QTextCodec>

#include <climits>

namespace ZELStudio {

namespace {

QMutex g_rootMutex;
QString g_root;

int codeOf(const QString& text)
{
    return text.toInt(nullptr, 10);
}

} // namespace

QString faultCategoryText(const QString& category)
{
    if (category == QLatin1String("1"))
        return QStringLiteral("NO.1");
    if (category == QLatin1String("2"))
        return QStringLiteral("NO.2");
    if (category == QLatin1String("3"))
        return QCoreApplication::translate("ZELStudio::FaultInfoTipsDialog", "Warning");
    if (category == QLatin1String("4"))
        return QCoreApplication::translate("ZELStudio::FaultInfoTipsDialog", "Fault");
    return QCoreApplication::translate("ZELStudio::FaultInfoTipsDialog", "unknown");
}

void FaultDictionaryManager::setDictionaryRoot(const QString& rootDir)
{
    QMutexLocker locker(&g_rootMutex);
    g_root = rootDir;
}

FaultDictionaryManager::FaultDictionaryManager()
{
    QString root;
    {
        QMutexLocker locker(&g_rootMutex);
        root = g_root;
    }
    if (root.isEmpty())
        root = AppPaths::programDir() + QStringLiteral("/parameter");
    initFaultDictionaryAnalysis(root, ZELConfig::getFileNameSuffixByLanguage());
}

FaultDictionaryManager::FaultDictionaryManager(const QString& rootDir, const QString& languageSuffix)
{
    initFaultDictionaryAnalysis(rootDir, languageSuffix);
}

bool FaultDictionaryManager::initFaultDictionaryAnalysis(const QString& rootDir, const QString& languageSuffix)
{
    m_fileTag = QStringLiteral("_FaultList") + languageSuffix;
    m_faultDictionary.clear();
    // Matched by hand: the dictionaries are named in any letter case, which
    // the file system's own name filters would not ignore everywhere.
    const QString iniEnd = m_fileTag + QStringLiteral(".ini");
    const QString csvEnd = m_fileTag + QStringLiteral(".csv");
    QDirIterator it(rootDir, QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = it.fileName();
        if (name.endsWith(iniEnd, Qt::CaseInsensitive) || name.endsWith(csvEnd, Qt::CaseInsensitive))
            parseFaultDictionaryFile(path);
    }
    return true;
}

bool FaultDictionaryManager::parseFaultDictionaryFile(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(QLatin1String("ini"), Qt::CaseInsensitive) == 0)
        return parseFaultDictionaryIniFile(path);
    if (suffix.compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0)
        return parseFaultDictionaryExcelFile(path);
    return false;
}

QString FaultDictionaryManager::modelPartOf(const QString& path) const
{
    const QString base = QFileInfo(path).completeBaseName();
    const int at = base.indexOf(m_fileTag);
    return at < 0 ? base : base.left(at);
}

bool FaultDictionaryManager::parseFaultDictionaryIniFile(const QString& path)
{
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() == QSettings::AccessError)
        return false;
    QMap<int, FaultDictionaryInfo> table;
    for (const QString& group : settings.childGroups()) {
        FaultDictionaryInfo entry;
        entry.codeKey = group;
        settings.beginGroup(group);
        for (const QString& key : settings.childKeys()) {
            const QVariant value = settings.value(key);
            if (!value.isValid())
                continue;
            const QString text = value.type() == QVariant::StringList ? value.toStringList().join(QLatin1Char(','))
                                                                       : value.toString();
            if (key.compare(QLatin1String("faultCategory"), Qt::CaseInsensitive) == 0)
                entry.faultCategory = text;
            else if (key.compare(QLatin1String("faultCode"), Qt::CaseInsensitive) == 0)
                entry.faultCode = text;
            else if (key.compare(QLatin1String("faultName"), Qt::CaseInsensitive) == 0)
                entry.faultName = text;
            else if (key.compare(QLatin1String("resettable"), Qt::CaseInsensitive) == 0)
                entry.resettable = text;
            else if (key.startsWith(QLatin1String("occurReason"), Qt::CaseInsensitive))
                entry.occurReasonList.append(text);
            else if (key.startsWith(QLatin1String("confirmMethod"), Qt::CaseInsensitive))
                entry.confirmMethodList.append(text);
            else if (key.startsWith(QLatin1String("solution"), Qt::CaseInsensitive))
                entry.solutionList.append(text);
        }
        settings.endGroup();
        int code = 0;
        if (group.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
            code = group.mid(2).toInt(nullptr, 16);
        else
            code = group.toInt(nullptr, 10);
        table.insert(code, entry);
    }
    m_faultDictionary.insert(modelPartOf(path), table);
    return true;
}

bool FaultDictionaryManager::parseFaultDictionaryExcelFile(const QString& path)
{
    QString model = modelPartOf(path);
    QString category;
    if (model.startsWith(QLatin1String("Faults"), Qt::CaseInsensitive)) {
        model.remove(QLatin1String("Faults"), Qt::CaseInsensitive);
        category = QStringLiteral("4");
    } else if (model.startsWith(QLatin1String("Warning"), Qt::CaseInsensitive)) {
        model.remove(QLatin1String("Warning"), Qt::CaseInsensitive);
        category = QStringLiteral("3");
    } else {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // Spreadsheet programs save these as UTF-8 or, on Chinese systems, GBK.
    QTextCodec::ConverterState state;
    QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0) {
        if (QTextCodec* gbk = QTextCodec::codecForName("GBK"))
            text = gbk->toUnicode(bytes);
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    const QStringList lines = text.split(QStringLiteral("\r\n"));
    if (lines.isEmpty())
        return true;
    QStringList header;
    for (const QString& cell : lines.first().split(QLatin1Char(',')))
        header.append(cell.simplified());

    for (int l = 1; l < lines.size(); ++l) {
        FaultDictionaryInfo entry;
        entry.faultCategory = category;
        const QStringList cells = lines.at(l).split(QLatin1Char(','));
        for (int c = 0; c < cells.size() && c < header.size(); ++c) {
            const QString& column = header.at(c);
            if (column.isEmpty())
                continue;
            const QString cell = cells.at(c).simplified();
            if (column.compare(QLatin1String("Fault Name"), Qt::CaseInsensitive) == 0
                || column.compare(QLatin1String("Warning Name"), Qt::CaseInsensitive) == 0) {
                entry.faultName = cell;
            } else if (column.compare(QLatin1String("Display"), Qt::CaseInsensitive) == 0) {
                entry.faultCode = cell;
                entry.codeKey = cell;
            } else if (column.compare(QLatin1String("Meaning"), Qt::CaseInsensitive) == 0) {
                if (entry.occurReasonList.isEmpty())
                    entry.occurReasonList.append(cell);
            } else if (column.compare(QLatin1String("Description"), Qt::CaseInsensitive) == 0) {
                if (!cell.isEmpty())
                    entry.occurReasonList = QStringList{cell};
            } else if (column.compare(QLatin1String("Action Required"), Qt::CaseInsensitive) == 0) {
                entry.solutionList.append(cell);
            }
        }
        if (entry.codeKey.isEmpty())
            continue;
        const int pages = qMax(entry.occurReasonList.size(),
                               qMax(entry.confirmMethodList.size(), entry.solutionList.size()));
        while (entry.occurReasonList.size() < pages)
            entry.occurReasonList.append(QString());
        while (entry.confirmMethodList.size() < pages)
            entry.confirmMethodList.append(QString());
        while (entry.solutionList.size() < pages)
            entry.solutionList.append(QString());
        QString hex = entry.codeKey;
        if (hex.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
            hex = hex.mid(2);
        bool ok = false;
        const int number = hex.toInt(&ok, 16);
        // Fault codes sit a byte up in the table; a code that does not fit
        // there names no fault a drive reports.
        const bool shifted = category == QLatin1String("4");
        if (!ok || number < 0 || (shifted && number > (INT_MAX >> 8)))
            continue;
        m_faultDictionary[model].insert(shifted ? number << 8 : number, entry);
    }
    return true;
}

QStringList FaultDictionaryManager::getProductModelNameList() const
{
    return m_faultDictionary.keys();
}

QList<int> FaultDictionaryManager::getFaultNumberList(const QString& productModel) const
{
    const auto it = m_faultDictionary.constFind(productModel);
    return it == m_faultDictionary.constEnd() ? QList<int>() : it->keys();
}

const FaultDictionaryInfo* FaultDictionaryManager::find(const QString& productModel, const QString& code) const
{
    const auto model = m_faultDictionary.constFind(productModel);
    if (model == m_faultDictionary.constEnd())
        return nullptr;
    const auto entry = model->constFind(codeOf(code));
    return entry == model->constEnd() ? nullptr : &entry.value();
}

bool FaultDictionaryManager::getFaultDictionaryInfo(const QString& productModel, const QString& code,
                                                    QString& codeKey, QString& category, QString& faultCode,
                                                    QString& faultName, QString& resettable) const
{
    const FaultDictionaryInfo* entry = find(productModel, code);
    if (!entry)
        return false;
    codeKey = entry->codeKey;
    category = entry->faultCategory;
    faultCode = entry->faultCode;
    faultName = entry->faultName;
    resettable = entry->resettable;
    return true;
}

bool FaultDictionaryManager::getFaultDictionaryInfo(const QString& productModel, const QString& code,
                                                    QString& reason, QString& confirmMethod, QString& solution,
                                                    int page) const
{
    const int count = getReasonCount(productModel, code);
    if (page < 0 || page >= count)
        return false;
    const FaultDictionaryInfo* entry = find(productModel, code);
    reason = entry->occurReasonList.at(page);
    confirmMethod = entry->confirmMethodList.at(page);
    solution = entry->solutionList.at(page);
    return true;
}

int FaultDictionaryManager::getReasonCount(const QString& productModel, const QString& code) const
{
    const FaultDictionaryInfo* entry = find(productModel, code);
    if (!entry)
        return 0;
    const int n = entry->occurReasonList.size();
    if (entry->confirmMethodList.size() != n || entry->solutionList.size() != n)
        return 0;
    return n;
}

} // namespace ZELStudio
