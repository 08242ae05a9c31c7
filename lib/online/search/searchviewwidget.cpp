#include "searchviewwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStringListModel>
#include <QToolButton>
#include <QVBoxLayout>

SearchLineEdit::SearchLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setTextMargins(0, 0, height(), 0);
    m_model = new QStringListModel(m_history, this);
    auto* completer = new QCompleter(this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setModel(m_model);
    setCompleter(completer);
    connect(this, &QLineEdit::editingFinished, this, &SearchLineEdit::editComplete);
}

void SearchLineEdit::setHolderTextForSearch()
{
    setPlaceholderText(tr("Input key word for search"));
    setNormal();
}

void SearchLineEdit::setHolderTextForReplace()
{
    setPlaceholderText(tr("Input key word for replace"));
    setNormal();
}

void SearchLineEdit::setNormal()
{
    clear();
    m_history.clear();
    setTextMargins(-5, 0, height(), 0);
}

void SearchLineEdit::setSearching()
{
    setTextMargins(0, 0, height(), 0);
}

void SearchLineEdit::editComplete()
{
    const QString value = text();
    if (value.isEmpty() || m_history.contains(value, Qt::CaseInsensitive))
        return;
    m_history.append(value);
    m_model->setStringList(m_history);
}

void SearchLineEdit::addValue(const QString& value)
{
    m_history.append(value);
    m_model->setStringList(m_history);
}

namespace ZELStudio {

using ZELDebugger::StateMachine;

SearchViewWidget::SearchViewWidget(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const QString transparent = QStringLiteral("background-color: transparent;");
    auto label = [this, &transparent](const QString& text) {
        auto* l = new QLabel(text, this);
        l->setStyleSheet(transparent);
        return l;
    };
    auto tool = [this, &transparent](const char* name, const char* icon, const QString& tip) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setIcon(QIcon(QLatin1String(icon)));
        b->setToolTip(tip);
        b->setStyleSheet(transparent);
        return b;
    };
    m_find = new SearchLineEdit(this);
    m_find->setObjectName(QStringLiteral("leFindInput"));
    m_replace = new SearchLineEdit(this);
    m_replace->setObjectName(QStringLiteral("leReplaceInput"));
    auto* clear = tool("tbtClearInput", ":/resource/images/reset.png", tr("Clean"));
    auto* exchange = tool("tbtExchange", ":/resource/images/exchange.png", tr("Up and down exchange"));
    grid->addWidget(label(tr("Find")), 0, 0);
    grid->addWidget(m_find, 0, 1);
    grid->addWidget(clear, 0, 2);
    grid->addWidget(label(tr("Replace to")), 1, 0);
    grid->addWidget(m_replace, 1, 1);
    grid->addWidget(exchange, 1, 2);
    layout->addLayout(grid);

    auto* options = new QHBoxLayout;
    m_case = new QCheckBox(tr("Match Case"), this);
    m_case->setObjectName(QStringLiteral("cBoxCaseSens"));
    m_case->setStyleSheet(transparent);
    m_word = new QCheckBox(tr("Match whole word"), this);
    m_word->setObjectName(QStringLiteral("cBoxWholeWord"));
    m_word->setStyleSheet(transparent);
    m_scope = new QComboBox(this);
    m_scope->setObjectName(QStringLiteral("comBoxScope"));
    m_scope->addItems({tr("Whole Project"), tr("Current activited editor")});
    options->addWidget(label(tr("Rule") + QStringLiteral(": ")));
    options->addWidget(m_case);
    options->addWidget(m_word);
    options->addWidget(label(tr("Look In") + QStringLiteral(": ")));
    options->addWidget(m_scope);
    options->addStretch();
    layout->addLayout(options);

    auto* buttons = new QHBoxLayout;
    m_findAll = new QPushButton(tr("Find All"), this);
    m_findAll->setObjectName(QStringLiteral("tbtFindAll"));
    m_replaceAll = new QPushButton(tr("Replace All"), this);
    m_replaceAll->setObjectName(QStringLiteral("tbtReplaceAll"));
    m_replaceSel = new QPushButton(tr("Replace Selected"), this);
    m_replaceSel->setObjectName(QStringLiteral("tbtReplaceSel"));
    auto* top = tool("tbtMoveTop", ":/resource/images/top.png", tr("Move to Top"));
    auto* up = tool("tbtMoveUp", ":/resource/images/up1.png", tr("Previous"));
    auto* down = tool("tbtMoveDown", ":/resource/images/down1.png", tr("Next"));
    for (QWidget* w : {static_cast<QWidget*>(m_findAll), static_cast<QWidget*>(m_replaceAll),
                       static_cast<QWidget*>(m_replaceSel), static_cast<QWidget*>(top), static_cast<QWidget*>(up),
                       static_cast<QWidget*>(down)})
        buttons->addWidget(w);
    buttons->addStretch();
    layout->addLayout(buttons);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progressBar"));
    m_progress->setTextVisible(false);
    m_progress->hide();
    m_progressLabel = new QLabel(this);
    m_progressLabel->setObjectName(QStringLiteral("labInObjectShow"));
    m_progressLabel->hide();
    layout->addWidget(m_progress);
    layout->addWidget(m_progressLabel);
    m_result = new SearchTreeViewer(this);
    m_result->setObjectName(QStringLiteral("widgetResult"));
    layout->addWidget(m_result, 1);

