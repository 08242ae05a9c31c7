#pragma once

// "Software information": the program's version strings on the first tab,
// the release notes of a chosen version on the second.

#include <QDialog>
#include <QString>

#include <vector>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QTreeWidget;

namespace ZELStudio {

class VersionInfoManager;
struct SoftwareVersionInfo;

class VersionDialog : public QDialog
{
    Q_OBJECT
public:
    // versions: the release notes to show (the program's own when null).
    explicit VersionDialog(QWidget* parent = nullptr, const VersionInfoManager* versions = nullptr);

    void showVersionInformation();
    void showHistoryVersionInformation();
    // The text of one version's notes: numbered sections, blank items left out.
    static QString releaseNotesText(const SoftwareVersionInfo& info);

    QComboBox* versionBox() const { return m_versions; }
    QPlainTextEdit* notes() const { return m_notes; }
    QString warningText() const;
    QString valueText(const QString& objectName) const;

private slots:
    void on_comboBoxVersion_activated(const QString& version);

private:
    const VersionInfoManager* m_manager = nullptr;
    QTabWidget* m_tabs = nullptr;
    QComboBox* m_versions = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QLabel* m_warning = nullptr;
};

// One Ethernet adapter: identifier, description, name, address. The list
// shows "name - description"; the other two are carried along.
struct NICINFO {
    QString id;
    QString description;
    QString name;
    QString address;
};

// Lets the user tick Ethernet adapters out of a list.
class SelectNICDialog : public QDialog
{
    Q_OBJECT
public:
    SelectNICDialog(QWidget* parent, std::vector<NICINFO> adapters);
    void initTreeWidget();
    // The ticked adapters, top row first.
    std::vector<NICINFO> getSelectedIndex() const;
    QTreeWidget* tree() const { return m_tree; }

private:
    std::vector<NICINFO> m_adapters;
    QTreeWidget* m_tree = nullptr;
};

} // namespace ZELStudio
