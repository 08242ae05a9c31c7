#include "compilemessages.h"

namespace ZELStudio {

namespace {

constexpr int kMessageBytes = 511;

QString cutToBytes(const QString& text, int bytes)
{
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() <= bytes)
        return text;
    int end = bytes;
    while (end > 0 && (quint8(utf8.at(end)) & 0xC0) == 0x80) // not inside a character
        --end;
    utf8.truncate(end);
    return QString::fromUtf8(utf8);
}

void count(CompileCounts& counts, const QString& key, bool error, int& level)
{
    auto it = counts.find(key);
    if (it == counts.end())
        return;
    if (error) {
        ++it->first;
        level = 2;
    } else {
        ++it->second;
        level = 1;
    }
}

bool countByWord(CompileCounts& counts, const QString& key, const QString& word, int& level)
{
    const QString w = word.trimmed();
    if (w.compare(QLatin1String("warning"), Qt::CaseInsensitive) == 0) {
        count(counts, key, false, level);
        return true;
    }
    if (w.compare(QLatin1String("error"), Qt::CaseInsensitive) == 0) {
        count(counts, key, true, level);
        return true;
    }
    return false;
}

} // namespace

QString formatErrorInfo(const QString& format, const QStringList& args)
{
    QString out;
    int next = 0;
    for (int i = 0; i < format.size(); ++i) {
        if (format.at(i) == QLatin1Char('%') && i + 1 < format.size() && format.at(i + 1) == QLatin1Char('s')) {
            if (next < args.size())
                out += args.at(next);
            ++next;
            ++i;
            continue;
        }
        out += format.at(i);
    }
    return cutToBytes(out, kMessageBytes);
}

CompileTranslation getCompileErrorTrans(const QString& text, CompileCounts& counts, const QString& key,
                                        const std::function<QString(const QString&)>& translate)
{
    CompileTranslation result;
    if (text.isEmpty()) {
        result.text = text;
        return result;
    }
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    const bool single = lines.size() == 1;
    for (QString line : lines) {
        if (line.isEmpty())
            continue;
        const int lb = line.indexOf(QLatin1Char('['));
        const int rb = line.lastIndexOf(QLatin1Char(']'));
        if (lb >= 0 && rb == line.size() - 1) {
            const QString head = line.left(lb);
            const QStringList args = line.mid(lb + 1, rb - lb - 1).split(QStringLiteral("#&#"));
            const QStringList headParts = head.split(QLatin1Char(':'));
            if (counts.contains(key) && headParts.size() > 1)
                countByWord(counts, key, headParts.at(1), result.level);
            const int n = args.size();
            if (head.count(QStringLiteral("%s")) == n && n >= 1 && n <= 10)
                result.text += formatErrorInfo(translate(head), args) + QStringLiteral("\r\n");
            else
                result.text += line + QStringLiteral("\r\n");
            continue;
        }
        if (line.endsWith(QLatin1String("error(s) found. Bailing out!"), Qt::CaseInsensitive)) {
            const QPair<int, int> c = counts.value(key, qMakePair(0, 0));
            line = formatErrorInfo(translate(QLatin1String(kCompileSummaryText)),
                                   {QString::number(c.first), QString::number(c.second)});
        } else if (counts.contains(key)) {
            if (line.startsWith(QLatin1String("error:"), Qt::CaseInsensitive)) {
                line = translate(line);
                count(counts, key, true, result.level);
            } else if (line.startsWith(QLatin1String("warning:"), Qt::CaseInsensitive)) {
                line = translate(line);
                count(counts, key, false, result.level);
            } else {
                const QStringList parts = line.split(QLatin1Char(':'));
                if (parts.size() > 3 && !countByWord(counts, key, parts.at(2), result.level))
                    countByWord(counts, key, parts.at(3), result.level);
            }
        }
        result.text += line;
        if (!single)
            result.text += QStringLiteral("\r\n");
    }
    return result;
}

} // namespace ZELStudio
