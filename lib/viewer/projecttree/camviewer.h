#pragma once

// STAND-IN of the electronic cam editor of a motion controller's cam
// table: the page the project tree binds to each cam item. The cam area
// replaces it under the same name with the editor itself; until then the
// page only knows its device and cam and re-reads the cam on request.

#include <QWidget>

#include <memory>

namespace ZELStudio {

class CamDataStructure;

class CamViewer : public QWidget
{
    Q_OBJECT
public:
    CamViewer(const QString& deviceName, std::shared_ptr<CamDataStructure> cam, QWidget* parent = nullptr);

    QString deviceName() const { return m_deviceName; }
    std::shared_ptr<CamDataStructure> cam() const { return m_cam; }
    // Takes the cam's stored table again (after its properties changed).
    void updateData();

signals:
    void dataUpdated();

private:
    QString m_deviceName;
    std::shared_ptr<CamDataStructure> m_cam;
};

} // namespace ZELStudio
