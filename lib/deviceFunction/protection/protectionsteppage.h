#pragma once

// What the protection step pages share beyond the step-page base: one
// parameter section, the silent read when the drive comes online, and a
// download sequence that never leaves the cache holding values the drive
// did not take.

#include "basedevicefunctionsteppageview.h"

class InputLineEdit;
template <typename T>
class QSet;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;

namespace ZELStudio {

class DeviceFunctionAsyncParameterReader;

class ProtectionStepPage : public BaseDeviceFunctionStepPageView
{
    Q_OBJECT
public:
    ProtectionStepPage(const QString& section, QWidget* parent = nullptr);

    QString section() const { return m_section; }

    // Base behaviour, then one silent read of the page's values.
    void onlineState() override;

    // One value of a download sequence, as the page's control holds it.
    struct SPlannedWrite {
        QString identifier;
        QString displayName;
        QString value;
        bool hasValue = true; // false: the control offers no value (an empty enumeration)
    };

    // One grid row of a numeric parameter: name label, edit, unit, range.
    struct SEditRow {
        QString identifier;
        QLabel* label = nullptr;
        InputLineEdit* edit = nullptr;
        QLabel* range = nullptr; // null for rows without a range label
    };

protected:
    // Cuts the editors' signals off this page; a page destructor calls it
    // first, as a focused editor reports editing finished while the
    // widgets are torn down.
    void releaseEditors();

    // The form of a one-group page: the group in a content frame at the
    // top left, its grid (spacing 10, margins 12) returned.
    QGridLayout* setupSingleGroupForm(const char* groupName, const char* gridName, QGroupBox*& group);
    // The grid of a parameter group (spacing 10, margins 12).
    static QGridLayout* groupGrid(QGroupBox* group, const char* gridName);
    // The row of the identifier (case ignored), or null.
    static const SEditRow* findRow(const QVector<SEditRow>& rows, const QString& identifier);

    // Adds the row's widgets to the grid at the row index; objectStem names
    // them ("label<stem>", "lineEdit<stem>", "label<stem>Unit", "label<stem>Range").
    SEditRow addEditRow(QGridLayout* grid, int row, const QString& identifier, const char* objectStem,
                        const char* unit, bool withRange);
    // The "Value range" line of an edit whose text is not valid, else empty.
    // displayRange: the range as the range label shows it, else the raw one.
    QString rangeErrorLine(const SEditRow& row, bool displayRange = false);
    // Live values: rounds 500 ms apart at the back of the background
    // queue, the first one interval after the start; only when online.
    void startLivePolling(DeviceFunctionAsyncParameterReader* reader, const QSet<QString>& identifiers);
    // Shows the one "Value range" warning when there are lines; true then.
    bool warnInvalidRanges(const QStringList& lines);

    virtual void refreshIdentifierFromCache(const QString& identifier) = 0;
    // Whether going online reads the live values too.
    virtual bool readAllWhenOnline() const { return true; }

    // Reads the identifiers in order, refreshing each control as its
    // value arrives.
    bool uploadIdentifiers(const QVector<DeviceFunctionParamOpDesc>& ops, bool showErrors);
    // Stores and writes the planned values in order. A value the control
    // cannot give is skipped with a message and makes the result false.
    // Every identifier the drive did not take gets its previous cached
    // value back and its control refreshed.
    // afterWrite runs after each identifier the drive took, once its
    // control shows the cached value.
    bool downloadPlanned(const QVector<SPlannedWrite>& writes,
                         const std::function<void(const QString& identifier)>& afterWrite = {});

    // The current item's data of a combo box; false when it has no item.
    static bool comboValue(QComboBox* box, QString& value);
    static QString labelName(QLabel* label);
    void fillRangeLabel(QLabel* label, const QString& identifier);

private:
    QString m_section;
};

} // namespace ZELStudio
