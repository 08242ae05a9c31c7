#pragma once

// The declarations of one POU, global variable list or data type as text.
// The text is read line by line into declarations (a pause in typing, a
// focus loss or code generation stores it: the parsed list replaces the
// variable manager's and the project store's declarations, and the typed
// text is kept beside them); changes made by other views rebuild it. It
// also writes the declaration part of the build with line maps back to the
// declarations, and finds and renames type names for the rename dialog.

#include "crossreferenceinfo.h"
#include "debugger/debugsolution.h"
#include "declarationparser.h"
#include "texteditorviewer.h"
#include "varattribute.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>

#include <functional>
#include <map>
#include <utility>

namespace ZELLibManage {
class LibManagerViewer;
}

namespace ZELEditor {

class VariableManager;

class VarEditorViewer : public TextEditorViewer
{
    Q_OBJECT
public:
    using LineMap = std::map<unsigned int, PouVarInfo>;
    using RefactorList = QList<std::pair<CrossReferenceInfo, bool>>;

    // The kinds of renamed objects the type search tells apart (the rename
    // dialog's object kinds).
    enum RenamedObject { RenamedStruct = 1, RenamedFunction = 2, RenamedFunctionBlock = 8, RenamedEnum = 64 };
    // Kinds of references.
    enum ReferenceKind { HeaderReference = 1, DeclarationReference = 2 };

    VarEditorViewer(QWidget* parent, VariableManager* manager, EditorType type, const QString& deviceName,
                    const QString& fileName, const QStringList& extraText,
                    ZELLibManage::LibManagerViewer* libManagerViewer, const QString& instanceName = QString(),
                    bool preview = false);
    ~VarEditorViewer() override;

    // Header and names.
    QString getHeadText() const;
    void setRemove();
    // Only PROGRAM, FUNCTION_BLOCK and FUNCTION are taken.
    void setType(EditorType type);
    void setFileName(const QString& name);
    QString getFileName() const { return m_fileName; }
    void setDeviceName(const QString& name);
    QString getDeviceName() const override { return m_deviceName; }
    ZELLibManage::LibManagerViewer* getLibManagerViewer() const { return m_libManagerViewer; }
    void setVarExtraText(const QStringList& text) { m_extraText = text; }
    QStringList getAllDataType() const;
    VariableManager* variableManager() const { return m_manager; }

    // Parsing (parseOnly: mark errors and rebuild the line map, store nothing).
    void updateVarList(bool parseOnly);
    void updateEnumVarList(bool parseOnly);
    void putErrorMsg(bool isError, const QString& text, int line);
    void setErrorVar(unsigned int line);
    void handleSetListVar(const QList<ZELStudio::VarAttribute>& list);
    // Accepted declaration index to its 0-based text line.
    QMap<int, int> declarationLines() const { return m_lineMap; }
    const DeclarationParser& parser() const { return m_parser; }

    // Generated text.
    QString indentation() const { return indentUnit(); }
    void appendVarText(const ZELStudio::VarAttribute& var, QString& text, bool withComment) const;
    QString getAllVarTextNormal() const;
    QString getAllVarText(bool withComment, unsigned int startLine, LineMap& lineMap, QStringList& errors) const;
    QString getIECCode(unsigned int startLine, LineMap& varLineMap, LineMap& textLineMap, QStringList& errors);
    static QString makeVarStrIEC(const ZELStudio::VarAttribute& var);
    void replaceForVarEditor(const ZELStudio::VarAttribute& oldVar, const ZELStudio::VarAttribute& newVar);

    // Type search and renames.
    void searchForCrossReference(const QString& findStr, const QString& newName, QList<CrossReferenceInfo>& results,
                                 int type);
    void setRefactorLines(RefactorList& list);
    void setRefactorLines(RefactorList& list, const QString& newName);
    void getRefactorInfo(RefactorList& list) const { list = m_refactorList; }
    void refactor(RefactorList& list);
    // The text the last store wrote (or the last reload showed).
    QString lastStoredText() const { return m_lastStoredText; }

signals:
    void headChanged();

public slots:
    void setVar();
    void insertVarBody(QString& bodyStr);
    void focusOutUpdate();

protected:
    void focusOutEvent(QFocusEvent* e) override;

private slots:
    void showHelpDialog();
    void showMenu(const QPoint& point);
    void acceptChange();
    void opposeChange();

private:
    // Calls `visit` with the number, the raw text and the trimmed text of
    // every line that is not blank, until it returns false.
    void forEachLine(const std::function<bool(int, const QString&, const QString&)>& visit) const;
    void initVarEditor();
    void initConnection();
    void parseText(bool parseOnly);
    void storeContent(QString& text);
    void connectTextChanged(bool on);
    QString closeSection(bool located) const;
    void checkAlignment(const ZELStudio::VarAttribute& var, unsigned int line, QStringList& errors) const;
    void replaceAt(int line, int column, int length, const QString& text);
    void changeCursorLine(bool accept);
    CrossReferenceInfo makeReference(const QString& rawLine, int line, int kind, const QString& found,
                                     const QString& newName, int column) const;

    VariableManager* m_manager = nullptr;
    QString m_defaultBody;
    QString m_deviceName;
    QString m_fileName;
    QStringList m_extraText;
    QStringList m_removedHighlightWords;
    QStringList m_removedCompleterWords;
    QString m_lastStoredText;
    ZELLibManage::LibManagerViewer* m_libManagerViewer = nullptr;
    QMap<int, int> m_lineMap;
    RefactorList m_refactorList;
    int m_refactorMode = 0;
    DeclarationParser m_parser;
};

} // namespace ZELEditor
