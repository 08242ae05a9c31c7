#include "zelcompileinfoviewer.h"

#include "base/zelconfig.h"
#include "code/ieccodemanager.h"
#include "compilesource.h"
#include "debugmanager.h"
#include "log/log.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

namespace ZELStudio {

namespace {

constexpr const char* kContext = "ZELStudio::ZELCompileInfoViewer";
constexpr const char* kPositionHead = "%s-%s..%s-%s:";

quint64 readUnsigned(const QString& text, bool* ok)
{
    return text.toULongLong(ok, 10);
}

// The index of the part of a message that holds its level (" error", else
// " warning"), the part before it being the position; -1 when there is none.
int levelPart(const QStringList& parts)
{
    const int e = parts.indexOf(QStringLiteral(" error"));
    const int w = parts.indexOf(QStringLiteral(" warning"));
    if (e > 0)
        return qMax(e, w);
    if (w > 0)
        return w;
    return -1;
}

// The line of the generated program a position part names: a decimal
// number, else the number before its first "-".
bool generatedLine(const QString& positionPart, quint64& line)
{
    const QString position = positionPart.trimmed();
    bool ok = false;
    line = readUnsigned(position, &ok);
    if (!ok)
        line = readUnsigned(position.section(QLatin1Char('-'), 0, 0), &ok);
    return ok;
}

// The number between an item's first "=" and the next "=" (or its end); 0
// when it does not read.
int itemValue(const QString& item, int base)
{
    const int equals = item.indexOf(QLatin1Char('='));
    if (equals < 0)
        return 0;
    const int next = item.indexOf(QLatin1Char('='), equals + 1);
    const QString text = item.mid(equals + 1, next < 0 ? -1 : next - equals - 1).trimmed();
    bool ok = false;
    const int value = text.toInt(&ok, base);
    return ok ? value : 0;
}

} // namespace

ZELCompileInfoViewer::ZELCompileInfoViewer(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    qRegisterMetaType<std::vector<std::shared_ptr<CompileErrorLineInfo>>>();
    initCompileErrorTrans();
    connect(&m_manager, &ZELCompileManager::printInfoSignals, this,
            qOverload<const QString&>(&ZELCompileInfoViewer::printInfoSlots));
    connect(&m_manager, &ZELCompileManager::compileFinishedSignals, this, &ZELCompileInfoViewer::compileFinishedSlots);
    connect(&m_manager, &ZELCompileManager::startCompile, this, &ZELCompileInfoViewer::buildEnded);
    connect(&m_manager, &ZELCompileManager::currentCompileDeviceSignals, this,
            &ZELCompileInfoViewer::currentCompileDeviceSlots);
    connect(&m_manager, &ZELCompileManager::currentCompileState, this, &ZELCompileInfoViewer::currentCompileStateSlots);
    connect(&m_manager, &ZELCompileManager::handleCaptureOpt, this, [this](int deviceNum) {
        showDueSummary();
        emit handleCaptureOpt(deviceNum);
    });
    connect(&m_manager, &ZELCompileManager::printSoftwareErrorInfoSignal, this,
            &ZELCompileInfoViewer::printSoftwareErrorInfoSlots);
}

void ZELCompileInfoViewer::initCompileErrorTrans()
{
    for (const char* text : compileMessageCatalogue())
        (void)QCoreApplication::translate(kContext, text);
}

QString ZELCompileInfoViewer::translate(const QString& text)
{
    const QByteArray key = text.toUtf8();
    return QCoreApplication::translate(kContext, key.constData());
}

CompileTranslation ZELCompileInfoViewer::getCompileErrorTrans(const QString& text)
{
    return ZELStudio::getCompileErrorTrans(text, m_counts, m_currentKey, &ZELCompileInfoViewer::translate);
}

int ZELCompileInfoViewer::compileProject()
{
    QVector<IecFile> files = QSingleton<IECCodeManager>::getInstance()->getIecFile();
    if (files.isEmpty() || m_manager.isBuilding())
        return -1;
    m_summaryDue = false;
    printInfoSlots(tr("Compile IEC61131-3 text code..."));
    return m_manager.compile(files) ? 0 : -1;
}

int ZELCompileInfoViewer::getCompileErrorNum(const QString& deviceName) const
{
    return m_counts.value(deviceName.toUpper()).first;
}

int ZELCompileInfoViewer::getCompileWarningNum(const QString& deviceName) const
{
    return m_counts.value(deviceName.toUpper()).second;
}

void ZELCompileInfoViewer::deleteDeviceForCompileQuestion(const QString& deviceName)
{
    m_counts.remove(deviceName.toUpper());
}

void ZELCompileInfoViewer::renameDeviceForCompileQuestion(const QString& oldName, const QString& newName)
{
    const QString oldKey = oldName.toUpper();
    if (!m_counts.contains(oldKey))
        return;
    m_counts.insert(newName.toUpper(), m_counts.take(oldKey));
}

void ZELCompileInfoViewer::insertCompileText(QString text, int level, const QStringList& tag)
{
    QTextCharFormat format = currentCharFormat();
    switch (level) {
    case QtDebugMsg:
    case QtInfoMsg:
        format.setForeground(ZELConfig::getUIStyleType() == 2 ? QColor(Qt::white) : QColor(Qt::black));
        break;
    case QtWarningMsg: format.setForeground(QColor(Qt::darkYellow)); break;
    case QtCriticalMsg:
    case QtFatalMsg: format.setForeground(QColor(Qt::darkRed)); break;
    default: break;
    }
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    format.setProperty(QTextFormat::UserProperty, tag);
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // Each line is a block of the document; the last, empty block takes the
    // next insertion.
    const QStringList lines = text.left(text.size() - 1).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        QString shown = line;
        if (shown.endsWith(QLatin1Char('\r')))
            shown.chop(1);
        cursor.insertText(shown, format);
        cursor.insertBlock();
    }
    setTextCursor(cursor);
    ensureCursorVisible();
}

