#pragma once

// Pieces every parameter-table page builds alike: the titles of the
// special lists, the page's buttons and table-name label, and the items of
// the group tree beside the page.

#include <QString>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace ZELStudio {
namespace ParameterTableForm {

QString frequentlyUsedTitle();
QString searchResultsTitle();
QString nonDefaultTitle();
QString contrastTitle();
QString commonTitle();

// A push button with its object name, at least minWidth x 23.
QPushButton* makeButton(const char* objectName, const QString& text, QWidget* parent, int minWidth = 80);
// The bold label that names the current list.
QLabel* makeTabNameLabel(const QString& text, QWidget* parent);

// The tree's top-level items, and the icon of a group item.
QTreeWidgetItem* addTopItem(QTreeWidget* tree, const QString& text, const char* icon);
QTreeWidgetItem* addGroupItem(QTreeWidgetItem* parent, const QString& text);
// Makes current the tree item of the list shown: the special list's item
// for its title, the frequently used item for "Common", else the first
// group directly under the root with that text (none: no change).
void followCurrentList(QTreeWidget* tree, const QString& listTitle, const QString& specialTitle,
                       QTreeWidgetItem* specialItem, QTreeWidgetItem* frequentlyUsedItem, QTreeWidgetItem* groupRoot);
// The project's description of a device name: its group ("servo", "vfd")
// and model name. False, both empty, when the project has none.
bool projectDeviceInfo(const QString& deviceName, QString& group, QString& model);

extern const char* const FrequentlyUsedIcon;
extern const char* const SpecialListIcon;
extern const char* const GroupRootIcon;

} // namespace ParameterTableForm
} // namespace ZELStudio
