#pragma once

#include <QCompleter>
#include <QMetaType>
#include <QSortFilterProxyModel>
#include <QStringList>

class QStandardItem;
class QStandardItemModel;

namespace ZELEditor {

class LanguageParser;

// Sort groups of completion items; lower values list first.
enum eSortProxyType {
    SortOwnVariable = 0,      // the POU's own variables
    SortGlobalObject = 1,     // global variables, axis and cam objects
    SortIoMapping = 2,        // I/O mapping variables
    SortInstanceMember = 3,   // function block members, custom library entries
    SortStructMember = 4,     // structure members, enumeration values
    SortLanguageWord = 5      // the language's own words
};

// Item data roles of the completion model.
constexpr int InsertTextRole = Qt::UserRole;
constexpr int SortGroupRole = 14;

// Orders completion items by group, then by insert text (code-unit order).
class BaseSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit BaseSortFilterProxyModel(QObject* parent = nullptr);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

// Word completion of the code editors: the language's words with the text
// each inserts, plus variables and their members as a tree. Typed dotted
// paths ("fb1.q", "arr[i.j].m") are split into the steps of that tree.
class BaseCompleter : public QCompleter
{
    Q_OBJECT
    Q_PROPERTY(QString separator READ separator WRITE setSeparator)
public:
    BaseCompleter(LanguageParser* parser, QObject* parent = nullptr);

    // Null when a top-level item with that text exists already (no check
    // under a parent).
    QStandardItem* insertOneWord(const QString& word, const QString& insertText,
                                 QStandardItem* parent, eSortProxyType type);
    void insertSomeWord(const QStringList& words, eSortProxyType type);
    void removeOneWord(const QString& word);
    void removeSomeWord(const QStringList& words);
    // Back to the language's words only.
    void initCompleterModel();
    QString getCompleterInsertStr(const QString& word) const;
    QStandardItemModel* getOriginModel() const { return m_model; }

    QString separator() const { return m_separator; }

    QStringList splitPath(const QString& path) const override;
    QString pathFromIndex(const QModelIndex& index) const override;

public slots:
    void setSeparator(const QString& separator) { m_separator = separator; }

private:
    QString m_separator;
    LanguageParser* m_parser = nullptr;
    QStandardItemModel* m_model = nullptr;
    BaseSortFilterProxyModel* m_proxy = nullptr;
};

// Completes dotted paths over a tree model of its user's and gives back the
// whole path (the in-place variable editor of the graphic scene).
class TreeModelCompleter : public QCompleter
{
    Q_OBJECT
    Q_PROPERTY(QString separator READ separator WRITE setSeparator)
public:
    explicit TreeModelCompleter(QObject* parent = nullptr);

    QString separator() const { return m_separator; }
    QStringList splitPath(const QString& path) const override;
    QString pathFromIndex(const QModelIndex& index) const override;

public slots:
    void setSeparator(const QString& separator) { m_separator = separator; }

private:
    QString m_separator;
};

} // namespace ZELEditor

Q_DECLARE_METATYPE(ZELEditor::eSortProxyType)
