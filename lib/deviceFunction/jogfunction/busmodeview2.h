#pragma once

// The EtherCAT status page of the version-2 jog page: link state, units,
// cycle times and the receive and send PDO mappings.

#include "basedevicefunctionsteppageview.h"

#include <QVector>

namespace Ui {
class BusModeView2;
}

namespace ZELStudio {

class BusModeView2 : public BaseDeviceFunctionStepPageView
{
    Q_OBJECT
public:
    explicit BusModeView2(QWidget* parent = nullptr);
    ~BusModeView2() override;

    void loadData() override {}

    // One object of a PDO mapping: index, sub-index and size in bytes, and
    // the object's name from the object dictionary.
    struct SPdoMappedObject {
        quint16 index = 0;
        quint8 subIndex = 0;
        quint32 size = 0;
        QString name;
    };
    struct SPdoGroup {
        QString header;
        QVector<SPdoMappedObject> objects;
    };
    struct SEcPdoMappingResult {
        bool success = false;
        QString message;
        QVector<SPdoGroup> receiveGroups;
        QVector<SPdoGroup> transmitGroups;
    };

    // Reads the drive's text answer to the PDO mapping query.
    static SEcPdoMappingResult parseEcPdoMappingText(const QString& answer);

private:
    Ui::BusModeView2* ui;
};

} // namespace ZELStudio
