#pragma once

#include <QString>

class QWidget;

namespace ZELStudio {

class BaseFaultManagementFunctionView;

// Picks the fault management page generation that the drive's catalogue
// entry names by its function version.
class FaultManagementFunctionFactory
{
public:
    BaseFaultManagementFunctionView* createFaultManagementFunctionView(const QString& deviceName,
                                                                       const QString& type, const QString& id,
                                                                       const QString& version, QWidget* parent);
};

} // namespace ZELStudio