void ZELCompileInfoViewer::reportError(int level)
{
    if (level == 2 || level == 3)
        emit compileProcessInfo(0, 0, tr("Compilation error occurred"));
}

void ZELCompileInfoViewer::showDueSummary()
{
    if (!m_summaryDue)
        return;
    m_summaryDue = false;
    const QPair<int, int> counts = m_counts.value(m_currentKey, qMakePair(0, 0));
    insertCompileText(formatErrorInfo(translate(QLatin1String(kCompileSummaryText)),
                                      {QString::number(counts.first), QString::number(counts.second)}),
                      QtInfoMsg, QStringList());
}

void ZELCompileInfoViewer::buildEnded(bool started)
{
    // A build that could not go on (a child that did not start) has ended
    // here; a crashed child is followed by its end, and the build goes on.
    if (!started && !m_manager.isBuilding())
        showDueSummary();
    emit startCompile(started);
}

void ZELCompileInfoViewer::printInfoSlots(const QString& text)
{
    if (text.contains(QLatin1String("error(s) found. Bailing out!"), Qt::CaseInsensitive))
        m_summaryDue = false; // the compiler's own line becomes the summary
    if (!text.contains(QLatin1String(kPositionHead))) {
        const CompileTranslation t = getCompileErrorTrans(text);
        insertCompileText(t.text, t.level, QStringList());
        reportError(t.level);
        return;
    }
    const QStringList parts = text.split(QStringLiteral("\r\n"));
    for (const QString& part : parts) {
        const CompileTranslation t = getCompileErrorTrans(part);
        QString shown = t.text;
        QStringList tag;
        if (!shown.isEmpty()) {
            const int colon = shown.indexOf(QLatin1Char(':'));
            const int e = shown.indexOf(QLatin1String(" error"));
            const int w = shown.indexOf(QLatin1String(" warning"));
            if (colon > 0 && (e > 0 || w > 0)) {
                shown = shown.mid(e > 0 ? e : w).trimmed();
                tag << t.text.left(colon);
            }
        }
        tag << m_currentName;
        insertCompileText(shown, t.level, tag);
        reportError(t.level);
    }
}

