#pragma once

#include <QMetaType>
#include <QString>
#include <QWidget>

namespace ZELStudio {

// The record a project tree item carries (item data, Qt::UserRole): what
// the node is and the editor bound to it.
struct ProjectTreeNodeInfo
{
    int kind = 0;
    QString name;
    QString fullNameFirst;
    QString fullNameSecond;
    QString deviceName;
    QString subName;
    QWidget* widget = nullptr; // not owned
    QString treePath;
};

} // namespace ZELStudio

using SProjectTreeNodeInfo = ZELStudio::ProjectTreeNodeInfo;

Q_DECLARE_METATYPE(ZELStudio::ProjectTreeNodeInfo)
