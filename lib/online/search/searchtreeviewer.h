#pragma once

// STAND-IN of the editor assistance's search result viewer: it keeps the
// context and the last request the panel hands it and lists nothing yet.
// The editor assistance replaces it under the same name.

#include <QList>
#include <QPointer>
#include <QString>
#include <QTreeWidget>

#include "base/projecttreenodeinfo.h"

namespace ZELStudio {

class ZELProjectTreeViewer;

// What to look for: find text, replace text, option bits (1 upward,
// 2 match case, 4 whole word, 8 regular expression), look-in scope
// (0 project, 1 device, 2 opened editors, 3 current editor) and whether
// changed objects are opened by a replace-all.
struct SearchPattern {
    QString findText;
    QString replaceText;
    quint8 options = 0;
    int scope = 0;
    bool openChanged = false;
};

// The operation of a search: 1 find all, 2 replace selected, 3 replace all.
using SEARCHOPTION = int;

class SearchTreeViewer : public QTreeWidget
{
    Q_OBJECT
public:
    explicit SearchTreeViewer(QWidget* parent = nullptr) : QTreeWidget(parent) { setHeaderHidden(true); }

    void setProjectTree(ZELProjectTreeViewer* tree) { m_tree = tree; }
    void setCurrentDeviceName(const QString& device) { m_device = device; }
    void setCurrWidget(QWidget* widget) { m_current = widget; }
    void setCurrentWidgetList(const QList<ProjectTreeNodeInfo>& widgets)
    {
        m_widgets = widgets;
        m_widgetListSet = true;
    }
    void startSearch(const SearchPattern& pattern, const SEARCHOPTION& option)
    {
        m_pattern = pattern;
        m_option = option;
        ++m_searches;
    }
    void cleanAll() { cleanPreAll(); }
    void cleanPreAll() { clear(); }
    void moveToTop() {}
    void moveToPre() {}
    void moveToNext() {}

    // What the last search was given (for the panel's tests).
    SearchPattern lastPattern() const { return m_pattern; }
    int lastOption() const { return m_option; }
    int searchCount() const { return m_searches; }
    QString deviceName() const { return m_device; }
    bool widgetListSet() const { return m_widgetListSet; }
    void resetWidgetListFlag() { m_widgetListSet = false; }
    QList<ProjectTreeNodeInfo> widgetList() const { return m_widgets; }

signals:
    void onProgressShow(int total, int currentIndex, QString txt);

private:
    ZELProjectTreeViewer* m_tree = nullptr;
    QString m_device;
    QPointer<QWidget> m_current;
    QList<ProjectTreeNodeInfo> m_widgets;
    bool m_widgetListSet = false;
    SearchPattern m_pattern;
    int m_option = 0;
    int m_searches = 0;
};

} // namespace ZELStudio