void ZELCompileInfoViewer::printInfoSlots(const QString& text, QtMsgType type)
{
    const CompileTranslation t = getCompileErrorTrans(text);
    insertCompileText(t.text, type, QStringList());
    reportError(t.level);
}

void ZELCompileInfoViewer::printInfoSlots(const QString& deviceName, const QStringList& errors)
{
    m_pending[deviceName] += errors;
}

void ZELCompileInfoViewer::insertCheckLine(const char* format, const QStringList& args, const QStringList& tag)
{
    const CompileTranslation t = getCompileErrorTrans(QLatin1String(format));
    insertCompileText(formatErrorInfo(t.text, args), QtWarningMsg, tag);
}

void ZELCompileInfoViewer::currentCompileDeviceSlots(const QString& deviceName)
{
    showDueSummary(); // the previous device's build is over
    m_summaryDue = true;
    m_currentKey = deviceName.toUpper();
    m_currentName = deviceName;
    m_counts.insert(m_currentKey, qMakePair(0, 0));
    auto* code = QSingleton<IECCodeManager>::getInstance();
    auto* store = QSingleton<ZELParserManager>::getInstance();

    for (const QStringList& row : code->getVarConflictInfo(deviceName))
        if (row.size() > 5)
            insertCheckLine("warning: C0600: variable '%s' address conflict.", {row.at(1)},
                            QStringList{QStringLiteral("0"), deviceName} + row);
    for (const QStringList& row : code->getLibConflictInfo(deviceName))
        if (row.size() > 4)
            insertCheckLine("warning: C0700: '%s' %s.", {row.at(1), row.at(4)},
                            QStringList{QStringLiteral("1"), deviceName} + row);
    const auto configuration = store->getMainConfiguration(deviceName);
    if (configuration && configuration->device.identification.type.toInt() == 50001) {
        const QMap<QString, QStringList> byPriority = store->getTaskConflictByPriority(deviceName);
        for (auto it = byPriority.cbegin(); it != byPriority.cend(); ++it)
            if (!it.key().isEmpty() && it.value().size() > 1)
                insertCheckLine("warning: C0800: Tasks '%s' have the same priority [%s].",
                                {it.value().join(QStringLiteral(", ")), it.key()},
                                QStringList{QStringLiteral("3"), deviceName} + it.value());
    }
    const std::pair<const char*, const char*> stationChecks[] = {
        {"StationNumber", "warning: C0900: Station number '%s' is assigned to multiple '%s' sites [%s]."},
        {"IpAddr", "warning: C0901: IP Address '%s' is assigned to multiple '%s' sites [%s]."}};
    for (const auto& check : stationChecks) {
        const auto buses = store->getNetSlaveStationConflictByIdentifierName(deviceName, QLatin1String(check.first));
        for (auto bus = buses.cbegin(); bus != buses.cend(); ++bus)
            for (auto value = bus.value().cbegin(); value != bus.value().cend(); ++value)
                if (value.value().size() > 1)
                    insertCheckLine(check.second, {value.key(), bus.key(), value.value().join(QStringLiteral(", "))},
                                    QStringList{QStringLiteral("2"), deviceName, bus.key()} + value.value());
    }

    if (m_pending.contains(deviceName)) {
        bool anyError = false;
        for (const QString& message : m_pending.take(deviceName)) {
            const CompileTranslation t = getCompileErrorTrans(message);
            if (!t.text.startsWith(QLatin1String("project.st:")))
                continue;
            const QString rest = t.text.mid(int(qstrlen("project.st:")));
            QString shown = rest;
            QStringList tag;
            const int colon = rest.indexOf(QLatin1Char(':'));
            const int e = rest.indexOf(QLatin1String(" error"));
            if (colon > 0 && e > 0) {
                shown = rest.mid(e).trimmed();
                tag << rest.left(colon);
            }
            tag << deviceName;
            insertCompileText(shown, t.level, tag);
            anyError = anyError || t.level == 2 || t.level == 3;
        }
        if (anyError)
            emit compileProcessInfo(0, 0, tr("Compilation error occurred"));
    }
    extractErrorLines();
}

