#include "camviewer.h"

#include "camstructure.h"
#include "projecttreeshared.h"

namespace ZELStudio {

CamViewer::CamViewer(const QString& deviceName, std::shared_ptr<CamDataStructure> cam, QWidget* parent)
    : QWidget(parent)
    , m_deviceName(deviceName)
    , m_cam(std::move(cam))
{
}

void CamViewer::updateData()
{
    if (m_cam) {
        if (auto stored = ProjectTreeShared::store()->getCamData(m_deviceName, m_cam->name))
            m_cam = stored;
    }
    emit dataUpdated();
}

} // namespace ZELStudio
