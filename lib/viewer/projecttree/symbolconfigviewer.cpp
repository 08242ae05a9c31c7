#include "symbolconfigviewer.h"

#include "code/ieccodemanager.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QDir>

namespace ZELStudio {

symbolConfigViewer::symbolConfigViewer(const QString& deviceName, std::shared_ptr<SymbolConfigStructure> symbols,
                                       QWidget* parent)
    : QWidget(parent)
    , m_deviceName(deviceName)
    , m_symbols(std::move(symbols))
{
}

void symbolConfigViewer::generateOPCUAXmlFile()
{
    auto* store = QSingleton<ZELParserManager>::getInstance();
    const QString buildPath = QSingleton<IECCodeManager>::getInstance()->getBuildPath(m_deviceName);
    QDir().mkpath(buildPath);
    store->saveOPCUA(buildPath + QStringLiteral("/PLCopen-Nodes.xml"), store->getDevice(m_deviceName), m_symbols);
}

} // namespace ZELStudio
