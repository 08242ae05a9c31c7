#include "libmanagerviewer.h"

#include "autocombobox.h"
#include "customtreewidget.h"
#include "pinyin.h"
#include "libnodebinddata.h"
#include "log/log.h"
#include "pou.h"
#include "qsingleton.h"
#include "zelconfig.h"
#include "store/zelparsermanager.h"

#include <QHash>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTextBrowser>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

using ZELStudio::QSingleton;
using ZELStudio::ZELParserManager;

namespace ZELLibManage {

namespace {

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

QVBoxLayout* vbox(QWidget* owner, const char* name)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setObjectName(QLatin1String(name));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QWidget* pane(QWidget* parent, const char* name)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

LibManager::LibFuncDetailsData pin(const QString& declare, const QString& message, const QString& name,
                                   const QString& type)
{
    return LibManager::LibFuncDetailsData(declare, message, name, type, QStringLiteral("none"));
}

} // namespace

LibManagerViewer::LibManagerViewer(QWidget* parent)
    : QWidget(parent)
{
    setupForm();
    init();
}

LibManagerViewer::~LibManagerViewer() = default;

void LibManagerViewer::setCurrentDeviceNameSource(std::function<QString()> source)
{
    m_currentDeviceName = std::move(source);
}

QString LibManagerViewer::currentDeviceName() const
{
    return m_currentDeviceName ? m_currentDeviceName() : QString();
}

// The panel's widgets: search bar and tree above, help view and its button
// bar below, the two panes in a splitter.
void LibManagerViewer::setupForm()
{
    resize(418, 589);
    auto* outer = vbox(this, "verticalLayout_2");
    QWidget* body = pane(this, "widget");
    outer->addWidget(body);
    auto* bodyLayout = vbox(body, "verticalLayout_7");
    auto* splitterHolder = new QVBoxLayout;
    splitterHolder->setObjectName(QStringLiteral("verticalLayout"));
    splitterHolder->setContentsMargins(0, 10, 0, 0);
    splitterHolder->setSpacing(0);
    bodyLayout->addLayout(splitterHolder);

    QWidget* home = pane(body, "widget_home");
    auto* homeLayout = vbox(home, "verticalLayout_3");
    QWidget* searchBar = pane(home, "widget_search");
    searchBar->setFixedHeight(24);
    auto* searchLayout = new QHBoxLayout(searchBar);
    searchLayout->setObjectName(QStringLiteral("horizontalLayout"));
    searchLayout->setContentsMargins(12, 0, 12, 0);
    searchLayout->setSpacing(0);
    m_search = new AutoComboBox(searchBar);
    m_search->setObjectName(QStringLiteral("combox_search"));
    m_search->setFixedHeight(24);
    searchLayout->addWidget(m_search);
    m_searchButton = new QPushButton(searchBar);
    m_searchButton->setObjectName(QStringLiteral("btn_search"));
    m_searchButton->setFixedSize(24, 24);
    m_searchButton->setIcon(QIcon(QStringLiteral(":/resource/images/search.png")));
    m_searchButton->setIconSize(QSize(12, 12));
    searchLayout->addWidget(m_searchButton);
    homeLayout->addWidget(searchBar);
    QWidget* treeHolder = pane(home, "widget_libtree");
    auto* treeLayout = vbox(treeHolder, "verticalLayout_4");
    treeLayout->addSpacing(8);
    m_tree = new CustomTreeWidget(treeHolder);
    m_tree->setObjectName(QStringLiteral("treeWidget"));
    treeLayout->addWidget(m_tree);
    homeLayout->addWidget(treeHolder);

    QWidget* message = pane(body, "widget_message");
    message->setMinimumHeight(80);
    auto* messageLayout = vbox(message, "verticalLayout_5");
    QWidget* messageBody = pane(message, "widget_messagebody");
    auto* messageBodyLayout = vbox(messageBody, "verticalLayout_6");
    auto* scroll = new QScrollArea(messageBody);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    QWidget* contents = pane(scroll, "scrollAreaWidgetContents");
    auto* contentsLayout = new QHBoxLayout(contents);
    contentsLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    contentsLayout->setContentsMargins(0, 0, 0, 0);
    contentsLayout->setSpacing(0);
    m_help = new QTextBrowser(contents);
    m_help->setObjectName(QStringLiteral("axWidget"));
    contentsLayout->addWidget(m_help);
    scroll->setWidget(contents);
    messageBodyLayout->addWidget(scroll);
    messageLayout->addWidget(messageBody);
    QWidget* helpBar = pane(message, "widget_help");
    helpBar->setFixedHeight(48);
    auto* helpLayout = new QHBoxLayout(helpBar);
    helpLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    helpLayout->setContentsMargins(10, 0, 0, 0);
    helpLayout->setSpacing(0);
    m_helpButton = new QPushButton(helpBar);
    m_helpButton->setObjectName(QStringLiteral("btn_help"));
    m_helpButton->setFixedSize(48, 24);
    helpLayout->addWidget(m_helpButton);
    helpLayout->addStretch();
    messageLayout->addWidget(helpBar);

    m_splitter = new QSplitter(Qt::Vertical, body);
    m_splitter->setObjectName(QStringLiteral("LibManageSplitter"));
    m_splitter->addWidget(home);
    m_splitter->addWidget(message);
    m_splitter->setHandleWidth(4);
    splitterHolder->addWidget(m_splitter);

    QMetaObject::connectSlotsByName(this);
}

void LibManagerViewer::init()
{
    m_searchButton->hide();
    m_helpButton->setText(tr("Help"));
    getManager()->init();
    connect(m_tree, &CustomTreeWidget::customTreeWidgetClickSignal, this,
            &LibManagerViewer::customTreeWidgetClickSlot);
    connect(m_tree, &CustomTreeWidget::customTreeWidgetDoubleClickSignal, this,
            &LibManagerViewer::customTreeWidgetDoubleClickSlot);
    connect(m_tree, &CustomTreeWidget::updateCustomLibCacheSignal, this, &LibManagerViewer::updateCustomLibCache);
    connect(m_tree, &CustomTreeWidget::removeLibrarySignal, this, &LibManagerViewer::removeLibrarySlot);
    m_tree->setColumnCount(1);
    m_tree->setHeaderHidden(true);
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // The help view shows local pages only and follows no link elsewhere.
    m_help->setFocusPolicy(Qt::NoFocus);
    m_help->setOpenExternalLinks(false);
    m_help->hide();
    fillTransFunctionNameList();
}

void LibManagerViewer::showEvent(QShowEvent* event)
{
    updateUserDIYlibItemTree();
    QWidget::showEvent(event);
}

// ------------------------------------------------------------ showing

void LibManagerViewer::showLibItem(bool show, int language)
{
    if (!show) {
        m_search->setEditText(QString());
        while (m_tree->topLevelItemCount() > 0)
            deleteNode(m_tree->takeTopLevelItem(0));
        m_searchNode = nullptr;
        m_toolsNode = nullptr;
        m_customNode = nullptr;
        showUrl(QString());
        return;
    }
    if (!m_searchNode) {
        m_searchNode = new QTreeWidgetItem(m_tree, {tr("Search results")});
        setDataByTreeWidgetItem(m_searchNode, LibNodeGroup, {}, {}, {});
    }
    if (!m_toolsNode) {
        m_toolsNode = new QTreeWidgetItem(m_tree, {tr("Common tools")});
        setDataByTreeWidgetItem(m_toolsNode, LibNodeGroup, {}, {}, {});
    }
    fillTools(language);
    if (!m_customNode) {
        addBuiltInCategories();
        m_customNode = new QTreeWidgetItem(m_tree, {tr("Custom library")});
        setDataByTreeWidgetItem(m_customNode, LibNodeGroup, {}, {}, {});
    }
    updateUserDIYlibItemTree();
    updateExternImportlibItemTree();
}

void LibManagerViewer::fillTools(int language)
{
    for (QTreeWidgetItem* child : m_toolsNode->takeChildren())
        deleteNode(child);
    m_toolsNode->setHidden(true);
    switch (language) {
    case ZELStudio::LdLanguage:
        initCommonToolTreeLD();
        break;
    case ZELStudio::FbdLanguage:
        initCommonToolTreeFBD();
        break;
    case ZELStudio::SfcLanguage:
        initCommonToolTreeSFC();
        break;
    default:
        break;
    }
}

namespace {

void addPalette(QTreeWidgetItem* node, const QVector<CustomTreeWidget::PaletteItem>& items)
{
    node->setHidden(false);
    for (const CustomTreeWidget::PaletteItem& tool : items) {
        auto* item = new QTreeWidgetItem(node, {tool.label});
        item->setIcon(0, ZELConfig::getIcon(tool.icon));
        libNodeBindData::set(item, LibNodeTool);
    }
}

} // namespace

void LibManagerViewer::initCommonToolTreeLD()
{
    addPalette(m_toolsNode, CustomTreeWidget::ldPalette());
}

void LibManagerViewer::initCommonToolTreeFBD()
{
    addPalette(m_toolsNode, CustomTreeWidget::fbdPalette());
}

void LibManagerViewer::initCommonToolTreeSFC()
{
    addPalette(m_toolsNode, CustomTreeWidget::sfcPalette());
}

void LibManagerViewer::addBuiltInCategories()
{
    for (const LibManager::LibType& category : getManager()->defaultLibs()) {
        auto* node = new QTreeWidgetItem(m_tree, {category.libTypeName});
        setDataByTreeWidgetItem(node, LibNodeGroup, {}, {}, {});
        for (const LibManager::LibTypeData& entry : category.libTypeData) {
            // Folders are shared by text anywhere under the category.
            QTreeWidgetItem* parent = node;
            for (const QString& part : entry.funcPos.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
                QTreeWidgetItem* found = findLibTree(node, part);
                parent = found ? found : createLibTree(parent, part);
            }
            auto* item = new QTreeWidgetItem(parent, {entry.funcName});
            setDataByTreeWidgetItem(item, LibNodeBuiltIn, {}, {}, {});
        }
    }
}

// ----------------------------------------------------------- custom library

void LibManagerViewer::analyzeCustomLib(const QString& deviceName)
{
    const QString groupName = tr("Custom library");
    getManager()->deleteUserDIYLib(groupName);
    LibManager::LibType group;
    group.libTypeId = QStringLiteral("0");
    group.libTypeName = groupName;
    getManager()->addUserDIYLib(group);
    const QString input = QStringLiteral("Input");
    const QString output = QStringLiteral("Output");
    for (const auto& pou : store()->getAllPous(deviceName)) {
        if (!pou || (pou->pouType != ZELStudio::FunctionPou && pou->pouType != ZELStudio::FunctionBlockPou))
            continue;
        const bool function = pou->pouType == ZELStudio::FunctionPou;
        LibManager::LibTypeData entry;
        entry.funcType = function ? QStringLiteral("function") : QStringLiteral("functionblock");
        entry.funcName = pou->name.toUpper();
        entry.funcDetailsData.append(pin(input, QString(), QStringLiteral("EN"), QStringLiteral("BOOL")));
        for (const auto& variable : pou->variables.variables) {
            if (variable && variable->variableClass.toUpper() == QLatin1String("VAR_INPUT"))
                entry.funcDetailsData.append(pin(input, variable->comment, variable->name, variable->type));
        }
        entry.funcDetailsData.append(pin(output, QString(), QStringLiteral("ENO"), QStringLiteral("BOOL")));
        if (function)
            entry.funcDetailsData.append(pin(output, QString(), QStringLiteral("OUT"), pou->returnType));
        for (const auto& variable : pou->variables.variables) {
            const QString kind = variable ? variable->variableClass.toUpper() : QString();
            if (kind == QLatin1String("VAR_OUTPUT"))
                entry.funcDetailsData.append(pin(output, variable->comment, variable->name, variable->type));
            else if (kind == QLatin1String("VAR_IN_OUT"))
                entry.funcDetailsData.append(
                    pin(QStringLiteral("InOut"), variable->comment, variable->name, variable->type));
        }
        getManager()->addUserDIYLib(groupName, entry);
    }
}

void LibManagerViewer::updateUserDIYlibItemTree()
{
    if (!m_customNode)
        return;
    analyzeCustomLib(currentDeviceName());
    for (QTreeWidgetItem* child : m_customNode->takeChildren())
        deleteNode(child);
    const QList<LibManager::LibType>& user = getManager()->userLibs();
    if (user.isEmpty())
        return;
    for (const LibManager::LibTypeData& entry : user.first().libTypeData) {
        auto* item = new QTreeWidgetItem(m_customNode, {entry.funcName});
        setDataByTreeWidgetItem(item, LibNodeCustom, {}, {}, {});
    }
    m_customNode->sortChildren(0, Qt::AscendingOrder);
}

void LibManagerViewer::updateCustomLibCache(QTreeWidgetItem* item)
{
    if (item && item->parent() && m_customNode && item->parent()->text(0) == m_customNode->text(0))
        analyzeCustomLib(currentDeviceName());
}

// ------------------------------------------------------- imported libraries

void LibManagerViewer::updateExternImportlibItemTree()
{
    if (m_tree->topLevelItemCount() == 0)
        return;
    for (const LibManager::LibType& lib : getManager()->importedLibs())
        addExternImportlibNode(lib);
}

void LibManagerViewer::addExternImportlibNode(const LibManager::LibType& lib)
{
    QTreeWidgetItem* node = nullptr;
    for (int i = 0; i < m_tree->topLevelItemCount() && !node; ++i) {
        if (m_tree->topLevelItem(i)->text(0).compare(lib.libTypeName, Qt::CaseInsensitive) == 0)
            node = m_tree->topLevelItem(i);
    }
    if (!node) {
        node = new QTreeWidgetItem(m_tree, {lib.libTypeName});
        setDataByTreeWidgetItem(node, LibNodeGroup, {}, {}, {});
    }
    for (const LibManager::LibTypeData& entry : lib.libTypeData) {
        bool present = false;
        for (int i = 0; i < node->childCount() && !present; ++i)
            present = node->child(i)->text(0).compare(entry.funcName, Qt::CaseInsensitive) == 0;
        if (present)
            continue;
        auto* item = new QTreeWidgetItem(node, {entry.funcName});
        setDataByTreeWidgetItem(item, LibNodeImported, lib.companyName, lib.libName, lib.version);
    }
}

void LibManagerViewer::addExternImportLibSlot(const QString& path)
{
    if (!getManager()->parseExternImportLib(path))
        return;
    const LibManager::LibType lib = getManager()->importedLibs().last();
    store()->addLibraryInfo(lib.companyName, lib.libName, lib.version, QStringLiteral("false"));
    emit updateLibInfoSignal();
    if (m_tree->topLevelItemCount() > 0)
        addExternImportlibNode(lib);
}

void LibManagerViewer::removeLibrarySlot(const QString& companyName, const QString& libName, const QString& version)
{
    // The library package dialog confirms and deletes the installed files,
    // then hands over to libraryRemoved; until it is built nothing changes.
    const QString file = LibManager::installedLibFile(companyName, libName, version);
    ZELLogger::writeLogInfo(0, tr("Library removed: %1").arg(file), false);
}

void LibManagerViewer::libraryRemoved(const QString& companyName, const QString& libName, const QString& version)
{
    auto same = [&](const libNodeBindData& data) {
        return data.companyName.compare(companyName, Qt::CaseInsensitive) == 0
            && data.libName.compare(libName, Qt::CaseInsensitive) == 0
            && data.version.compare(version, Qt::CaseInsensitive) == 0;
    };
    QList<QTreeWidgetItem*> doomed;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        if (libNodeBindData::of(*it).nodeType == LibNodeImported && same(libNodeBindData::of(*it)))
            doomed.append(*it);
    }
    QTreeWidgetItem* parent = doomed.isEmpty() ? nullptr : doomed.first()->parent();
    for (QTreeWidgetItem* item : doomed)
        delete item;
    if (parent && parent->childCount() == 0
        && parent->text(0).compare(tr("Custom library"), Qt::CaseInsensitive) != 0
        && parent->text(0).compare(tr("Search results"), Qt::CaseInsensitive) != 0) {
        delete parent;
    }
    store()->deleteLibraryInfo(companyName, libName, version, false);
    getManager()->removeExternImportLibList(companyName, libName, version);
    showUrl(QString());
    emit updateLibInfoSignal();
}