void ZELCompileInfoViewer::currentCompileStateSlots(const QString& info)
{
    emit compileProcessInfo(0, 0, info);
}

void ZELCompileInfoViewer::printSoftwareErrorInfoSlots(const QString& deviceName, int errorType,
                                                       const QList<QStringList>& listInfo)
{
    if (errorType != 4)
        return;
    auto* store = QSingleton<ZELParserManager>::getInstance();
    for (const QStringList& entry : listInfo) {
        if (entry.size() < 4)
            continue;
        const int maxByte = store->getMaxByteIndexByZone(deviceName, entry.at(2));
        const CompileTranslation t =
            getCompileErrorTrans(QStringLiteral("error: C0505: The '%s' address [%s] exceeds the range of Zone %s [%s~%s]."));
        insertCompileText(formatErrorInfo(t.text, {entry.at(1), entry.at(3), entry.at(2), QStringLiteral("0"),
                                                   QString::number(maxByte)}),
                          QtCriticalMsg, QStringList{QStringLiteral("4"), deviceName} + entry);
    }
    extractErrorLines();
}

void ZELCompileInfoViewer::compileFinishedSlots(bool result)
{
    emit compileFinishedSignals(result);
    extractErrorLines();
    // The progress line follows the result: a failed step is no completion.
    emit compileProcessInfo(0, 0, result ? tr("Compilation completed") : tr("Compilation error occurred"));
}

void ZELCompileInfoViewer::clearInfoSlots()
{
    ZELLogger::writeLogInfo(0, QStringLiteral("ZELCompileInfoViewer::clear"), false);
    clear();
}

QStringList ZELCompileInfoViewer::lineTag(int blockNumber) const
{
    const QTextBlock block = document()->findBlockByNumber(blockNumber);
    if (!block.isValid())
        return QStringList();
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::NextCharacter); // the format of the line's first character
    return cursor.charFormat().property(QTextFormat::UserProperty).toStringList();
}

void ZELCompileInfoViewer::extractErrorLines()
{
    std::vector<std::shared_ptr<CompileErrorLineInfo>> records;
    QString lastDevice;
    int kind = 0;
    const auto solutionDevice = QString::fromStdString(QSingleton<DebugManager>::getInstance()->getCurDeviceName());
    for (int i = 0; i < document()->blockCount(); ++i) {
        QString text = document()->findBlockByNumber(i).text();
        const QStringList tag = lineTag(i);
        const bool isError = text.startsWith(QLatin1String("error"));
        const bool isWarning = !isError && text.startsWith(QLatin1String("warning"));
        if (!tag.isEmpty() && (isError || isWarning)) {
            bool checkKind = false;
            const int check = tag.size() > 1 ? tag.first().toInt(&checkKind) : -1;
            if (tag.size() > 1 && checkKind) {
                auto record = std::make_shared<CompileErrorLineInfo>();
                record->type = isError ? 2 : 1;
                record->isCheckItem = true;
                record->infoList = tag;
                const int colon = text.indexOf(QLatin1Char(':'), 1);
                record->message = colon > 0 ? text.mid(colon + 1).trimmed() : QString();
                record->deviceName = tag.at(1);
                if (isError && check == 4 && tag.size() > 3)
                    record->fileName = tag.at(3);
                if (isWarning) {
                    if (check == 0 && tag.size() > 4) {
                        record->fileName = tag.at(4);
                        record->line = quint64(qMax(0LL, tag.value(2).toLongLong()));
                    } else if (check == 1) {
                        record->fileName = tr("Library Manager");
                        record->line = quint64(qMax(0LL, tag.value(5).toLongLong()));
                    } else if (check == 2 && tag.size() > 2) {
                        record->fileName = tag.at(2);
                    } else if (check == 3) {
                        record->fileName = tag.mid(2).join(QStringLiteral(", "));
                    }
                }
                records.push_back(record);
                kind = isError ? 2 : 1;
                continue;
            }
            text = tag.first() + QStringLiteral(": ") + text;
            kind = isError ? 2 : 1;
        }
        const QStringList parts = text.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        const int n = levelPart(parts);
        quint64 stLine = 0;
        if (n < 0 || !generatedLine(parts.at(n - 1), stLine))
            continue;
        auto record = std::make_shared<CompileErrorLineInfo>();
        record->type = kind;
        record->stLine = stLine;
        record->message = parts.mid(n + 1).join(QLatin1Char(':')).trimmed();
        // A line built by a device names it in its tag: the problem is that
        // device's, whichever the debugger is on.
        record->deviceName = tag.isEmpty() ? solutionDevice : tag.last();
        const CompileSource source = CompileSource::find(record->deviceName, stLine);
        if (source.kind != CompileSource::None) {
            record->fileName = source.objectName;
            record->sectionNum = source.sectionNum;
            record->line = source.line;
        }
        lastDevice = record->deviceName;
        records.push_back(record);
    }
    emit errorLines(lastDevice, records);
}

