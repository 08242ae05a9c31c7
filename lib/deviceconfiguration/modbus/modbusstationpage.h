#pragma once

// The common ground of the Modbus station pages: every page shows a few
// identifiers of one parameter of its device (its section) in spin boxes,
// stores an edit only when it differs from the model (and then enables
// Save), stores every box on save, and uploads nothing. The serial pages
// download their section as one block at the configuration address of the
// slot that carries the port.

#include "basedeviceviewer.h"

#include <QList>
#include <QString>

class QGridLayout;
class QGroupBox;
class QLabel;
class QSpinBox;

namespace ZELStudio {

class ModbusStationPage : public BaseDeviceViewer
{
    Q_OBJECT
public:
    ModbusStationPage(const QString& key, const QString& section, QWidget* parent);

    QString section() const { return m_section; }
    // Rebuilds the download items and loads the bound boxes.
    bool loadData() override;
    bool saveData() override;
    bool download() override { return downloadSection(); }
    bool upload() override { return true; }

protected:
    QString stored(const QString& identifier) const;
    // The stored text read as a decimal integer; unreadable text counts 0.
    int storedInt(const QString& identifier) const;
    // Stores value when it differs from the stored text (ignoring case)
    // and emits modifyCacheSignals; true when it stored.
    bool storeIfChanged(const QString& identifier, const QString& value);
    bool storeIfChanged(const QString& identifier, int value);
    void store(const QString& identifier, const QString& value);

    // A spin box bound to an identifier: range and step set here; loaded
    // and saved with the other bound boxes. With onValueChanged every value
    // change stores at once, otherwise finishing the edit does.
    void bindSpinBox(QSpinBox* box, const QString& identifier, int minimum, int maximum,
                     bool onValueChanged = false);
    void loadBoundBoxes();
    void saveBoundBoxes();

    // The form helpers of the pages: a titled group with a label column
    // and a field column.
    QGroupBox* addGroup(const char* objectName, const QString& title);
    QLabel* addRow(QGroupBox* group, const char* labelName, QWidget* field);

    // Places the section at the configuration address that the device's
    // slot number selects and downloads it; with dataBitOne the device gets
    // DataBit 1 while the model keeps the page's value. Refuses (message
    // box, false) a slot number that none of the description's slot
    // addresses names, since the previous address may now be another slot's.
    bool downloadAtSlotAddress(bool dataBitOne);
    // Downloads the section at the addresses the description gives.
    bool downloadSection();

private:
    struct Binding {
        QSpinBox* box;
        QString identifier;
    };
    QString m_section;
    QList<Binding> m_bindings;
};

// The frame-interval minimum in milliseconds: 3.5 character times of
// bitsPerCharacter bits at baud, rounded up; 0 for a baud that is not
// positive.
int frameIntervalMinimum(int baud, int bitsPerCharacter);

// Four decimal numbers 0 to 255 joined by dots, without leading zeros.
bool isDottedQuad(const QString& text);

} // namespace ZELStudio
