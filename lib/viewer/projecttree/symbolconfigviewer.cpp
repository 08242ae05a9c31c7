#include "symbolconfigviewer.h"

#include "code/ieccodemanager.h"
#include "haldenuimanager.h"
#include "log.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "symbolconfig.h"
#include "zelundomanager.h"

#include <QDir>
#include <QFrame>
#include <QHeaderView>
#include <QSet>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {

const QString kChecked = QStringLiteral("1");
const QString kReadWrite = QStringLiteral("3");

QStandardItem* textItem(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

} // namespace

symbolConfigViewer::symbolConfigViewer(const QString& deviceName, std::shared_ptr<SymbolConfigStructure> symbols,
                                       QWidget* parent)
    : QWidget(parent)
    , m_deviceName(deviceName)
    , m_symbols(std::move(symbols))
{
    setObjectName(QStringLiteral("symbolConfigViewer"));
    resize(400, 300);
    setWindowTitle(QStringLiteral("Form"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frameMain"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    frameLayout->setContentsMargins(0, 0, 0, 0);
    m_treeView = new QTreeView(frame);
    m_treeView->setObjectName(QStringLiteral("treeView"));
    frameLayout->addWidget(m_treeView);
    layout->addWidget(frame);

    initTreeView();
    initSymbolConfig();
}

void symbolConfigViewer::initTreeView()
{
    m_model = new QStandardItemModel(this);
    m_model->setHorizontalHeaderLabels({tr("Symbol"), tr("Access permissions"), tr("Maximum"), tr("Sign"),
                                        tr("Data type"), tr("Comment")});
    m_treeView->setModel(m_model);
    m_treeView->header()->setDefaultSectionSize(200);
    m_treeView->header()->setStretchLastSection(true);
    m_treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_treeView->setExpandsOnDoubleClick(false);
    m_treeView->setStyleSheet(HaldenUIManager::getCommonTreeViewQss());
    connect(m_treeView, &QTreeView::clicked, this, &symbolConfigViewer::treeItemClicked);
}

void symbolConfigViewer::setConnected(bool connected)
{
    if (connected)
        connect(m_model, &QStandardItemModel::itemChanged, this, &symbolConfigViewer::treeItemChanged,
                Qt::UniqueConnection);
    else
        disconnect(m_model, &QStandardItemModel::itemChanged, this, &symbolConfigViewer::treeItemChanged);
}

void symbolConfigViewer::initSymbolConfig()
{
    setConnected(false);
    m_model->removeRows(0, m_model->rowCount());
    auto* store = QSingleton<ZELParserManager>::getInstance();

    QSet<QString> seen;
    for (const auto& list : store->getAllGlobalList(m_deviceName)) {
        if (!list || seen.contains(list->name.toUpper()))
            continue;
        seen.insert(list->name.toUpper());
        appendGroup(list->name, QStringLiteral("CONFIG.CONFIG__") + list->name + QStringLiteral("__"),
                    store->getGlobalVariableMap(m_deviceName, list->name));
    }
    for (const auto& task : store->getTasks(m_deviceName)) {
        if (!task)
            continue;
        int position = 0;
        for (const auto& entry : task->pouInstances) {
            ++position;
            if (!entry)
                continue;
            const QString instance = QStringLiteral("%1_inst%2").arg(task->name).arg(position);
            appendGroup(QStringLiteral("%1(%2)").arg(entry->programName(), instance), instance + QLatin1Char('.'),
                        store->getPouVariableMap(m_deviceName, entry->programName()));
        }
    }
    setConnected(true);
}

void symbolConfigViewer::appendGroup(const QString& title, const QString& pathPrefix,
                                     const std::map<std::string, std::shared_ptr<Variable>>& variables)
{
    bool any = false;
    for (const auto& entry : variables)
        any = any || entry.second;
    if (!any)
        return;
    auto* group = textItem(title);
    group->setCheckable(true);
    QList<QStandardItem*> groupRow{group};
    for (int column = AccessColumn; column <= CommentColumn; ++column)
        groupRow << textItem(QString());
    m_model->appendRow(groupRow);

    for (const auto& entry : variables) {
        const auto& variable = entry.second;
        if (!variable)
            continue;
        const QString path = pathPrefix + variable->name;
        auto* symbol = textItem(variable->name);
        symbol->setCheckable(true);
        symbol->setData(path, Qt::UserRole);
        const bool checked = getChecked(path) != QLatin1String("0");
        symbol->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        group->appendRow({symbol,
                          textItem(checked ? getAccessPermissionsShowText(getAccessPermission(path)) : QString()),
                          textItem(QStringLiteral("rw")), textItem(variable->attributeText), textItem(variable->type),
                          textItem(variable->comment)});
    }
    updateGroupState(group);
}

void symbolConfigViewer::updateGroupState(QStandardItem* group)
{
    int checked = 0;
    for (int row = 0; row < group->rowCount(); ++row)
        checked += group->child(row)->checkState() == Qt::Checked ? 1 : 0;
    group->setCheckState(checked == 0                    ? Qt::Unchecked
                             : checked == group->rowCount() ? Qt::Checked
                                                            : Qt::PartiallyChecked);
}

// Records or removes the entry of one variable row and shows its permission.
// With keepExisting an entry already there keeps its permission.
void symbolConfigViewer::setEntry(QStandardItem* row, bool checked, bool keepExisting)
{
    const QString path = row->data(Qt::UserRole).toString();
    const QString key = SymbolConfigStructure::symbolKey(path);
    QStandardItem* accessCell = row->parent()->child(row->row(), AccessColumn);
    row->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    if (!checked) {
        m_symbols->symbols.remove(key);
        accessCell->setText(QString());
        return;
    }
    auto existing = m_symbols->symbols.value(key);
    if (!keepExisting || !existing) {
        existing = std::make_shared<SymbolStructure>();
        existing->name = path;
        existing->accessPermission = kReadWrite;
        existing->selected = kChecked;
        m_symbols->symbols.insert(key, existing);
    }
    accessCell->setText(getAccessPermissionsShowText(existing->accessPermission));
}

void symbolConfigViewer::treeItemChanged(QStandardItem* item)
{
    if (!item || item->column() != SymbolColumn || !m_symbols)
        return;
    setConnected(false);
    const Qt::CheckState state = item->checkState();
    if (QStandardItem* group = item->parent()) {
        setEntry(item, state == Qt::Checked, false);
        updateGroupState(group);
    } else if (state != Qt::PartiallyChecked) {
        for (int row = 0; row < item->rowCount(); ++row)
            setEntry(item->child(row), state == Qt::Checked, true);
    }
    QSingleton<ZELUndoManager>::getInstance()->setOnSaveActionEnable(true);
    setConnected(true);
}

void symbolConfigViewer::treeItemClicked(const QModelIndex& index)
{
    if (!index.isValid() || index.column() != AccessColumn || !index.parent().isValid() || !m_symbols)
        return;
    QStandardItem* accessCell = m_model->itemFromIndex(index);
    QStandardItem* symbol = accessCell->parent()->child(accessCell->row(), SymbolColumn);
    const QString path = symbol->data(Qt::UserRole).toString();
    if (getChecked(path) != kChecked)
        return;
    const QString next = calcAccessPermission(getAccessPermission(path));
    modifyAccessPermission(path, next);
    setConnected(false);
    accessCell->setText(getAccessPermissionsShowText(next));
    setConnected(true);
    QSingleton<ZELUndoManager>::getInstance()->setOnSaveActionEnable(true);
}

QString symbolConfigViewer::getChecked(const QString& path) const
{
    const auto entry = m_symbols ? m_symbols->symbols.value(SymbolConfigStructure::symbolKey(path)) : nullptr;
    return entry ? entry->selected : QStringLiteral("0");
}

QString symbolConfigViewer::getAccessPermission(const QString& path) const
{
    const auto entry = m_symbols ? m_symbols->symbols.value(SymbolConfigStructure::symbolKey(path)) : nullptr;
    return entry ? entry->accessPermission : kReadWrite;
}

void symbolConfigViewer::modifyChecked(const QString& path, const QString& value)
{
    if (const auto entry = m_symbols ? m_symbols->symbols.value(SymbolConfigStructure::symbolKey(path)) : nullptr)
        entry->selected = value;
}

void symbolConfigViewer::modifyAccessPermission(const QString& path, const QString& value)
{
    if (const auto entry = m_symbols ? m_symbols->symbols.value(SymbolConfigStructure::symbolKey(path)) : nullptr)
        entry->accessPermission = value;
}

QString symbolConfigViewer::calcAccessPermission(const QString& value)
{
    if (value.isEmpty())
        return kReadWrite;
    const int next = value.toInt(nullptr, 10) + 1;
    return QString::number(next >= 4 || next <= 0 ? 1 : next);
}

QString symbolConfigViewer::getAccessPermissionsShowText(const QString& value)
{
    if (value == QLatin1String("1"))
        return QStringLiteral("r");
    if (value == QLatin1String("2"))
        return QStringLiteral("w");
    if (value == kReadWrite)
        return QStringLiteral("rw");
    return QString();
}

bool symbolConfigViewer::generateOPCUAXmlFile()
{
    auto* store = QSingleton<ZELParserManager>::getInstance();
    const QString buildPath = QSingleton<IECCodeManager>::getInstance()->getBuildPath(m_deviceName);
    QDir().mkpath(buildPath);
    const QString path = buildPath + QStringLiteral("/PLCopen-Nodes.xml");
    const bool written = store->saveOPCUA(path, store->getDevice(m_deviceName), m_symbols);
    if (!written)
        ZELLogger::writeLogInfo(2, QStringLiteral("OPC UA model file not written: %1").arg(path), false);
    return written;
}

} // namespace ZELStudio
