#pragma once

#include <QString>
#include <QStringList>
#include <QMetaType>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace ZELStudio {

// One problem of a build, as the problems list shows it.
struct CompileErrorLineInfo
{
    int type = 0; // 1 warning, 2 error
    QString fileName;
    QString message;
    quint32 sectionNum = 0;
    quint64 line = 0;
    QStringList infoList; // the tag of a pre-build check line
    quint64 stLine = 0;   // line in the device's project.st
    bool isCheckItem = false;
    QString deviceName;
};

} // namespace ZELStudio

// The problem records travel through queued signals and signal spies.
Q_DECLARE_METATYPE(std::vector<std::shared_ptr<ZELStudio::CompileErrorLineInfo>>)
