// Keyword folding of the code text editor: the shared keyword table, the
// background computation of the regions and folding them in the document.
#include "texteditorviewer.h"

#include "basehighlighter.h"
#include "editorresources.h"

#include <QDebug>
#include <QFile>
#include <QTextBlock>
#include <QtConcurrent/QtConcurrentRun>

namespace ZELEditor {

bool TextEditorViewer::sm_bIsLoad = false;
QStringList TextEditorViewer::sm_startKey;
QHash<QString, QStringList> TextEditorViewer::sm_hashKeyWordFold;

void TextEditorViewer::loadFoldKeyWord()
{
    if (sm_bIsLoad)
        return;
    ensureEditorResources();
    const QString path = QStringLiteral(":/resource/fold/fold.xml");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << path << "cannot open";
        sm_bIsLoad = true;
        return;
    }
    readFoldKeyWords(&file, sm_hashKeyWordFold, sm_startKey);
    file.close();
    sm_bIsLoad = true;
}

QHash<QString, QStringList> TextEditorViewer::foldKeyWordTable()
{
    return sm_hashKeyWordFold;
}

QStringList TextEditorViewer::foldStartKeys()
{
    return sm_startKey;
}

void TextEditorViewer::setHashFoldList(const QHash<QString, QStringList>& table)
{
    m_customFold = true;
    m_startKeyList = table.keys();
    for (auto it = table.constBegin(); it != table.constEnd(); ++it)
        sm_hashKeyWordFold.insert(it.key(), it.value());
}

void TextEditorViewer::updateFold()
{
    if (m_foldTimer.isActive()) {
        m_foldPending = true;
        return;
    }
    m_foldPending = false;
    startFoldComputation();
}

void TextEditorViewer::startFoldComputation()
{
    // Everything the computation reads is copied here, on the GUI thread:
    // the user goes on editing and setHashFoldList may change the shared
    // table while it runs.
    FoldInput input;
    input.lines = document()->toPlainText().split(QLatin1Char('\n'));
    input.hidden.reserve(document()->blockCount());
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        input.hidden.append(!block.isVisible());
    input.startKeys = m_startKeyList;
    input.stopKeys = sm_hashKeyWordFold;
    input.customFold = m_customFold;
    m_foldInput = std::move(input);
    ++m_foldComputations;
    m_foldFuture = QtConcurrent::run([this]() { initFold(); });
    m_foldTimer.start();
}

void TextEditorViewer::initFold()
{
    // Pool thread: reads only m_foldInput and writes only the temporary
    // result; the GUI thread touches neither until the future has finished.
    FoldResult result = computeFoldRegions(m_foldInput);
    m_foldMapTemp = std::move(result.regions);
    m_foldLinesTemp = std::move(result.lines);
}

void TextEditorViewer::foldAssign()
{
    m_foldMap = m_foldMapTemp;
    m_foldLines = m_foldLinesTemp;
}

void TextEditorViewer::onFoldTimeout()
{
    if (!m_foldFuture.isFinished())
        return;
    m_foldTimer.stop();
    foldAssign();
    viewport()->update();
    if (m_foldPending) {
        m_foldPending = false;
        startFoldComputation();
    }
}

void TextEditorViewer::showEvent(QShowEvent* e)
{
    if (m_firstShow) {
        m_firstShow = false;
        if (m_highlighter)
            m_highlighter->setDocument(document());
        updateFold();
    }
    QPlainTextEdit::showEvent(e);
}

void TextEditorViewer::handleFold(int line)
{
    const auto found = m_foldMap.find(line);
    if (found == m_foldMap.end())
        return;
    const EditorFold f = found.value();
    QTextDocument* doc = document();
    const auto setVisible = [doc](int from, int to, bool visible) {
        for (int n = from; n <= to; ++n) {
            QTextBlock block = doc->findBlockByNumber(n);
            if (block.isValid())
                block.setVisible(visible);
        }
    };
    int i = f.startLine + 1;
    if (f.folded) {
        while (i <= f.endLine) {
            const auto nested = m_foldMap.constFind(i);
            if (nested != m_foldMap.constEnd()) {
                if (nested->folded)
                    setVisible(i, i, true);
                else
                    setVisible(nested->startLine, nested->endLine, true);
                i = qMax(nested->endLine, i) + 1;
            } else {
                setVisible(i, i, true);
                ++i;
            }
        }
        found->folded = false;
    } else {
        while (i <= f.endLine) {
            const auto nested = m_foldMap.constFind(i);
            if (nested != m_foldMap.constEnd()) {
                setVisible(nested->startLine, nested->endLine, false);
                i = qMax(nested->endLine, i) + 1;
            } else {
                setVisible(i, i, false);
                ++i;
            }
        }
        found->folded = true;
    }
    // The plain text layout takes in changed visibility only for blocks it
    // is told are dirty: the region's body.
    const QTextBlock bodyStart = doc->findBlockByNumber(f.startLine + 1);
    const QTextBlock bodyEnd = doc->findBlockByNumber(f.endLine);
    if (bodyStart.isValid() && bodyEnd.isValid() && f.endLine > f.startLine)
        doc->markContentsDirty(bodyStart.position(), bodyEnd.position() + bodyEnd.length() - bodyStart.position());
    viewport()->update();
    doc->adjustSize();
}

} // namespace ZELEditor
