#pragma once

// The port protocol page of a communication board in a controller's rack:
// refilled for each board it is opened for, reporting changes with the
// controller's and the board's names; Delete asks to delete the board.

#include "devicebusconfigviewer.h"

namespace ZELStudio {

class ExDeviceProtocolConfigViewer : public ProtocolOverlayDialog
{
    Q_OBJECT
public:
    // `deviceName` is the controller whose enumeration the boxes use.
    ExDeviceProtocolConfigViewer(const QString& deviceName, QWidget* parent = nullptr);

    void initView(const QString& mainDeviceName, const QString& childDeviceName);
    bool isExistProtocolConfigInfo(const QString& mainDeviceName, const QString& childDeviceName) const;
    QString getMainDeviceName() const { return mainDeviceName; }
    QString getChildDeviceName() const { return childDeviceName; }

public slots:
    void communicationBoardProtocolConfigChangeSlots(const QString& name, const QString& type, bool select);
    // A change made in the project tree: writes the board's model; when that
    // board is the one shown, its box follows (no question, no signal).
    void communicationBoardProtocolConfigChangeSlots(const QString& mainDeviceName, const QString& childDeviceName,
                                                     const QString& protocolName, const QString& protocolType,
                                                     bool select);

signals:
    void communicationBoardProtocolConfigChangeSignals(const QString& mainDeviceName, const QString& childDeviceName,
                                                       const QString& protocolName, const QString& protocolType,
                                                       bool select);
    void keyPressDeleteSignals();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString mainDeviceName;
    QString childDeviceName;
};

} // namespace ZELStudio
