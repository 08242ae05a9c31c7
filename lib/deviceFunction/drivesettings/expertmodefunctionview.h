#pragma once

// Expert mode (function 60015): raw reads and writes of the drive's holding
// registers by address, three rows of address, value and register count.
// Addresses are typed in HEX or DEC; values are shown and typed as a HEX
// byte string or one DEC number; the count is always hexadecimal.

#include "drivesettingsview.h"

class QLineEdit;

namespace ZELStudio {

class BaseExpertModeView : public DriveSettingsView
{
    Q_OBJECT
public:
    using DriveSettingsView::DriveSettingsView;
    static constexpr int FunctionId = 60015;
    static BaseExpertModeView* getExpertModeFunctionView(const QString& deviceName,
                                                         std::shared_ptr<HardwareConfiguration> device,
                                                         std::shared_ptr<Connector> connector, QWidget* parent);
    virtual bool download() = 0;
    virtual bool upload() = 0;
};

class ExpertModeFactory
{
public:
    static BaseExpertModeView* createExpertModeFunctionView(const QString& deviceName, const QString& type,
                                                            const QString& id, const QString& version,
                                                            QWidget* parent);
};

class ExpertModeFunctionView : public BaseExpertModeView
{
    Q_OBJECT
public:
    ExpertModeFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> function,
                           QWidget* parent);

    void loadData() override {}
    bool download() override { return true; }
    bool upload() override { return true; }

    // The value text as the bytes of count registers: HEX text is padded
    // with leading zeros, DEC text is one big-endian number. False for a
    // text that is no number of the format or does not fit.
    static bool valueBytes(const QString& text, bool decimal, int count, QByteArray& bytes);
    // Register bytes as shown: HEX digits, or one decimal number when they
    // fit 64 bits (a longer reply stays HEX).
    static QString valueText(const QByteArray& bytes, bool decimal);

    bool readRegister(QLineEdit* address, QLineEdit* count, QLineEdit* value);
    bool writeRegister(QLineEdit* address, QLineEdit* count, QLineEdit* value);

private:
    bool parseRow(QLineEdit* address, QLineEdit* count, int maxCount, quint16& start, int& registers) const;

    bool m_addressDecimal = false;
    bool m_valueDecimal = false;
};

} // namespace ZELStudio
