#pragma once

// The jog fixture functions installed in the catalogue, jog connectors, and
// jog pages that record their online, offline and stop hooks.

#include "basejogfunctionview.h"
#include "connector.h"

#include <QString>

#include <memory>

namespace JogTest {

// Installs the six jog function descriptions (VT-JOG and VT-JOG-LC at
// versions 0, 1 and 2) once per process.
bool installJogFunctions();

std::shared_ptr<ZELStudio::Connector> jogConnector(const QString& version, const QString& id = QStringLiteral("VT-JOG"),
                                                   const QString& strexplicit = QStringLiteral("true"),
                                                   const QString& slotName = QString(),
                                                   const QString& moduleType = QStringLiteral("60004"));

class RecordingJogView : public ZELStudio::BaseJogFunctionView
{
    Q_OBJECT
public:
    using BaseJogFunctionView::BaseJogFunctionView;
    void loadData() override {}
    void onlineState() override { ++online; }
    void offlineState() override { ++offline; }
    void stopJogMotion() override { ++stops; }
    int online = 0;
    int offline = 0;
    int stops = 0;
};

} // namespace JogTest
