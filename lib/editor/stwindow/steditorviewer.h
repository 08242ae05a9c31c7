#pragma once

// The editor of the ST code of a POU body: the code text editor with the
// body's text, every change written back to the project store, the body's
// part of the POU's IEC text (the code and the closing keyword of the POU's
// kind), and going to a line of it.

#include "texteditorviewer.h"

namespace ZELLibManage {
class LibManagerViewer;
}

namespace ZELEditor {

class VariableManager;

class STEditorViewer : public TextEditorViewer
{
    Q_OBJECT
public:
    // type: ProgramBody, FunctionBlockBody or FunctionBody.
    STEditorViewer(QWidget* parent, VariableManager* manager, const QString& deviceName, const QString& fileName,
                   EditorType type, const QString& text, ZELLibManage::LibManagerViewer* libManagerViewer,
                   const QString& instName = QString(), bool preview = false);

    QString getDeviceName() const override { return m_deviceName; }
    void setDeviceName(const QString& name) { m_deviceName = name; }
    QString getFileName() const { return m_fileName; }
    void setFileName(const QString& name) { m_fileName = name; }
    void setType(EditorType type) { m_type = type; }

    // The body text followed, when withEnd, by the closing keyword of the
    // POU's kind on a line of its own.
    QString getIECCode(bool withEnd) const;
    // Takes the body the project store holds when someone else changed it
    // there (the store is the program's one copy; this editor writes every
    // change of its own at once).
    void reloadFromStore();
    // Puts the cursor at the start of the given 1-based line and shows it.
    void showCode(unsigned long long line);

private:
    void writeToCache();

    VariableManager* m_manager = nullptr;
    QString m_deviceName;
    QString m_fileName;
    EditorType m_type;
    QString m_written;
};

} // namespace ZELEditor