// ------------------------------------------------------------------ search

void LibManagerViewer::on_combox_search_currentTextChanged(const QString& text)
{
    Q_UNUSED(text);
    on_btn_search_clicked();
}

void LibManagerViewer::on_btn_search_clicked()
{
    if (!m_searchNode || m_tree->topLevelItemCount() == 0)
        return;
    m_searchNode->setExpanded(false);
    while (m_searchNode->childCount() > 0)
        deleteNode(m_searchNode->takeChild(m_searchNode->childCount() - 1));
    const QString key = m_search->currentText();
    if (key.isEmpty())
        return;
    auto hit = [&key](const QString& text) {
        return text.contains(key, Qt::CaseInsensitive)
            || ZELStudio::getChineseSpell(text).contains(key, Qt::CaseInsensitive);
    };
    QList<QTreeWidgetItem*> tools;
    getChildItems(m_toolsNode, tools);
    for (QTreeWidgetItem* tool : tools) {
        if (!hit(tool->text(0)))
            continue;
        auto* copy = new QTreeWidgetItem(m_searchNode, {tool->text(0)});
        copy->setIcon(0, tool->icon(0));
        setDataByTreeWidgetItem(copy, LibNodeTool, {}, {}, {});
    }
    // Built-in groups, the custom library (the first user group), then the
    // installed libraries.
    QList<const LibManager::LibType*> groups;
    for (const LibManager::LibType& group : getManager()->defaultLibs())
        groups.append(&group);
    if (!getManager()->userLibs().isEmpty())
        groups.append(&getManager()->userLibs().first());
    for (const LibManager::LibType& group : getManager()->importedLibs())
        groups.append(&group);
    m_searchMatches.clear();
    for (const LibManager::LibType* group : groups) {
        for (const LibManager::LibTypeData& entry : group->libTypeData) {
            if (hit(entry.funcName))
                m_searchMatches.append(entry);
        }
    }
    // Each result takes the data of the first node of its text in
    // pre-order. One walk serves all results: a result added below copies
    // the data of the node it was found at, so finding it first for a later
    // match of the same name gives the same data.
    QHash<QString, libNodeBindData> firstNode;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        const QString text = (*it)->text(0);
        if (!firstNode.contains(text))
            firstNode.insert(text, libNodeBindData::of(*it));
    }
    for (const LibManager::LibTypeData& match : m_searchMatches) {
        const libNodeBindData data = firstNode.value(match.funcName);
        auto* result = new QTreeWidgetItem(m_searchNode, {match.funcName});
        setDataByTreeWidgetItem(result, data.nodeType, data.companyName, data.libName, data.version);
    }
    m_searchNode->setExpanded(true);
    ZELLogger::writeLogInfo(0, QStringLiteral("search in LibManager, target:%1").arg(key), false);
}

