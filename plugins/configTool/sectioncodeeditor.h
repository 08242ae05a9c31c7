#pragma once

// The XML view of the description tool: the kit's code editor with one
// addition, highlightSection, which selects the first whole-word
// occurrence of a page name and marks its line.

#include <QCodeEditor>

#include <QList>
#include <QTextEdit>

namespace ZELCONFIG {

class SectionCodeEditor : public QCodeEditor
{
    Q_OBJECT
public:
    explicit SectionCodeEditor(QWidget* parent = nullptr);

    const QList<QTextEdit::ExtraSelection>& sectionHighlights() const { return m_sectionHighlights; }

public slots:
    void highlightSection(QString text);

private:
    QList<QTextEdit::ExtraSelection> m_sectionHighlights;
};

} // namespace ZELCONFIG
