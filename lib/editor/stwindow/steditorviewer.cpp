#include "steditorviewer.h"

#include "base/qsingleton.h"
#include "pou.h"
#include "store/zelparsermanager.h"
#include "zelundomanager.h"

#include <QTextBlock>

namespace ZELEditor {

STEditorViewer::STEditorViewer(QWidget* parent, VariableManager* manager, const QString& deviceName,
                               const QString& fileName, EditorType type, const QString& text,
                               ZELLibManage::LibManagerViewer*, const QString& instName, bool preview)
    : TextEditorViewer(parent, type, text, instName, preview)
    , m_manager(manager)
    , m_deviceName(deviceName)
    , m_fileName(fileName)
    , m_type(type)
    , m_written(text)
{
    setObjectName(QStringLiteral("STEditorViewer"));
    // Views of an instance and rename previews show the text; only the
    // editing window owns the stored body.
    if (!isView())
        connect(document(), &QTextDocument::contentsChanged, this, &STEditorViewer::writeToCache);
}

void STEditorViewer::writeToCache()
{
    const QString text = toPlainText();
    if (text == m_written)
        return;
    m_written = text;
    ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance()->modifySTProgram(m_deviceName, m_fileName,
                                                                                       text);
    // The project has changed: Save is offered.
    ZELStudio::QSingleton<ZELStudio::ZELUndoManager>::getInstance()->setOnSaveActionEnable(true);
}

void STEditorViewer::reloadFromStore()
{
    const auto pou = ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance()->getPou(m_deviceName, m_fileName);
    if (!pou || pou->stBody == toPlainText())
        return;
    m_written = pou->stBody;
    setPlainText(pou->stBody);
}

QString STEditorViewer::getIECCode(bool withEnd) const
{
    QString code = toPlainText();
    if (!withEnd)
        return code;
    if (!code.endsWith(QLatin1Char('\n')))
        code += QLatin1Char('\n');
    switch (m_type) {
    case FunctionBlockBody:
        return code + QStringLiteral("END_FUNCTION_BLOCK\n");
    case FunctionBody:
        return code + QStringLiteral("END_FUNCTION\n");
    default:
        return code + QStringLiteral("END_PROGRAM\n");
    }
}

void STEditorViewer::showCode(unsigned long long line)
{
    if (line < 1 || line > static_cast<unsigned long long>(document()->blockCount()))
        return;
    QTextCursor cursor(document()->findBlockByNumber(int(line - 1)));
    setTextCursor(cursor);
    centerCursor();
    setFocus();
}

} // namespace ZELEditor
