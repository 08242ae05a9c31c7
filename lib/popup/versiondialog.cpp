#include "versiondialog.h"

#include "base/qsingleton.h"
#include "base/versioninfomanager.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {
const char* const kValueNames[] = {"productVersion", "fileVersion", "companyName",
                                   "legalCopyright", "fileDescription", "productName"};
const char* const kCaptions[] = {QT_TRANSLATE_NOOP("ZELStudio::VersionDialog", "Product version"),
                                 QT_TRANSLATE_NOOP("ZELStudio::VersionDialog", "File version"),
                                 QT_TRANSLATE_NOOP("ZELStudio::VersionDialog", "Company name"),
                                 QT_TRANSLATE_NOOP("ZELStudio::VersionDialog", "Legal copyright"),
                                 QT_TRANSLATE_NOOP("ZELStudio::VersionDialog", "File description"),
                                 QT_TRANSLATE_NOOP("ZELStudio::VersionDialog", "Product name")};
} // namespace

VersionDialog::VersionDialog(QWidget* parent, const VersionInfoManager* versions)
    : QDialog(parent), m_manager(versions ? versions : QSingleton<VersionInfoManager>::getInstance())
{
    setObjectName(QStringLiteral("VersionDialog"));
    resize(391, 315);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Software information"));

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    layout->addWidget(m_tabs);

    auto* current = new QWidget(m_tabs);
    current->setObjectName(QStringLiteral("tabCurrentVersion"));
    auto* currentLayout = new QVBoxLayout(current);
    auto* frame = new QFrame(current);
    frame->setObjectName(QStringLiteral("frame"));
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < 6; ++i) {
        grid->addWidget(new QLabel(tr(kCaptions[i]) + QStringLiteral(":"), frame), i, 0);
        auto* value = new QLabel(frame);
        value->setObjectName(QLatin1String(kValueNames[i]));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(value, i, 1);
    }
    currentLayout->addWidget(frame);
    m_warning = new QLabel(current);
    m_warning->setObjectName(QStringLiteral("labelWarningInfo"));
    m_warning->setWordWrap(true);
    currentLayout->addWidget(m_warning);
    m_tabs->addTab(current, tr("Current version"));

    auto* history = new QWidget(m_tabs);
    history->setObjectName(QStringLiteral("tabHistoryVersion"));
    auto* historyLayout = new QVBoxLayout(history);
    auto* versionFrame = new QFrame(history);
    versionFrame->setObjectName(QStringLiteral("frameVersion"));
    auto* row = new QHBoxLayout(versionFrame);
    row->addWidget(new QLabel(tr("Product version") + QStringLiteral(":"), versionFrame));
    m_versions = new QComboBox(versionFrame);
    m_versions->setObjectName(QStringLiteral("comboBoxVersion"));
    row->addWidget(m_versions, 1);
    historyLayout->addWidget(versionFrame);
    m_notes = new QPlainTextEdit(history);
    m_notes->setObjectName(QStringLiteral("plainTextEdit"));
    m_notes->setReadOnly(true);
    historyLayout->addWidget(m_notes);
    m_tabs->addTab(history, tr("History update"));

    // The dialog only shows information: there is nothing to cancel.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(m_versions, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { on_comboBoxVersion_activated(m_versions->itemText(index)); });

    showVersionInformation();
    showHistoryVersionInformation();
    m_tabs->setCurrentIndex(0);
    // The warning line had no text of its own; it now says what the program
    // may be used for.
    m_warning->setText(tr("Warning") + QStringLiteral(" : ")
                       + tr("This software is licensed for your own usage，copying or passing it on without "
                            "permission is not allowed."));
}

QString VersionDialog::warningText() const
{
    return m_warning->text();
}

QString VersionDialog::valueText(const QString& objectName) const
{
    auto* label = findChild<QLabel*>(objectName);
    return label ? label->text() : QString();
}

void VersionDialog::showVersionInformation()
{
    SoftwareInfo info;
    VersionInfoManager::getSoftwareInfo(info);
    const QString values[] = {info.productVersion, info.fileVersion,     info.companyName,
                              info.legalCopyright, info.fileDescription, info.productName};
    for (int i = 0; i < 6; ++i)
        if (auto* label = findChild<QLabel*>(QLatin1String(kValueNames[i])))
            label->setText(values[i]);
}

void VersionDialog::showHistoryVersionInformation()
{
    const QStringList versions = m_manager->getVersionList();
    m_versions->clear();
    if (versions.isEmpty())
        return;
    m_versions->addItems(versions);
    m_versions->setCurrentIndex(versions.size() - 1);
    on_comboBoxVersion_activated(m_versions->currentText());
}

QString VersionDialog::releaseNotesText(const SoftwareVersionInfo& info)
{
    const struct {
        const QStringList* items;
        const char* title;
    } sections[] = {{&info.versionNotes, QT_TR_NOOP("Version notes")},
                    {&info.newFunction, QT_TR_NOOP("New features")},
                    {&info.functionOptimization, QT_TR_NOOP("Feature optimization")},
                    {&info.bugModify, QT_TR_NOOP("Bug fixing")}};
    QString text;
    for (int s = 0; s < 4; ++s) {
        QString section;
        int counter = 1;
        for (const QString& item : *sections[s].items) {
            if (item.trimmed().isEmpty())
                continue;
            if (section.isEmpty())
                section = QStringLiteral("【%1】:").arg(tr(sections[s].title)) + QLatin1Char('\n');
            section += QString(8, QLatin1Char(' ')) + QString::number(counter++) + QStringLiteral(". ") + item
                       + QLatin1Char('\n');
        }
        if (!section.isEmpty() && s < 3)
            section += QLatin1Char('\n');
        text += section;
    }
    return text;
}

void VersionDialog::on_comboBoxVersion_activated(const QString& version)
{
    SoftwareVersionInfo info;
    if (!m_manager->getVersionInfo(version, info)) {
        m_notes->setPlainText(QString());
        return;
    }
    m_notes->setPlainText(releaseNotesText(info));
}

SelectNICDialog::SelectNICDialog(QWidget* parent, std::vector<NICINFO> adapters)
    : QDialog(parent), m_adapters(std::move(adapters))
{
    setObjectName(QStringLiteral("SelectNICDialog"));
    resize(400, 300);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("treeWidget"));
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    layout->addWidget(m_tree);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setWindowTitle(tr("Select Ethernet Adapters"));
    initTreeWidget();
}

void SelectNICDialog::initTreeWidget()
{
    m_tree->clear();
    for (size_t i = 0; i < m_adapters.size(); ++i) {
        auto* item = new QTreeWidgetItem;
        item->setText(0, QStringLiteral("%1 - %2").arg(m_adapters[i].name, m_adapters[i].description));
        item->setCheckState(0, Qt::Unchecked);
        item->setData(0, Qt::UserRole, int(i));
        m_tree->insertTopLevelItem(0, item);
    }
}

std::vector<NICINFO> SelectNICDialog::getSelectedIndex() const
{
    std::vector<NICINFO> selected;
    for (int row = 0; row < m_tree->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = m_tree->topLevelItem(row);
        if (item->checkState(0) != Qt::Checked)
            continue;
        const int index = item->data(0, Qt::UserRole).toInt();
        if (index >= 0 && size_t(index) < m_adapters.size())
            selected.push_back(m_adapters[size_t(index)]);
    }
    return selected;
}

} // namespace ZELStudio
