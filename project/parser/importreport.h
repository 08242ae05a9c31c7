#pragma once

// What a PLCopen XML import could not carry into the project: element
// kinds the model cannot hold, counted with the line of their first
// occurrence, and notes on parts that were left out. The import itself
// still succeeds; the caller shows the text once.

#include "xmltree.h"

#include <QString>
#include <QStringList>

#include <map>

class QDomNode;

namespace ZELStudio {

class ImportReport
{
public:
    void clear();
    // One more element of this kind that was not imported.
    void countElement(const QString& kind, const QDomNode& node);
    void countElement(const QString& kind, const XmlTree::Element& element);
    void addNote(const QString& note);

    bool isEmpty() const { return m_kinds.empty() && m_notes.isEmpty(); }
    int count(const QString& kind) const;
    // Empty when nothing was lost; else a first line
    // "Not imported (the project cannot hold them): connector: 2, continuation: 2",
    // one line per kind with the line and the element path of its first
    // occurrence, then the notes.
    QString text() const;

private:
    // Counts one element of kind found at line, at that path.
    void countAt(const QString& kind, int line, const QString& path);
    struct Kind {
        int count = 0;
        int firstLine = 0;
        int order = 0;
        QString firstPath; // "project/types/pous/pou[Chart]/body/SFC/macroStep"
    };
    std::map<QString, Kind> m_kinds;
    QStringList m_notes;
};

} // namespace ZELStudio
