#pragma once

// The window the project tree binds to a POU written in ST: the POU's
// declarations as text (upper half) above its ST body (lower half). Both
// parts write what is typed back to the project store. For the build it
// gives the POU's IEC text from a start line, with the maps from each
// generated body line back to its editor line and from each generated
// declaration line back to the declaration; compiler messages and the
// debugger find their way back to the POU through them.
//
// It is the ST window of the POU editor windows as far as they have landed:
// search and cross reference are still the TextViewer base's. As the online
// view of an instance it has the instance's variables polled while it is
// shown and keeps their last values (getVarInfo); it does not draw them
// into the text yet.
//
// A project opens with a window per ST POU and most are never looked at:
// the declaration and body editors are made when the window is first
// shown or first asked for its text, its editors or its IEC code, from the
// POU as it stands then.

#include "textviewer.h"

#include <memory>

class QSplitter;

namespace ZELStudio {
class Pou;
}

namespace ZELEditor {

class STEditorViewer;
class VarEditorViewer;
class VariableManager;

class STPouViewer : public TextViewer
{
    Q_OBJECT
public:
    // With an instance name the window is the online view of that
    // instance: it shows the POU and writes nothing back.
    STPouViewer(QWidget* parent, const QString& deviceName, const std::shared_ptr<ZELStudio::Pou>& pou,
                const QString& instName = QString());
    ~STPouViewer() override;

    QString generateIECCode(quint32 lineOffset) override;
    // Shows the body's line (1-based), cursor at its start.
    void showCode(unsigned int sectionNum, unsigned long long line) override;
    // Selects a declaration: by its index (inTable) or by its 0-based line
    // in the declaration text.
    void showErrorVar(unsigned long long line, bool inTable) override;
    void setGenContent(const QString& declarations) override;
    void setGenBodyContent(const QString& body) override;

    // Each makes the editors if the window has none yet.
    VarEditorViewer* declarationEditor() const;
    STEditorViewer* bodyEditor() const;
    VariableManager* variableManager() const;
    bool editorsBuilt() const { return m_manager != nullptr; }
    void setVisible(bool visible) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QString deviceName() const { return m_deviceName; }
    QString instName() const { return m_instName; }

    // The online view: the session asks a shown view for the variables it
    // polls, and the view takes over their values after every poll.
    Q_INVOKABLE void collectUsedVariables();
    void refreshOnlineValues();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ensureEditors() const;
    void buildEditors();
    void collectVariableInfo();
    // The instance's name in the debug information.
    QString onlineScope() const;

    std::shared_ptr<ZELStudio::Pou> m_pou;
    QString m_deviceName;
    QString m_instName;
    VariableManager* m_manager = nullptr;
    QSplitter* m_splitter = nullptr;
    VarEditorViewer* m_declarations = nullptr;
    STEditorViewer* m_body = nullptr;
};

} // namespace ZELEditor
