#include "editorfold.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <vector>

namespace ZELEditor {

namespace {

// A keyword matches a line (already upper-cased and trimmed) when it stands
// at its start as a whole word; custom keywords may also match by prefix
// when they occur nowhere as a whole word (symbols such as "#").
class KeywordMatcher
{
public:
    explicit KeywordMatcher(bool customFold) : m_customFold(customFold) {}

    bool matches(const QString& keyword, const QString& line)
    {
        auto it = m_patterns.find(keyword);
        if (it == m_patterns.end())
            it = m_patterns.insert(keyword, QRegularExpression(QStringLiteral("\\b") + keyword + QStringLiteral("\\b")));
        const int at = it.value().match(line).capturedStart();
        if (at == 0)
            return true;
        return m_customFold && at == -1 && line.startsWith(keyword);
    }

private:
    bool m_customFold;
    QHash<QString, QRegularExpression> m_patterns;
};

} // namespace

FoldResult computeFoldRegions(const FoldInput& input)
{
    FoldResult result;
    std::vector<EditorFold> stack;
    KeywordMatcher matcher(input.customFold);
    for (int i = 0; i < input.lines.size(); ++i) {
        const QString u = input.lines.at(i).toUpper().trimmed();
        if (u.isEmpty())
            continue;
        if (!stack.empty()) {
            const EditorFold& top = stack.back();
            for (const QString& stop : top.stopKeys) {
                if (!matcher.matches(stop, u))
                    continue;
                EditorFold done = top;
                stack.pop_back();
                done.endLine = i - 1;
                done.folded = done.endLine < input.hidden.size() && input.hidden.at(done.endLine);
                result.regions.insert(done.startLine, done);
                for (int line = done.startLine + 1; line <= done.endLine - 1; ++line) {
                    if (!result.lines.contains(line))
                        result.lines.insert(line, false);
                }
                result.lines.insert(done.endLine, true);
                break;
            }
        }
        for (const QString& key : input.startKeys) {
            if (!matcher.matches(key, u))
                continue;
            // "PROGRAM P1 WITH T1 : MainProg;" declares an instance inside a
            // resource; it does not open a program body.
            if (key == QLatin1String("PROGRAM") && u.contains(QLatin1Char(':')))
                break;
            EditorFold open;
            open.startLine = i;
            open.startKey = key;
            open.stopKeys = input.stopKeys.value(key);
            stack.push_back(open);
            break;
        }
    }
    return result;
}

bool readFoldKeyWords(QIODevice* device, QHash<QString, QStringList>& table, QStringList& order)
{
    if (!device)
        return false;
    QXmlStreamReader reader(device);
    QString name;
    QStringList stops;
    bool inStop = false;
    const auto store = [&]() {
        if (stops.isEmpty())
            return;
        table.insert(name, stops);
        order.append(name);
        stops.clear();
    };
    while (!reader.atEnd() && !reader.hasError()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (reader.name() == QLatin1String("start")) {
                store();
                name = reader.attributes().value("name").toString();
            } else if (reader.name() == QLatin1String("stop")) {
                inStop = true;
            }
        } else if (token == QXmlStreamReader::Characters && inStop) {
            stops.append(reader.text().toString());
            inStop = false;
        }
    }
    store();
    return !reader.hasError();
}

} // namespace ZELEditor
