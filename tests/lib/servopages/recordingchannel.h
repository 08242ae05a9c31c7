#pragma once

// A parameter channel whose exchange step records each request and answers
// with a chosen result, so tests see the exact frames a download makes.

#include "communicationmanage.h"

#include <QByteArray>
#include <QVector>

class RecordingChannel : public ZELStudio::CommunicationManage
{
public:
    using CommunicationManage::CommunicationManage;

    struct Frame {
        quint8 command;
        quint8 field1;
        quint8 field2;
        QByteArray payload;
    };
    QVector<Frame> frames;
    int result = 0;

protected:
    int requestPack(const TarselMonitor::DeviceBase::CommonFrameStruct& frame, QByteArray& reply,
                    bool flag) override
    {
        frames.append({frame.command, frame.field1, frame.field2, QByteArray(frame.data, frame.dataLength)});
        if (result != 0)
            return result;
        return CommunicationManage::requestPack(frame, reply, flag);
    }
};
