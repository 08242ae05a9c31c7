#include "sectioncodeeditor.h"

#include "haldenuimanager.h"

#include <QColor>
#include <QTextCursor>
#include <QTextDocument>
#include <QXMLHighlighter>

namespace ZELCONFIG {

SectionCodeEditor::SectionCodeEditor(QWidget* parent)
    : QCodeEditor(parent)
{
    setHighlighter(new QXMLHighlighter(document()));
}

void SectionCodeEditor::highlightSection(QString text)
{
    m_sectionHighlights.clear();
    QTextCursor start = textCursor();
    start.setPosition(0);
    // Whole words only: letter case is ignored.
    const QTextCursor found = document()->find(text, start, QTextDocument::FindWholeWords);
    setTextCursor(found);

    QTextEdit::ExtraSelection mark;
    mark.format.setBackground(QColor(HaldenUIManager::instance()->getColorValue(QStringLiteral("MAIN_YELLOW_COLOR"))));
    mark.format.setProperty(QTextFormat::FullWidthSelection, true);
    mark.cursor = textCursor();
    mark.cursor.clearSelection();
    m_sectionHighlights.append(mark);
    setExtraSelections(m_sectionHighlights);
}

} // namespace ZELCONFIG