void LibManagerViewer::on_treeWidget_customContextMenuRequested(const QPoint& pos)
{
    // The tree's own menu serves.
    Q_UNUSED(pos);
}

void LibManagerViewer::customTreeWidgetDoubleClickSlot(QString treeName)
{
    emit customTreeWidgetDoubleClickSignal(treeName);
}

// ------------------------------------------------- library records of the project

void LibManagerViewer::addLibInfo()
{
    for (const LibManager::LibType& lib : getManager()->importedLibs())
        store()->addLibraryInfo(lib.companyName, lib.libName, lib.version, QStringLiteral("false"));
    store()->addLibraryInfo(getManager()->getCompanyName(), getManager()->getLibName(), getManager()->getLibVersion(),
                            QStringLiteral("true"));
}

bool LibManagerViewer::getLibInfo(const QString& companyName, const QString& libName, LibManager::LibType& lib) const
{
    for (const LibManager::LibType& imported : getManager()->importedLibs()) {
        if (imported.companyName.compare(companyName, Qt::CaseInsensitive) == 0
            && imported.libName.compare(libName, Qt::CaseInsensitive) == 0) {
            lib = imported;
            return true;
        }
    }
    if (getManager()->getCompanyName().compare(companyName, Qt::CaseInsensitive) == 0
        && getManager()->getLibName().compare(libName, Qt::CaseInsensitive) == 0) {
        lib.companyName = getManager()->getCompanyName();
        lib.libName = getManager()->getLibName();
        lib.version = getManager()->getLibVersion();
        return true;
    }
    return false;
}

} // namespace ZELLibManage
