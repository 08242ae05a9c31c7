#include "systemsettingsdialog.h"
#include "widgets/comboBoxWidth.h"

#include "log.h"
#include "zelconfig.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {
QWidget* makePage(QWidget* parent, const QString& title, const QString& choose, QComboBox* box, const QString& tips,
                  const char* name)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(page);
    auto* heading = new QLabel(title, page);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    layout->addWidget(heading);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(choose, page));
    row->addWidget(box);
    row->addStretch();
    layout->addLayout(row);
    // The English note comes as one line from the translation and wraps at
    // word ends; the Chinese one keeps its own breaks.
    auto* note = new QLabel(tips, page);
    note->setObjectName(QStringLiteral("label_tips"));
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch();
    return page;
}
} // namespace

SystemSettingsDialog::SystemSettingsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SystemSettingsDialog"));
    setFixedSize(476, 340);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Option"));

    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* upper = new QHBoxLayout;
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("listWidget"));
    m_list->setMaximumWidth(140);
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("stackedWidget"));
    upper->addWidget(m_list);
    upper->addWidget(m_pages);
    outer->addLayout(upper);

    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("comboBox_chooselanguage"));
    m_theme = new QComboBox(this);
    m_theme->setObjectName(QStringLiteral("comboBox_choosetheme"));
    m_pages->addWidget(makePage(m_pages, tr("Language settings"), tr("Language selection") + QStringLiteral(":"),
                                m_language,
                                tr("Please note: changing the user interface langua\n-ge will take effect after "
                                   "restarting this appli\n-cation. Some components may not be available in\nthe "
                                   "selected language and will then be displayed\nin English."),
                                "page_language"));
    m_pages->addWidget(makePage(m_pages, tr("Theme settings"), tr("Theme selection"), m_theme,
                                tr("Please note that changing the user theme will take\neffect after restarting this "
                                   "application."),
                                "page_theme"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(tr("Ok"), this);
    ok->setObjectName(QStringLiteral("btn_ok"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btn_cancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->setContentsMargins(8, 8, 8, 8);
    outer->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &SystemSettingsDialog::on_btn_ok_clicked);
    connect(cancel, &QPushButton::clicked, this, &SystemSettingsDialog::on_btn_cancel_clicked);
    connect(m_list, &QListWidget::itemClicked, this, &SystemSettingsDialog::on_listWidget_itemClicked);

    // The theme page is complete, so the list offers it too.
    m_list->addItem(tr("Language settings"));
    m_list->addItem(tr("Theme settings"));
    m_list->setCurrentRow(0);

    m_theme->addItem(tr("Green theme"));
    m_theme->addItem(tr("Blue theme"));
    // The program draws a complete black style (index 2); without this entry
    // it could only be reached by editing the settings file.
    m_theme->addItem(tr("Black theme"));
    m_language->clear();
    m_language->addItem(tr("English"));
    m_language->addItem(tr("Simplified Chinese"));

    const QString storedLanguage = ZELConfig::getConfigData(QStringLiteral("Language/ProgramLanguageId"));
    m_languageAtOpening = storedLanguage.isEmpty() ? 1 : qBound(0, storedLanguage.toInt(), 1);
    m_language->setCurrentIndex(m_languageAtOpening);
    // A stored theme outside the offered ones shows the nearest one: the
    // box never stands without a choice, and -1 is never stored.
    m_themeAtOpening = qBound(0, ZELConfig::getUIStyleType(), m_theme->count() - 1);
    m_theme->setCurrentIndex(m_themeAtOpening);

    m_pages->setCurrentIndex(0);
    ZELConfig::setQSS(this);
    dynamicResizeComboBoxWidth(m_language);
    dynamicResizeComboBoxWidth(m_theme);

    m_confirm = [this](const QString& text) {
        return QMessageBox::information(nullptr, windowTitle(), text, QMessageBox::Yes | QMessageBox::No,
                                        QMessageBox::Yes)
               == QMessageBox::Yes;
    };
    m_exit = [](int code) { QCoreApplication::exit(code); };
}

void SystemSettingsDialog::dynamicResizeComboBoxWidth(QComboBox* box)
{
    fitComboBoxToItems(box);
}

void SystemSettingsDialog::on_listWidget_itemClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    if (item->text() == tr("Language settings"))
        m_pages->setCurrentIndex(0);
    else if (item->text() == tr("Theme settings"))
        m_pages->setCurrentIndex(1);
}

void SystemSettingsDialog::on_btn_cancel_clicked()
{
    reject();
}

void SystemSettingsDialog::on_btn_ok_clicked()
{
    const int language = m_language->currentIndex();
    const int theme = m_theme->currentIndex();
    if (language == m_languageAtOpening && theme == m_themeAtOpening) {
        accept();
        return;
    }
    QString text;
    if (language != m_languageAtOpening)
        text += tr("Switching language requires restarting the software.") + QStringLiteral("\n");
    if (theme != m_themeAtOpening)
        text += tr("Switching theme requires restarting the software.") + QStringLiteral("\n");
    if (!m_confirm || !m_confirm(text))
        return;
    emit showSaveTipsSignal(language, theme);
    accept();
}

void SystemSettingsDialog::endShowSaveTipsSlot(int languageIndex, int themeIndex)
{
    languageIndex = qBound(0, languageIndex, 1);
    themeIndex = qBound(0, themeIndex, m_theme->count() - 1);
    ZELConfig::setConfigData(QStringLiteral("Language/ProgramLanguageId"), QString::number(languageIndex));
    ZELConfig::setConfigData(QStringLiteral("UIStyle/TypeId"), QString::number(themeIndex));
    ZELConfig::setQSS(this);
    ZELLogger::writeLogInfo(
        0, QStringLiteral("SystemSettingsDialog, theme:%1, language:%2").arg(m_theme->currentText(), m_language->currentText()),
        false);
    if (m_exit)
        m_exit(kRestartExitCode);
}

} // namespace ZELStudio