    setObjectName(QStringLiteral("SearchViewer"));
    setFocusPolicy(Qt::StrongFocus);
    m_find->setHolderTextForSearch();
    m_replace->setHolderTextForReplace();

    connect(m_findAll, &QPushButton::clicked, this, &SearchViewWidget::on_tbtFindAll_clicked);
    connect(m_replaceSel, &QPushButton::clicked, this, &SearchViewWidget::on_tbtReplaceSel_clicked);
    connect(m_replaceAll, &QPushButton::clicked, this, &SearchViewWidget::on_tbtReplaceAll_clicked);
    connect(clear, &QToolButton::clicked, this, &SearchViewWidget::on_tbtClearInput_clicked);
    connect(exchange, &QToolButton::clicked, this, &SearchViewWidget::on_tbtExchange_clicked);
    connect(top, &QToolButton::clicked, m_result, &SearchTreeViewer::moveToTop);
    connect(up, &QToolButton::clicked, m_result, &SearchTreeViewer::moveToPre);
    connect(down, &QToolButton::clicked, m_result, &SearchTreeViewer::moveToNext);
    connect(m_result, &SearchTreeViewer::onProgressShow, this, &SearchViewWidget::onProgressShow);
    connect(m_find, &QLineEdit::returnPressed, this, &SearchViewWidget::findEditinfo);

    m_warn = [this](const QString& text) { QMessageBox::warning(this, tr("Warning"), text, QMessageBox::Ok); };

    if (auto* machine = StateMachine::sm_pInstance) {
        connect(machine, &StateMachine::machineEventChanged, this, &SearchViewWidget::checkLogState);
        checkLogState(machine->getCurrentState());
    }
}

void SearchViewWidget::closeProject()
{
    m_result->cleanPreAll();
    m_find->setNormal();
    m_replace->setNormal();
}

void SearchViewWidget::onShowProjectWidget(SProjectTreeNodeInfo& node)
{
    m_opened.append(node);
}

void SearchViewWidget::onCloseProjectWidget(SProjectTreeNodeInfo& node)
{
    for (int i = 0; i < m_opened.size(); ++i) {
        if (m_opened.at(i).treePath == node.treePath && m_opened.at(i).nodeName == node.nodeName) {
            m_opened.removeAt(i);
            return;
        }
    }
}

void SearchViewWidget::onCurrentWidgetChanged(QWidget* widget)
{
    m_result->setCurrWidget(widget);
    m_current = widget;
}

void SearchViewWidget::checkLogState(StateMachine::MachineState state)
{
    const bool enable = state != StateMachine::Online;
    m_replaceAll->setEnabled(enable);
    m_replaceSel->setEnabled(enable);
}

void SearchViewWidget::onProgressShow(int total, int currentIndex, QString txt)
{
    m_progress->setRange(0, total);
    if (total == currentIndex + 1) {
        m_progress->setValue(total);
        m_progress->hide();
        m_progressLabel->hide();
    } else {
        m_progress->setValue(currentIndex);
        m_progress->show();
        m_progressLabel->show();
    }
    m_progressLabel->setText(txt);
}

void SearchViewWidget::showEvent(QShowEvent* event)
{
    m_find->setFocus();
    QWidget::showEvent(event);
}

bool SearchViewWidget::generatePattern(SearchPattern& pattern, SEARCHOPTION option)
{
    pattern.findText = m_find->text();
    if (pattern.findText.isEmpty()) {
        if (m_warn)
            m_warn(tr("Search content can not be empty"));
        return false;
    }
    if (option == 2 || option == 3) {
        pattern.replaceText = m_replace->text();
        if (pattern.replaceText == pattern.findText) {
            if (m_warn)
                m_warn(tr("The search content and replacement content can not be consistent"));
            return false;
        }
    }
    pattern.scope = m_scope->currentIndex() == 1 ? 3 : 0;
    pattern.options = 0;
    if (m_case->isChecked())
        pattern.options |= 2;
    if (m_word->isChecked())
        pattern.options |= 4;
    return true;
}

void SearchViewWidget::searchOption(const SearchPattern& pattern, SEARCHOPTION option)
{
    m_device = m_deviceProvider ? m_deviceProvider() : QString();
    m_result->setProjectTree(m_tree);
    m_result->setCurrentDeviceName(m_device);
    m_result->setCurrWidget(m_current);
    if (option == 1 || option == 3)
        m_result->setCurrentWidgetList(m_opened);
    m_result->startSearch(pattern, option);
}

void SearchViewWidget::run(SEARCHOPTION option)
{
    if (option == 1)
        m_find->editComplete();
    else
        m_replace->editComplete();
    SearchPattern pattern;
    if (!generatePattern(pattern, option))
        return;
    searchOption(pattern, option);
}

void SearchViewWidget::on_tbtFindAll_clicked()
{
    run(1);
}

void SearchViewWidget::on_tbtReplaceSel_clicked()
{
    run(2);
}

void SearchViewWidget::on_tbtReplaceAll_clicked()
{
    run(3);
}

void SearchViewWidget::findEditinfo()
{
    m_find->editComplete();
    if (!m_find->text().isEmpty())
        on_tbtFindAll_clicked();
}

void SearchViewWidget::on_tbtClearInput_clicked()
{
    m_result->cleanAll();
    m_find->setNormal();
    m_replace->setNormal();
}

void SearchViewWidget::on_tbtExchange_clicked()
{
    const QString find = m_find->text();
    m_find->setText(m_replace->text());
    m_replace->setText(find);
}

} // namespace ZELStudio
