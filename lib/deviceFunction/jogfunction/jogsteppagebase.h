#pragma once

// What the speed, position and current pages of the version-2 jog page
// share: one-identifier transfers that the motion guard knows about, the
// preparation of the drive before a start (serial command interface, jog
// mode), the start that arms the guard and the stop, the ramp fields that
// are written as soon as they are edited, and the check that a field reads
// as one number before its text goes into a drive command.

#include "basedevicefunctionsteppageview.h"
#include "jogmotionguard.h"

#include <QSet>

#include <functional>

class QAbstractButton;
class QLineEdit;

namespace ZELStudio {

class JogStepPageBase : public BaseDeviceFunctionStepPageView, public JogMotionPage
{
    Q_OBJECT
public:
    explicit JogStepPageBase(QWidget* parent = nullptr);

    // The canonical text of a field that reads as one number (an integer
    // when asked); false for anything else, also for "1 2" or "abc".
    static bool canonicalNumber(const QString& text, bool integer, QString& canonical);

protected:
    // One identifier (upper-cased) of a section between cache and drive.
    // An identifier the description gives no address sends nothing, fails
    // with an empty error text and is logged once.
    bool uploadOne(const QString& section, const QString& identifier, QString& error);
    bool downloadOne(const QString& section, const QString& identifier, QString& error);
    // Uploads the identifiers of "JogParameter" in order, stopping at the
    // first failure (shown when asked).
    bool uploadRamp(const QStringList& identifiers, bool showErrors);
    // A critical "Error" box; nothing for an empty text.
    void showError(const QString& text);
    // Ignores further clicks of the button for 500 ms.
    void blockClicks(QAbstractButton* button);
    // Brings the drive to the serial command interface, asking first;
    // false when the user declines or the switch fails. asked tells
    // whether the question was shown.
    bool askSerialInterface(const QString& question, bool& asked);
    // Writes the jog mode unless the drive already reads exactly mode; a
    // failed read goes on. False (with the error shown) when the write fails.
    bool ensureJogMode(const QString& mode);
    // Writes the start value and arms the guard with the stop identifier.
    // Nothing goes out when a stop was asked while the start was prepared.
    bool startMotion(const QString& section, const QString& identifier, const QString& value,
                     const QString& stopIdentifier, QString& error);
    // The Stop button: ends the guarded motion, or writes the stop value
    // when none is known to run.
    void sendStop(const QString& section, const QString& stopIdentifier);
    // A number field checked before it goes into a command: empty gives
    // emptyText, a text that is no number an error naming the field.
    bool checkNumberField(QLineEdit* field, const QString& fieldName, bool integer, QString& canonical);
    bool checkNumberField(QLineEdit* field, const QString& fieldName, bool integer, const QString& emptyText,
                          QString& canonical);
    // The write of an edited ramp field of "JogParameter" (acceleration or
    // deceleration). A call without a signal only stores the value and
    // runs stored; after a successful write written runs with the text,
    // after a restore from the drive restored runs.
    void editRampField(QLineEdit* field, const QString& identifier, const QString& fieldName,
                       const std::function<void()>& stored, const std::function<void(const QString&)>& written,
                       const std::function<void()>& restored);

private:
    enum class Transfer { Upload, Download, MotionStop };
    bool transfer(const QString& section, const QString& identifier, QString& error, Transfer kind);
    // The write of a stop identifier: it reaches the drive also while the
    // program is offline, as long as the connection is open.
    bool downloadStop(const QString& section, const QString& stopIdentifier, QString& error);

    QSet<QString> m_missingLogged;
};

} // namespace ZELStudio
