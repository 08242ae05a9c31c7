#include "parser/importreport.h"

#include <QDomNode>

#include <algorithm>
#include <vector>

namespace ZELStudio {

void ImportReport::clear()
{
    m_kinds.clear();
    m_notes.clear();
}

namespace {

// An element's step of a path: its tag, and its name where it has one.
QString pathStep(const QString& tag, const QString& name)
{
    return name.isEmpty() ? tag : QStringLiteral("%1[%2]").arg(tag, name);
}

} // namespace

void ImportReport::countElement(const QString& kind, const QDomNode& node)
{
    QStringList steps;
    for (QDomNode n = node; n.isElement(); n = n.parentNode())
        steps.prepend(pathStep(n.toElement().tagName(), n.toElement().attribute(QStringLiteral("name"))));
    countAt(kind, node.lineNumber(), steps.join(QLatin1Char('/')));
}

void ImportReport::countElement(const QString& kind, const XmlTree::Element& element)
{
    QStringList steps;
    for (XmlTree::Element e = element; !e.isNull(); e = e.parentNode())
        steps.prepend(pathStep(e.tagName(), e.attribute(QStringLiteral("name"))));
    countAt(kind, element.lineNumber(), steps.join(QLatin1Char('/')));
}

void ImportReport::countAt(const QString& kind, int line, const QString& path)
{
    auto it = m_kinds.find(kind);
    if (it == m_kinds.end()) {
        Kind entry;
        entry.firstLine = line;
        entry.firstPath = path;
        entry.order = int(m_kinds.size());
        it = m_kinds.emplace(kind, entry).first;
    }
    ++it->second.count;
}

void ImportReport::addNote(const QString& note)
{
    m_notes << note;
}

int ImportReport::count(const QString& kind) const
{
    const auto it = m_kinds.find(kind);
    return it == m_kinds.end() ? 0 : it->second.count;
}

QString ImportReport::text() const
{
    QStringList lines;
    if (!m_kinds.empty()) {
        // In the order the kinds were first met.
        std::vector<std::pair<QString, Kind>> kinds(m_kinds.begin(), m_kinds.end());
        std::sort(kinds.begin(), kinds.end(),
                  [](const auto& a, const auto& b) { return a.second.order < b.second.order; });
        QStringList counts;
        for (const auto& kind : kinds)
            counts << QStringLiteral("%1: %2").arg(kind.first).arg(kind.second.count);
        lines << QStringLiteral("Not imported (the project cannot hold them): ") + counts.join(QLatin1String(", "));
        for (const auto& kind : kinds)
            lines << QStringLiteral("%1: first at line %2 (%3)")
                         .arg(kind.first)
                         .arg(kind.second.firstLine)
                         .arg(kind.second.firstPath);
    }
    lines << m_notes;
    return lines.join(QLatin1Char('\n'));
}

} // namespace ZELStudio
