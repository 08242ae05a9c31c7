#include "globalsignalmanager.h"

namespace ZELStudio {

GlobalSignalManager::GlobalSignalManager()
{
    // Short names are how the signal signatures spell the types; the full
    // names serve code outside the namespace.
    qRegisterMetaType<ParameterTableInfo>("ZELStudio::SParameterTableInfo");
    qRegisterMetaType<ParameterTableInfo>("SParameterTableInfo");
    qRegisterMetaType<QVector<ParameterTableInfo>>("QVector<SParameterTableInfo>");
    qRegisterMetaType<QVector<ParameterTableInfo>>("QVector<ZELStudio::SParameterTableInfo>");
    qRegisterMetaType<QMap<int, OSCChannelInfo>>("QMap<int,OSCChannelInfo>");
    qRegisterMetaType<QMap<int, OSCChannelInfo>>("QMap<int,ZELStudio::OSCChannelInfo>");
    qRegisterMetaType<OscParameterConfig>("OscParameterConfig");
    qRegisterMetaType<OscParameterConfig>("ZELStudio::OscParameterConfig");
    init();
}

void GlobalSignalManager::init()
{
    m_oscStart = false;
    m_mechanicalAnalysisStart = false;
    m_blackBoxStart = false;
    m_autoTuneStart = false;
    m_autoConnectDevice = true;
    m_pointMotionStart = false;
}

} // namespace ZELStudio
