#include "entryhelperdialog.h"

#include "zelconfig.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ZELEditor {

EntryHelperDialog::EntryHelperDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Input Assistant"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout;
    m_categories = new QListWidget(this);
    m_categories->setObjectName(QStringLiteral("listWidgetCategory"));
    m_categories->setFixedWidth(140);
    m_entries = new QTreeWidget(this);
    m_entries->setObjectName(QStringLiteral("treeWidgetEntry"));
    lists->addWidget(m_categories);
    lists->addWidget(m_entries);
    layout->addLayout(lists);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_categories, &QListWidget::currentRowChanged, this, &EntryHelperDialog::showCategory);
    connect(m_entries, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (item && item->childCount() == 0)
            accept();
    });
    resize(640, 420);
    ZELConfig::setQSS(this);
}

QString EntryHelperDialog::categoryName(int category)
{
    static const char* const names[] = {"Variable",         "Keyword",        "Function Block", "Function Call",
                                        "Casting Operator", "Program",        "Standard Type",  "Struct Type",
                                        "Event Variable",   "Transition",     "Action",         "Qualifiers",
                                        "Step"};
    if (category < 0 || category > Step)
        return QString();
    return tr(names[category]);
}

void EntryHelperDialog::setStandard(const QStringList& names)
{
    m_standard = names;
    showCategory(m_categories->currentRow());
}

void EntryHelperDialog::setStruct(const QList<LibManager::TypeName>& groups)
{
    m_struct = groups;
    showCategory(m_categories->currentRow());
}

void EntryHelperDialog::setKeyword(const QStringList& words)
{
    m_keywords = words;
    showCategory(m_categories->currentRow());
}

void EntryHelperDialog::setCategory(const QList<int>& categories)
{
    m_shown.clear();
    m_categories->clear();
    for (int category : categories) {
        const QString name = categoryName(category);
        if (name.isEmpty())
            continue;
        m_shown << category;
        m_categories->addItem(name);
    }
    if (m_categories->count() > 0)
        m_categories->setCurrentRow(0);
}

void EntryHelperDialog::showCategory(int row)
{
    m_entries->clear();
    const int category = row >= 0 && row < m_shown.size() ? m_shown.at(row) : -1;
    if (category == StandardType || category == Keyword) {
        m_entries->setHeaderLabels({tr("Name"), tr("Description")});
        for (const QString& name : category == Keyword ? m_keywords : m_standard)
            new QTreeWidgetItem(m_entries, QStringList{name, QString()});
    } else if (category == StructType) {
        m_entries->setHeaderLabels({tr("Name"), tr("Type")});
        QMap<QString, QTreeWidgetItem*> rows;
        for (const LibManager::TypeName& group : m_struct) {
            if (group.attrs.isEmpty())
                continue;
            QTreeWidgetItem*& top = rows[group.name];
            if (!top)
                top = new QTreeWidgetItem(m_entries, QStringList{group.name});
            for (const LibManager::Attr& attr : group.attrs)
                new QTreeWidgetItem(top, QStringList{attr.name, attr.type});
        }
    }
}

bool EntryHelperDialog::currentVar(QString& text) const
{
    const int row = m_categories->currentRow();
    const int category = row >= 0 && row < m_shown.size() ? m_shown.at(row) : -1;
    if (category != StandardType && category != StructType && category != Keyword)
        return false;
    QTreeWidgetItem* item = m_entries->currentItem();
    if (!item || !item->isSelected())
        return false;
    text = item->text(0);
    return true;
}

} // namespace ZELEditor
