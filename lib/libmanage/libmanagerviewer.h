#pragma once

// The library panel: one tree with the tool palette of the open body's
// language, the built-in catalogue's categories, the project's own
// functions and function blocks ("Custom library") and the installed
// libraries; a search box that filters all of them into "Search results";
// and a help view below the tree that shows the clicked entry's page.
//
// The panel owns the loaded library catalogue and is the editors' way into
// it: the look-ups by name (LibLookups) and the help pages are asked here.
// The main window creates it once and wires the project tree's signals to
// showLibItem, analyzeCustomLib and updateUserDIYlibItemTree; the project
// tree lies above this library, so the panel learns the current device
// through a function the main window hands in.

#include "liblookups.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class AutoComboBox;
class CustomTreeWidget;
class QPushButton;
class QSplitter;
class QTextBrowser;
class QTreeWidgetItem;

namespace ZELLibManage {

class LibManagerViewer : public QWidget, public LibLookups
{
    Q_OBJECT

public:
    explicit LibManagerViewer(QWidget* parent = nullptr);
    ~LibManagerViewer() override;

    // The device whose POUs fill "Custom library" (the project tree's
    // focus device). Without one, no device: the custom node stays empty.
    void setCurrentDeviceNameSource(std::function<QString()> source);

    CustomTreeWidget* tree() const { return m_tree; }
    AutoComboBox* searchBox() const { return m_search; }
    QTextBrowser* helpView() const { return m_help; }
    QTreeWidgetItem* searchNode() const { return m_searchNode; }
    QTreeWidgetItem* toolsNode() const { return m_toolsNode; }
    QTreeWidgetItem* customNode() const { return m_customNode; }

    // --- library records of the project
    bool getLibInfo(const QString& companyName, const QString& libName, LibManager::LibType& lib) const;
    void updateExternImportlibItemTree();
    void addExternImportlibNode(const LibManager::LibType& lib);
    // After the package dialog removed an installed library: drops its
    // nodes (and its category node when that is left empty), its project
    // records and its catalogue entry.
    void libraryRemoved(const QString& companyName, const QString& libName, const QString& version);

    // --- tree helpers
    static void setDataByTreeWidgetItem(QTreeWidgetItem* item, int nodeType, const QString& companyName,
                                        const QString& libName, const QString& version);
    static void getChildItems(QTreeWidgetItem* item, QList<QTreeWidgetItem*>& items);
    static void deleteNode(QTreeWidgetItem* item);
    // A child of node kind -1 with that text; null for no parent or name.
    static QTreeWidgetItem* createLibTree(QTreeWidgetItem* parentTree, const QString& treeName);
    // The first node with that text in pre-order from the root (itself
    // included) to the end of the tree; null when none.
    static QTreeWidgetItem* findLibTree(QTreeWidgetItem* bootTree, const QString& treeName);

    // --- help
    // Shows the page (a path) in the help view, or hides the view for "".
    void showUrl(const QString& url);
    void setAxWidgetEnable(bool enable);
    // The page of a built-in or user entry (exact name), or "".
    QString getFunctionDetailsByName(const QString& name) const;
    QString getUserDIYFunctionDetailsByName(const QString& groupName, const QString& name) const;
    // A built-in entry's page relative to the "html" folder (name letter
    // case ignored, the page built with the name as written), or "".
    QString getFunctionHelpLink(const QString& name) const;
    // Opens a page relative to the "html" folder in the system's browser.
    static bool jumpFunctionHelpLink(const QString& page);

public slots:
    // Records the installed libraries and the built-in catalogue as used by
    // every device of the open project.
    void addLibInfo();
    void showLibItem(bool show, int language);
    void customTreeWidgetClickSlot(QTreeWidgetItem* treeWidget, QString treeName);
    void customTreeWidgetDoubleClickSlot(QString treeName);
    void removeLibrarySlot(const QString& companyName, const QString& libName, const QString& version);
    // Rebuilds the user group "Custom library" from one device's functions
    // and function blocks; the tree is not touched.
    void analyzeCustomLib(const QString& deviceName);
    // Rebuilds the custom node from the current device.
    void updateUserDIYlibItemTree();
    // A library package was installed: read its file, record it, show it.
    void addExternImportLibSlot(const QString& path);

signals:
    void customTreeWidgetDoubleClickSignal(const QString& treeName);
    void updateLibInfoSignal();
    void importLibSignal();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void updateCustomLibCache(QTreeWidgetItem* item);
    void on_btn_search_clicked();
    void on_btn_help_clicked();
    void on_combox_search_currentTextChanged(const QString& text);
    void on_treeWidget_customContextMenuRequested(const QPoint& pos);

private:
    void setupForm();
    void init();
    void initCommonToolTreeLD();
    void initCommonToolTreeFBD();
    void initCommonToolTreeSFC();
    void fillTools(int language);
    void addBuiltInCategories();
    QString currentDeviceName() const;
    // The folder (category and funcPos) of the last built-in group holding
    // the name; `withUser` also searches the user list.
    QString builtInFolder(const QString& name, Qt::CaseSensitivity cs, bool withUser) const;

    CustomTreeWidget* m_tree = nullptr;
    AutoComboBox* m_search = nullptr;
    QPushButton* m_searchButton = nullptr;
    QPushButton* m_helpButton = nullptr;
    QTextBrowser* m_help = nullptr;
    QSplitter* m_splitter = nullptr;
    QTreeWidgetItem* m_searchNode = nullptr;
    QTreeWidgetItem* m_customNode = nullptr;
    QList<LibManager::LibTypeData> m_searchMatches;
    QTreeWidgetItem* m_toolsNode = nullptr;
    std::function<QString()> m_currentDeviceName;
};

} // namespace ZELLibManage
