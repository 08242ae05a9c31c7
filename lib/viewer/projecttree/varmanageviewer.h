#pragma once

// STAND-IN of the variable management page of a device (hardware and
// mapping-area variables). The bus and variable views area replaces it
// under the same name; the project tree has it refresh its list before a
// build and select a reported row.

#include <QStringList>
#include <QWidget>

namespace ZELStudio {

class VarManageViewer : public QWidget
{
    Q_OBJECT
public:
    explicit VarManageViewer(QWidget* parent = nullptr)
        : QWidget(parent)
    {
    }

    virtual void updateAllVarList() {}
    virtual void showErrorLine(const QString&, const QStringList&) {}
};

} // namespace ZELStudio
