#pragma once

// What a library tree item is: its node kind and, for an entry of an
// imported library, which library it belongs to. Stored in column 0 of
// every item under Qt::UserRole.

#include <QMetaType>
#include <QString>

class QTreeWidgetItem;

// Node kinds of the library tree.
enum LibNodeKind : int {
    LibNodeGroup = -1, // top-level nodes, folders, unmatched search results
    LibNodeBuiltIn = 0, // entries of the built-in categories
    LibNodeCustom = 1, // the project's own functions and function blocks
    LibNodeImported = 2, // entries of imported libraries (the only kind with a menu)
    LibNodeTool = 3, // palette items and their copies among the search results
};

struct libNodeBindData
{
    int nodeType = LibNodeGroup;
    QString companyName;
    QString libName;
    QString version;
    QString nodeName; // the item's text when the data were set

    // The data of an item; a default record for a null item or one without.
    static libNodeBindData of(const QTreeWidgetItem* item);
    // Sets the data of an item from its current text; nothing for null.
    static void set(QTreeWidgetItem* item, int nodeType, const QString& companyName = QString(),
                    const QString& libName = QString(), const QString& version = QString());
};

Q_DECLARE_METATYPE(libNodeBindData)