void ZELCompileInfoViewer::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    QTextCursor line = textCursor();
    line.movePosition(QTextCursor::StartOfBlock);
    line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    const QStringList tag = line.charFormat().property(QTextFormat::UserProperty).toStringList();

    bool checkLine = false;
    if (tag.size() > 1)
        tag.first().toInt(&checkLine);
    if (checkLine) {
        emit warningString(tag.at(1), tag);
        return;
    }
    QString text = line.selectedText();
    QString device;
    if (tag.isEmpty()) {
        device = QString::fromStdString(QSingleton<DebugManager>::getInstance()->getCurDeviceName());
    } else {
        if (text.startsWith(QLatin1String("error"))) {
            text = tag.first() + QStringLiteral(": ") + text;
        } else if (text.startsWith(QLatin1String("warning"))) {
            if (tag.size() == 1)
                text = tag.first() + QStringLiteral(": ") + text;
            else
                emit warningString(tag.at(1), tag);
        }
        device = tag.last();
    }
    if (text.startsWith(QLatin1String("warning"))) {
        emit errorString(text);
        return;
    }

    const QStringList parts = text.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const int n = levelPart(parts);
    quint64 stLine = 0;
    if (n > 0 && generatedLine(parts.at(n - 1), stLine)) {
        const CompileSource source = CompileSource::find(device, stLine);
        switch (source.kind) {
        case CompileSource::PouLine: emit errorLine(device, source.objectName, source.sectionNum, source.line); break;
        case CompileSource::VarRow: emit errorVarIndex(device, source.objectName, source.line, true); break;
        case CompileSource::VarText: emit errorVarLine(device, source.objectName, source.line, false); break;
        case CompileSource::None: break;
        }
    }
    if (parts.size() > 1 && parts.first().startsWith(QLatin1String("Ecat"))) {
        const QString ecatDevice = QString::fromStdString(QSingleton<DebugManager>::getInstance()->getCurDeviceName());
        int index = 0, subIndex = 0, slaveNum = 0;
        for (const QString& item : parts.at(1).split(QLatin1Char(','))) {
            const QString trimmed = item.trimmed();
            if (trimmed.startsWith(QLatin1String("SlaveNum")))
                slaveNum = itemValue(trimmed, 10);
            else if (trimmed.startsWith(QLatin1String("Index")))
                index = itemValue(trimmed, 16);
            else if (trimmed.startsWith(QLatin1String("subIndex")))
                subIndex = itemValue(trimmed, 16);
        }
        emit errorIndex(ecatDevice, index, subIndex, slaveNum);
    }
    setTextCursor(line);
}

} // namespace ZELStudio
