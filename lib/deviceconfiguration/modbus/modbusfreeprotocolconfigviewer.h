#pragma once

// A serial port running a user-defined protocol (device types 50103 and
// 50107): line settings and the receive and send buffers in the
// controller's memory, which must not overlap; downloaded as one block at
// the slot's address.

#include "serialstationpage.h"

namespace ZELStudio {

class ModbusFreeProtocolConfigViewer : public SerialStationPage
{
    Q_OBJECT
public:
    explicit ModbusFreeProtocolConfigViewer(const QString& key, QWidget* parent = nullptr);

    bool loadData() override;
    bool saveData() override;
    void initText() override;
    // Refuses buffers that overlap (loaded so from a file), with the
    // message an edit gets.
    bool download() override;

    // Shows the error and answers true when the buffers of the boxes overlap.
    bool isBufferConflict();

private:
    struct Buffer {
        QSpinBox* box;
        QString identifier;
        int remembered;
    };
    void bufferEdited(Buffer& buffer);

    QGroupBox* groupBox_2 = nullptr;
    QComboBox* comboBoxRegisterType = nullptr;
    QSpinBox* spinBoxReceiveDataAddress = nullptr;
    QSpinBox* spinBoxReceiveDataLength = nullptr;
    QSpinBox* spinBoxSendDataAddress = nullptr;
    QSpinBox* spinBoxSendDataLength = nullptr;
    QList<QLabel*> m_bufferLabels;
    // The last accepted values, in the order receive start, receive
    // length, send start, send length.
    QList<Buffer> m_buffers;
    bool m_checking = false;
};

} // namespace ZELStudio
