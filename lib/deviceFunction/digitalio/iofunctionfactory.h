#pragma once

#include <QString>

class QWidget;

namespace ZELStudio {

class BaseIOFunctionView;

// Picks the digital I/O page generation that the drive's description names
// by its function version.
class IOFunctionFactory
{
public:
    static BaseIOFunctionView* createIOFunctionView(const QString& name, const QString& type, const QString& id,
                                                    const QString& version, QWidget* parent);
};

} // namespace ZELStudio
