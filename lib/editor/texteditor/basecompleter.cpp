#include "basecompleter.h"

#include "languageparser.h"

#include <QSet>
#include <QStandardItemModel>
#include <QVector>

#include <algorithm>

namespace ZELEditor {

namespace {

const int sortTypeMetaId = qRegisterMetaType<ZELEditor::eSortProxyType>("ZELEditor::eSortProxyType");

// "arr[i]" -> "arr": a step that ends in a subscript loses it.
QStringList dropSubscripts(QStringList parts)
{
    for (QString& part : parts) {
        if (!part.endsWith(QLatin1Char(']')))
            continue;
        const int open = part.indexOf(QLatin1Char('['));
        const int close = part.lastIndexOf(QLatin1Char(']'));
        if (open >= 0 && close >= open)
            part.remove(open, close - open + 1);
    }
    return parts;
}

} // namespace

BaseSortFilterProxyModel::BaseSortFilterProxyModel(QObject* parent) : QSortFilterProxyModel(parent) {}

bool BaseSortFilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const int leftGroup = left.data(SortGroupRole).toInt();
    const int rightGroup = right.data(SortGroupRole).toInt();
    if (leftGroup == rightGroup)
        return left.data(InsertTextRole).toString() < right.data(InsertTextRole).toString();
    return leftGroup < rightGroup;
}

BaseCompleter::BaseCompleter(LanguageParser* parser, QObject* parent)
    : QCompleter(parent), m_parser(parser)
{
    Q_UNUSED(sortTypeMetaId);
    m_model = new QStandardItemModel(this);
    m_proxy = new BaseSortFilterProxyModel(this);
    initCompleterModel();
    m_proxy->setSourceModel(m_model);
    setModel(m_proxy);
    m_separator = QStringLiteral(".");
    setCaseSensitivity(Qt::CaseInsensitive);
    setCompletionMode(QCompleter::PopupCompletion);
    setWrapAround(false);
}

QStandardItem* BaseCompleter::insertOneWord(const QString& word, const QString& insertText,
                                            QStandardItem* parent, eSortProxyType type)
{
    if (!parent && !m_model->findItems(word, Qt::MatchExactly, 0).isEmpty())
        return nullptr;
    auto* item = new QStandardItem(word);
    item->setData(insertText, InsertTextRole);
    item->setData(QVariant::fromValue(type), SortGroupRole);
    if (parent)
        parent->insertRow(parent->rowCount(), item);
    else
        m_model->appendRow(item);
    return item;
}

void BaseCompleter::insertSomeWord(const QStringList& words, eSortProxyType type)
{
    for (const QString& word : words) {
        const QString insert = m_parser ? m_parser->getCompleterInsertStr(word) : QString();
        insertOneWord(word, insert.isNull() ? QString(QLatin1String("")) : insert, nullptr, type);
    }
}

void BaseCompleter::removeOneWord(const QString& word)
{
    const QList<QStandardItem*> found = m_model->findItems(word, Qt::MatchExactly, 0);
    if (!found.isEmpty())
        m_model->removeRow(found.first()->row());
}

void BaseCompleter::removeSomeWord(const QStringList& words)
{
    for (const QString& word : words)
        removeOneWord(word);
}

void BaseCompleter::initCompleterModel()
{
    m_model->clear();
    if (!m_parser)
        return;
    const QStringList names = m_parser->allCompletionNames();
    for (const QString& name : names)
        insertOneWord(name, m_parser->getCompleterInsertStr(name), nullptr, SortLanguageWord);
}

QString BaseCompleter::getCompleterInsertStr(const QString& word) const
{
    return m_parser ? m_parser->getCompleterInsertStr(word) : QString(QLatin1String(""));
}

QStringList BaseCompleter::splitPath(const QString& path) const
{
    if (m_separator.isNull())
        return QCompleter::splitPath(path);
    QString s = path;
    QSet<int> marks;
    QVector<QVector<int>> stack;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('['))
            stack.push_back({});
        if (QString(c) == m_separator && !stack.isEmpty())
            stack.last().push_back(i);
        if (c == QLatin1Char(']') && !stack.isEmpty()) {
            for (int pos : stack.last())
                marks.insert(pos);
            stack.pop_back();
        }
    }
    QList<int> positions = marks.values();
    std::sort(positions.begin(), positions.end(), std::greater<int>());
    for (int pos : positions)
        s.remove(pos, 1);
    return dropSubscripts(s.split(m_separator, Qt::KeepEmptyParts, Qt::CaseSensitive));
}

QString BaseCompleter::pathFromIndex(const QModelIndex& index) const
{
    if (m_separator.isNull())
        return QCompleter::pathFromIndex(index);
    return index.data(InsertTextRole).toString();
}

TreeModelCompleter::TreeModelCompleter(QObject* parent) : QCompleter(parent) {}

QStringList TreeModelCompleter::splitPath(const QString& path) const
{
    const QString trimmed = path.trimmed();
    if (m_separator.isNull())
        return QCompleter::splitPath(trimmed);
    return dropSubscripts(trimmed.split(QLatin1Char('.'), Qt::KeepEmptyParts, Qt::CaseSensitive));
}

QString TreeModelCompleter::pathFromIndex(const QModelIndex& index) const
{
    if (m_separator.isNull())
        return QCompleter::pathFromIndex(index);
    QStringList parts = completionPrefix().split(m_separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (!parts.isEmpty())
        parts.removeLast();
    parts.append(index.data(completionRole()).toString());
    return parts.join(m_separator);
}

} // namespace ZELEditor
