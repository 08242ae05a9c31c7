#include "parametertableform.h"

#include "hardwareconfiguration.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace ZELStudio {
namespace ParameterTableForm {

const char* const FrequentlyUsedIcon = ":/resource/images/simulate.png";
const char* const SpecialListIcon = ":/resource/images/ProjectTree/ethernet.png";
const char* const GroupRootIcon = ":/resource/images/ProjectTree/device_config_child.png";

QString frequentlyUsedTitle()
{
    return QCoreApplication::translate("QObject", "Frequently used");
}

QString searchResultsTitle()
{
    return QCoreApplication::translate("QObject", "Search results");
}

QString nonDefaultTitle()
{
    return QCoreApplication::translate("QObject", "Non default parameter");
}

QString contrastTitle()
{
    return QCoreApplication::translate("QObject", "Contrast");
}

QString commonTitle()
{
    return QCoreApplication::translate("QObject", "Common");
}

QPushButton* makeButton(const char* objectName, const QString& text, QWidget* parent, int minWidth)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setMinimumSize(minWidth, 23);
    return button;
}

QLabel* makeTabNameLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("labelTabName"));
    QFont bold = label->font();
    bold.setPointSize(10);
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QTreeWidgetItem* addTopItem(QTreeWidget* tree, const QString& text, const char* icon)
{
    auto* item = new QTreeWidgetItem(tree, {text});
    item->setIcon(0, QIcon(QString::fromLatin1(icon)));
    return item;
}

QTreeWidgetItem* addGroupItem(QTreeWidgetItem* parent, const QString& text)
{
    auto* item = new QTreeWidgetItem(parent, {text});
    item->setIcon(0, QIcon(QStringLiteral(":/resource/images/paramgroup.png")));
    return item;
}

void followCurrentList(QTreeWidget* tree, const QString& listTitle, const QString& specialTitle,
                       QTreeWidgetItem* specialItem, QTreeWidgetItem* frequentlyUsedItem, QTreeWidgetItem* groupRoot)
{
    if (listTitle == specialTitle) {
        tree->setCurrentItem(specialItem);
        return;
    }
    if (listTitle == commonTitle()) {
        tree->setCurrentItem(frequentlyUsedItem);
        return;
    }
    for (int i = 0; i < groupRoot->childCount(); ++i) {
        if (groupRoot->child(i)->text(0) == listTitle) {
            tree->setCurrentItem(groupRoot->child(i));
            return;
        }
    }
}

bool projectDeviceInfo(const QString& deviceName, QString& group, QString& model)
{
    const auto description = QSingleton<ZELParserManager>::getInstance()->getMainConfiguration(deviceName);
    if (!description) {
        group.clear();
        model.clear();
        return false;
    }
    group = description->deviceCategory;
    model = description->device.info.name;
    return true;
}

} // namespace ParameterTableForm
} // namespace ZELStudio
