#pragma once

// The input assistant: a list of categories and, for the chosen category,
// a tree of entries to pick from. The categories shown are set by the
// opener; so far the standard type, structure type and keyword categories
// are filled.

#include "libmanager.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QListWidget;
class QTreeWidget;

namespace ZELEditor {

class EntryHelperDialog : public QDialog
{
    Q_OBJECT

public:
    enum Category {
        Variable = 0,
        Keyword = 1,
        FunctionBlock = 2,
        FunctionCall = 3,
        CastingOperator = 4,
        Program = 5,
        StandardType = 6,
        StructType = 7,
        EventVariable = 8,
        Transition = 9,
        Action = 10,
        Qualifiers = 11,
        Step = 12
    };

    explicit EntryHelperDialog(QWidget* parent = nullptr);

    // The names shown under "Standard Type".
    void setStandard(const QStringList& names);
    // The groups shown under "Struct Type": one top-level row per group
    // name that has entries (groups of one name share it), a child row per
    // entry.
    void setStruct(const QList<LibManager::TypeName>& groups);
    // The words shown under "Keyword".
    void setKeyword(const QStringList& words);
    // The device whose names the dialog offers.
    void setDeviceName(const QString& name) { m_deviceName = name; }
    QString deviceName() const { return m_deviceName; }
    // Shows exactly these categories in this order; the first is chosen.
    void setCategory(const QList<int>& categories);
    // The first column of the selected row of the type and keyword
    // categories; false
    // (text unchanged) when no row is selected.
    bool currentVar(QString& text) const;

    static QString categoryName(int category);

    QListWidget* categoryList() const { return m_categories; }
    QTreeWidget* entryTree() const { return m_entries; }

private:
    void showCategory(int row);

    QListWidget* m_categories = nullptr;
    QTreeWidget* m_entries = nullptr;
    QStringList m_standard;
    QStringList m_keywords;
    QString m_deviceName;
    QList<LibManager::TypeName> m_struct;
    QList<int> m_shown;
};

} // namespace ZELEditor
