#pragma once

// The life cycle the parameter pages of the drive settings share (gear,
// frequency-divided output, pulse command, stop mode): each show reads the
// page's registers from the drive when it is online and refills the
// controls from the cache; a committed value goes to the cache and, when
// online, the page's section is written to the drive.
//
// Each value is one 16-bit holding register at the hexadecimal address its
// item's custom data names. The online read stops at the first time-out or
// refused link, so a silent drive costs one time-out, not one per register;
// a register the drive refuses is logged and the read goes on.

#include "drivesettingsview.h"

#include <QStringList>

class QHBoxLayout;
class QLabel;
class QLineEdit;

namespace ZELStudio {

class DriveParameterPage : public DriveSettingsView
{
    Q_OBJECT
public:
    DriveParameterPage(const QString& deviceName, std::shared_ptr<HardwareConfiguration> function,
                       const QString& section, QWidget* parent);

    QString section() const { return m_section; }

    // "0" to "65535" after the leading integer of the text is read as
    // optional blanks, a sign and digits (no digits read as 0).
    static bool isRegisterValue(const QString& text);
    static const char* rangeMessage();

protected:
    void showEvent(QShowEvent* event) override;

    struct ReadResult {
        QString identifier;
        QString address; // as the custom data holds it
        bool ok = false;
        QByteArray bytes; // the register's two bytes on success
    };
    // Reads the identifiers in ascending text order while online; every
    // value read is cached as its unsigned decimal text.
    QList<ReadResult> readFromDevice(const QStringList& identifiers);

    // Writes the section when online (a failure shows "Operator failed");
    // offline the cache alone keeps the value. True unless a write failed.
    bool downloadSection();

    // Called with the typed text before each commit is checked.
    virtual void commitAttempted(const QString& identifier, const QString& text) {}
    // The range message box; a hook so the pages share one.
    virtual void showRangeMessage();

    // A line edit bound to one identifier commits once per edit: on Return
    // or on the focus loss that follows a change, never after a rejection.
    // accepted runs for an accepted text before it is cached.
    void bindLineEdit(QLineEdit* edit, const QString& identifier,
                      std::function<void(const QString&)> accepted = {});
    bool commitLineEdit(QLineEdit* edit, const QString& identifier,
                        const std::function<void(const QString&)>& accepted);

    void setWhiteBackground(QWidget* widget);
    // The form of a diagram page: its name and size, and the row, centred
    // between stretches, that the page's panels go into (left to right;
    // the caller closes the row with a stretch).
    QHBoxLayout* centredRow(const char* formName, const QSize& size);
    // A label of a panel; a picture from the resources when one is named.
    static QLabel* addLabel(QWidget* parent, const char* name, const QRect& geometry,
                            const QString& picture = QString());

private:
    QString m_section;
};

} // namespace ZELStudio
