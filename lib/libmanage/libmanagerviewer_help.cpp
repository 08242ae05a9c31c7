// The library panel's help: the clicked entry's page in the help view and
// the "Help" button's page in the system's browser.

#include "libmanagerviewer.h"

#include "customtreewidget.h"
#include "libhelppages.h"
#include "libnodebinddata.h"
#include "log/log.h"

#include <QTextBrowser>
#include <QTreeWidgetItem>
#include <QUrl>

namespace ZELLibManage {

void LibManagerViewer::customTreeWidgetClickSlot(QTreeWidgetItem* treeWidget, QString treeName)
{
    if (!treeWidget)
        return;
    QString page;
    if (QTreeWidgetItem* parent = treeWidget->parent()) {
        if (m_customNode && parent->text(0) == m_customNode->text(0)
            && !(m_searchNode && parent->text(0) == m_searchNode->text(0)))
            page = getUserDIYFunctionDetailsByName(parent->text(0), treeName);
        else
            page = getFunctionDetailsByName(treeName);
    }
    if (page.isEmpty()) {
        const libNodeBindData data = libNodeBindData::of(treeWidget);
        if (!data.companyName.isEmpty())
            page = LibHelpPages::importedPage(data.companyName, data.libName, data.version, data.nodeName);
    }
    showUrl(page);
}

void LibManagerViewer::showUrl(const QString& url)
{
    if (url.isEmpty()) {
        m_help->hide();
        return;
    }
    m_help->show();
    m_help->setSource(QUrl::fromLocalFile(url));
}

void LibManagerViewer::setAxWidgetEnable(bool enable)
{
    m_help->setVisible(enable);
}

QString LibManagerViewer::builtInFolder(const QString& name, Qt::CaseSensitivity cs, bool withUser) const
{
    QString folder;
    auto search = [&](const QList<LibManager::LibType>& groups) {
        for (const LibManager::LibType& group : groups) {
            for (const LibManager::LibTypeData& entry : group.libTypeData) {
                if (entry.funcName.compare(name, cs) != 0)
                    continue;
                folder = group.libTypeName;
                if (!entry.funcPos.isEmpty())
                    folder += QLatin1Char('/') + entry.funcPos;
                break;
            }
        }
    };
    search(getManager()->defaultLibs());
    if (withUser)
        search(getManager()->userLibs());
    return folder;
}

QString LibManagerViewer::getFunctionDetailsByName(const QString& name) const
{
    if (name.isEmpty())
        return QString();
    const QString folder = builtInFolder(name, Qt::CaseSensitive, true);
    if (folder.isEmpty())
        return QString();
    return LibHelpPages::find(QStringLiteral("html"), LibHelpPages::builtInPage(folder, name));
}

QString LibManagerViewer::getUserDIYFunctionDetailsByName(const QString& groupName, const QString& name) const
{
    if (groupName.isEmpty() || name.isEmpty())
        return QString();
    return LibHelpPages::find(QStringLiteral("html"), QStringLiteral("%1/%2/%3.html").arg(groupName, name, name));
}

void LibManagerViewer::on_btn_help_clicked()
{
    ZELLogger::writeLogInfo(0, QStringLiteral("open Help.chm in LibManagerViewer"), false);
    const QString name = m_tree->getClickItemName();
    if (name.isEmpty() || !m_searchNode)
        return;
    const QString folder = builtInFolder(name, Qt::CaseSensitive, false);
    if (!folder.isEmpty())
        jumpFunctionHelpLink(LibHelpPages::builtInPage(folder, name));
}

QString LibManagerViewer::getFunctionHelpLink(const QString& name) const
{
    if (name.isEmpty())
        return QString();
    const QString folder = builtInFolder(name, Qt::CaseInsensitive, false);
    if (folder.isEmpty())
        return QString();
    const QString page = LibHelpPages::builtInPage(folder, name);
    return LibHelpPages::find(QStringLiteral("html"), page).isEmpty() ? QString() : page;
}

bool LibManagerViewer::jumpFunctionHelpLink(const QString& page)
{
    return LibHelpPages::open(page);
}

} // namespace ZELLibManage
