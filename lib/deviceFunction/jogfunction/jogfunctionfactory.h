#pragma once

// Picks the jog page variant of a drive's jog function version.

#include <QString>

class QWidget;

namespace ZELStudio {

class BaseJogFunctionView;

class JogFunctionFactory
{
public:
    // Version "1" gives the tabbed page, "2" the step page; any other
    // version, and a device the catalogue does not know, give null. The page
    // works on the project device's own description when the project holds
    // deviceName, else on the catalogue's copy, never on the catalogue's
    // shared object.
    static BaseJogFunctionView* createJogFunctionView(const QString& deviceName, const QString& deviceType,
                                                      const QString& deviceId, const QString& version,
                                                      QWidget* parent);
};

} // namespace ZELStudio
