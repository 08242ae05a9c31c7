#pragma once

#include <QString>

class QWidget;

namespace ZELStudio {

class BaseBlackBoxFunctionView;

class BlackBoxFunctionFactory
{
public:
    // The page for the description's version: "0" gives the page, any
    // other version (and an empty one) none.
    static BaseBlackBoxFunctionView* createBlackBoxFunctionView(const QString& deviceName, const QString& type,
                                                                const QString& id, const QString& version,
                                                                QWidget* parent);
};

} // namespace ZELStudio
