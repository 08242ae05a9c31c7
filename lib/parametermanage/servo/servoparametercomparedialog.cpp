#include "servoparametercomparedialog.h"

#include "haldenuimanager.h"
#include "parameterfilechooser.h"
#include "servoparameterfilereader.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <memory>

namespace ZELStudio {

namespace {

QLabel* swatch(const char* name, const QString& style, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFixedSize(25, 25);
    label->setStyleSheet(style);
    return label;
}

QLineEdit* pathEdit(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMinimumSize(300, 25);
    return edit;
}

QPushButton* browseButton(const char* name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(80, 25);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// The value of a file's row keyed by its name in upper case, with its
// description, or the baseline's where the file gives none.
void sideOf(const XmlParamRows& rows, const ServoCompareBaseline& baseline, QHash<QString, QString>& values,
            QHash<QString, QString>& descriptions)
{
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        const QString key = it.key().toUpper();
        values.insert(key, it.value().value);
        QString description = it.value().description;
        if (description.isEmpty() && baseline.contains(key))
            description = baseline.value(key).description;
        descriptions.insert(key, description);
    }
}

} // namespace

ServoParameterCompareDialog::ServoParameterCompareDialog(QWidget* parent)
    : QDialog(parent)
{
    buildForm();
    setWindowFlags((windowFlags() & ~Qt::WindowMinimizeButtonHint) | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Parameter compare"));
    m_model = new ServoCompareTableModel(this);
    tableViewCompare->setModel(m_model);
    tableViewCompare->horizontalHeader()->setStretchLastSection(true);
    tableViewCompare->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableViewCompare->setSelectionMode(QAbstractItemView::SingleSelection);
    tableViewCompare->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableViewCompare->horizontalHeader()->setSectionsMovable(false);
    tableViewCompare->horizontalHeader()->setDefaultSectionSize(150);
    tableViewCompare->setColumnWidth(0, 70);
    tableViewCompare->setColumnWidth(2, 250);
    tableViewCompare->setColumnWidth(4, 250);
    tableViewCompare->verticalHeader()->setDefaultSectionSize(22);
    tableViewCompare->verticalHeader()->hide();
    tableViewCompare->setStyleSheet(HaldenUIManager::getCommonTableViewQss());
    tableViewCompare->setItemDelegate(new ServoCompareTableDelegate(tableViewCompare));
    tableViewCompare->viewport()->installEventFilter(this);
    applyDialogStyleAndWire();
}

ServoParameterCompareDialog::~ServoParameterCompareDialog() = default;

void ServoParameterCompareDialog::buildForm()
{
    resize(1050, 640);
    setMinimumSize(640, 480);
    auto* main = new QVBoxLayout(this);
    main->setObjectName(QStringLiteral("verticalLayoutMain"));
    main->setSpacing(10);
    main->setContentsMargins(9, 9, 9, 9);
    auto* toolbar = new QFrame(this);
    toolbar->setObjectName(QStringLiteral("frameToolbar"));
    toolbar->setFrameShape(QFrame::NoFrame);
    auto* toolbarLayout = new QVBoxLayout(toolbar);
    toolbarLayout->setObjectName(QStringLiteral("verticalLayoutToolbar"));
    toolbarLayout->setSpacing(10);
    toolbarLayout->setContentsMargins(0, 0, 0, 0);
    stackedWidgetFiles = new QStackedWidget(toolbar);
    stackedWidgetFiles->setObjectName(QStringLiteral("stackedWidgetFiles"));
    stackedWidgetFiles->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    const QString missing = QStringLiteral("background-color: %1;").arg(ServoCompareTableModel::missingColor().name());
    const QString differ = QStringLiteral("background-color: red;");
    const auto label = [](const char* name, const QString& text, QWidget* parent) {
        auto* l = new QLabel(text, parent);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setMinimumHeight(25);
        return l;
    };
    const QString object = tr("Compare object");
    // A page of two rows: what is compared and a control beside each, the
    // colour swatches with their texts at the right.
    struct FileRow {
        const char* label;
        const char* edit;
        QWidget* control;
        const char* swatchName;
        QString swatchStyle;
        const char* tipName;
        QString tip;
    };
    const auto addPage = [&](const char* name, bool spaced, const std::function<QVector<FileRow>(QWidget*)>& rowsOf,
                             QLineEdit*& first, QLineEdit*& second) {
        auto* page = new QWidget(stackedWidgetFiles);
        page->setObjectName(QString::fromLatin1(name));
        auto* grid = new QGridLayout(page);
        grid->setVerticalSpacing(10);
        if (spaced)
            grid->setHorizontalSpacing(6);
        grid->setContentsMargins(0, 0, 0, 0);
        const QVector<FileRow> rows = rowsOf(page);
        for (int r = 0; r < rows.size(); ++r) {
            const FileRow& row = rows.at(r);
            grid->addWidget(label(row.label, object + QStringLiteral("%1: ").arg(r + 1), page), r, 0);
            QLineEdit* edit = pathEdit(row.edit, page);
            (r == 0 ? first : second) = edit;
            grid->addWidget(edit, r, 1);
            grid->addWidget(row.control, r, 2);
            grid->addWidget(swatch(row.swatchName, row.swatchStyle, page), r, 4);
            grid->addWidget(label(row.tipName, row.tip, page), r, 5);
        }
        grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
        stackedWidgetFiles->addWidget(page);
    };
    // Page 0: the table against one file.
    addPage("pageCurrentVsXml", false, [&](QWidget* page) {
        checkBoxUpload = new QCheckBox(tr("Compare before upload"), page);
        checkBoxUpload->setObjectName(QStringLiteral("checkBoxUpload"));
        checkBoxUpload->setChecked(true);
        checkBoxUpload->setMinimumHeight(25);
        btnBrowseImportXml = browseButton("btnBrowseImportXml", page);
        return QVector<FileRow>{
            {"labelObject", "lineEditObject", checkBoxUpload, "labelParamMissingColor", missing,
             "labelParamMissingTips", tr("Parameter missing")},
            {"labelImportXml", "lineEditImportXml", btnBrowseImportXml, "labelParamValueDiffColor", differ,
             "labelParamValueDiffTips", tr("Parameters differ")}};
    }, lineEditObject, lineEditImportXml);
    // Page 1: two files.
    addPage("pageTwoXml", true, [&](QWidget* page) {
        btnBrowseLeftXml = browseButton("btnBrowseLeftXml", page);
        btnBrowseRightXml = browseButton("btnBrowseRightXml", page);
        return QVector<FileRow>{
            {"labelLeftFile", "lineEditLeftXml", btnBrowseLeftXml, "labelParamMissingColor1", missing,
             "labelParamMissingTips1", tr("Parameter missing")},
            {"labelRightFile", "lineEditRightXml", btnBrowseRightXml, "labelParamValueDiffColor1", differ,
             "labelParamValueDiffTips1", tr("Parameters differ")}};
    }, lineEditLeftXml, lineEditRightXml);
    stackedWidgetFiles->setCurrentIndex(0);
    toolbarLayout->addWidget(stackedWidgetFiles);

    auto* filter = new QHBoxLayout;
    filter->setObjectName(QStringLiteral("horizontalLayoutFilter"));
    filter->setSpacing(9);
    filter->addWidget(label("labelCompareFilter", tr("Compare conditions") + QStringLiteral(": "), toolbar));
    radioShowDifferent = new QRadioButton(tr("Show differences"), toolbar);
    radioShowDifferent->setObjectName(QStringLiteral("radioShowDifferent"));
    radioShowDifferent->setChecked(true);
    radioShowSame = new QRadioButton(tr("Show same"), toolbar);
    radioShowSame->setObjectName(QStringLiteral("radioShowSame"));
    radioButtonShowAll = new QRadioButton(tr("Show all"), toolbar);
    radioButtonShowAll->setObjectName(QStringLiteral("radioButtonShowAll"));
    for (QRadioButton* radio : {radioShowDifferent, radioShowSame, radioButtonShowAll}) {
        radio->setMinimumHeight(25);
        filter->addWidget(radio);
    }
    filter->addSpacing(50);
    btnStartCompare = new QPushButton(tr("Start compare"), toolbar);
    btnStartCompare->setObjectName(QStringLiteral("btnStartCompare"));
    btnStartCompare->setFixedSize(120, 25);
    btnStartCompare->setDefault(true);
    filter->addWidget(btnStartCompare);
    filter->addStretch();
    toolbarLayout->addLayout(filter);
    main->addWidget(toolbar);
    tableViewCompare = new QTableView(this);
    tableViewCompare->setObjectName(QStringLiteral("tableViewCompare"));
    tableViewCompare->setAlternatingRowColors(true);
    tableViewCompare->setShowGrid(true);
    main->addWidget(tableViewCompare, 1);
}

void ServoParameterCompareDialog::applyDialogStyleAndWire()
{
    setObjectName(QStringLiteral("ServoParameterCompareDialog"));
    for (QLineEdit* edit : {lineEditObject, lineEditImportXml, lineEditLeftXml, lineEditRightXml}) {
        edit->setReadOnly(true);
        edit->setClearButtonEnabled(false);
        edit->setFocusPolicy(Qt::ClickFocus);
    }
    for (QPushButton* button : {btnBrowseImportXml, btnBrowseLeftXml, btnBrowseRightXml})
        button->setText(tr("Browse"));
    connect(btnBrowseImportXml, &QPushButton::clicked, this,
            &ServoParameterCompareDialog::onBrowseXmlForCurrentVersusImported);
    connect(btnBrowseLeftXml, &QPushButton::clicked, this, &ServoParameterCompareDialog::onBrowseLeftXml);
    connect(btnBrowseRightXml, &QPushButton::clicked, this, &ServoParameterCompareDialog::onBrowseRightXml);
    connect(btnStartCompare, &QPushButton::clicked, this, &ServoParameterCompareDialog::onStartCompare);
    for (QRadioButton* radio : {radioShowDifferent, radioShowSame, radioButtonShowAll})
        connect(radio, &QRadioButton::toggled, this, &ServoParameterCompareDialog::onFilterRadioChanged);
}

void ServoParameterCompareDialog::setModeCurrentTableVersusXml(const QString& objectText,
                                                               const ServoCompareBaseline& baseline,
                                                               const QString& fileFilter)
{
    switchMode(false, baseline, fileFilter);
    lineEditObject->setText(objectText);
}

void ServoParameterCompareDialog::setModeCompareTwoXml(const ServoCompareBaseline& baseline,
                                                       const QString& fileFilter)
{
    switchMode(true, baseline, fileFilter);
}

void ServoParameterCompareDialog::switchMode(bool twoFiles, const ServoCompareBaseline& baseline,
                                             const QString& fileFilter)
{
    m_twoFileMode = twoFiles;
    m_baseline = baseline;
    if (!fileFilter.isEmpty())
        m_fileFilter = fileFilter;
    m_importPath.clear();
    m_leftPath.clear();
    m_rightPath.clear();
    const QList<QLineEdit*> paths = twoFiles ? QList<QLineEdit*>{lineEditLeftXml, lineEditRightXml}
                                             : QList<QLineEdit*>{lineEditImportXml};
    for (QLineEdit* edit : paths) {
        edit->clear();
        edit->setToolTip(QString());
    }
    stackedWidgetFiles->setCurrentIndex(twoFiles ? 1 : 0);
    emptyTable();
}

void ServoParameterCompareDialog::emptyTable()
{
    m_model->setFullRows({}, compareFilterMode());
}

void ServoParameterCompareDialog::showPath(const QString& path, QLineEdit* field)
{
    field->setText(QFileInfo(path).absoluteFilePath());
    field->setCursorPosition(0);
}

void ServoParameterCompareDialog::setImportPath(const QString& path)
{
    m_importPath = path;
    showPath(path, lineEditImportXml);
}

void ServoParameterCompareDialog::setLeftPath(const QString& path)
{
    m_leftPath = path;
    showPath(path, lineEditLeftXml);
}

void ServoParameterCompareDialog::setRightPath(const QString& path)
{
    m_rightPath = path;
    showPath(path, lineEditRightXml);
}

void ServoParameterCompareDialog::browse(QString& path, QLineEdit* field)
{
    const QString chosen = ParameterFileChooser::openFile(tr("Import parameter file"), QString(), m_fileFilter);
    if (chosen.isEmpty())
        return;
    path = chosen;
    showPath(chosen, field);
}

void ServoParameterCompareDialog::onBrowseXmlForCurrentVersusImported()
{
    browse(m_importPath, lineEditImportXml);
}

void ServoParameterCompareDialog::onBrowseLeftXml()
{
    browse(m_leftPath, lineEditLeftXml);
}

void ServoParameterCompareDialog::onBrowseRightXml()
{
    browse(m_rightPath, lineEditRightXml);
}

void ServoParameterCompareDialog::warn(const QString& text)
{
    QMessageBox::warning(this, windowTitle(), text, QMessageBox::Ok);
}

void ServoParameterCompareDialog::onStartCompare()
{
    // The upload handler may run a local event loop: no second compare and
    // no new choice of files meanwhile.
    const QList<QWidget*> controls{btnStartCompare, btnBrowseImportXml, btnBrowseLeftXml, btnBrowseRightXml,
                                   checkBoxUpload, radioShowDifferent, radioShowSame, radioButtonShowAll};
    if (!btnStartCompare->isEnabled())
        return;
    for (QWidget* control : controls)
        control->setEnabled(false);
    compare();
    for (QWidget* control : controls)
        control->setEnabled(true);
}

void ServoParameterCompareDialog::compare()
{
    emptyTable();
    QHash<QString, QString> leftValues, rightValues, leftDescriptions, rightDescriptions;
    bool filled = false;
    if (m_twoFileMode) {
        if (m_leftPath.isEmpty() || m_rightPath.isEmpty()) {
            warn(tr("Please select an parameter file to compare"));
            return;
        }
        if (QFileInfo(m_leftPath).absoluteFilePath() == QFileInfo(m_rightPath).absoluteFilePath()) {
            warn(tr("Please select two different parameter files"));
            return;
        }
        XmlParamRows left, right;
        QString error;
        int side = 1;
        bool ok = loadServoParameterFromFile(m_leftPath, left, error);
        if (ok) {
            side = 2;
            ok = loadServoParameterFromFile(m_rightPath, right, error);
        }
        if (!ok) {
            warn(QStringLiteral("%1%2: %3").arg(tr("Compare object")).arg(side).arg(error));
            return;
        }
        sideOf(left, m_baseline, leftValues, leftDescriptions);
        sideOf(right, m_baseline, rightValues, rightDescriptions);
        filled = fillTwoSideComparison(leftValues, rightValues, leftDescriptions, rightDescriptions, nullptr);
    } else {
        if (m_importPath.isEmpty()) {
            warn(tr("Please select an parameter file to compare"));
            return;
        }
        XmlParamRows rows;
        QString error;
        if (!loadServoParameterFromFile(m_importPath, rows, error)) {
            warn(error);
            return;
        }
        if (checkBoxUpload->isChecked()) {
            m_breakCompare = false;
            emit uploadAllParametersSignal();
            if (m_breakCompare) {
                // One compare only: a later one starts afresh.
                m_breakCompare = false;
                return;
            }
        }
        m_breakCompare = false;
        if (m_baseline.isEmpty()) {
            warn(tr("No parameter data to compare"));
            return;
        }
        QHash<QString, QString> sortKeys;
        bool ascii = false;
        for (auto it = m_baseline.cbegin(); it != m_baseline.cend(); ++it) {
            const QString key = it.key().toUpper();
            leftValues.insert(key, it.value().value);
            leftDescriptions.insert(key, it.value().description);
            sortKeys.insert(key, it.value().address);
            ascii = ascii || !it.value().asciiName.isEmpty();
        }
        sideOf(rows, m_baseline, rightValues, rightDescriptions);
        filled = fillTwoSideComparison(leftValues, rightValues, leftDescriptions, rightDescriptions,
                                       ascii ? nullptr : &sortKeys);
    }
    if (filled)
        QMessageBox::information(this, windowTitle(), tr("Parameter compare completed"), QMessageBox::Ok);
}

QString ServoParameterCompareDialog::normalizeComparableValue(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return trimmed;
    bool ok = false;
    if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        const qlonglong number = trimmed.mid(2).toLongLong(&ok, 16);
        return ok ? QString::number(number) : trimmed;
    }
    const bool exponent = trimmed.contains(QLatin1Char('e'), Qt::CaseInsensitive);
    if (trimmed.contains(QLatin1Char('.')) && !exponent) {
        const double number = trimmed.toDouble(&ok);
        if (!ok)
            return trimmed;
        const int decimals = trimmed.size() - trimmed.indexOf(QLatin1Char('.')) - 1;
        static const QRegularExpression zeros(QStringLiteral("\\.?0+$"));
        return QString::number(number, 'f', decimals).remove(zeros);
    }
    if (exponent)
        return trimmed;
    const qlonglong number = trimmed.toLongLong(&ok, 10);
    return ok ? QString::number(number) : trimmed;
}

QStringList ServoParameterCompareDialog::mergedDisplayKeys(const QHash<QString, QString>& left,
                                                           const QHash<QString, QString>& right,
                                                           const QHash<QString, QString>* sortKeys)
{
    QStringList names = left.keys();
    for (auto it = right.cbegin(); it != right.cend(); ++it) {
        if (!left.contains(it.key()))
            names << it.key();
    }
    if (!sortKeys) {
        std::sort(names.begin(), names.end(),
                  [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
        return names;
    }
    // Each address read once, not at every comparison.
    struct Keyed {
        QString name;
        qlonglong number;
        bool valid;
    };
    QVector<Keyed> keyed;
    keyed.reserve(names.size());
    for (const QString& name : names) {
        QString text = sortKeys->value(name).trimmed();
        if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
            text = text.mid(2);
        bool ok = false;
        const qlonglong number = text.toLongLong(&ok, 16);
        keyed.push_back({name, number, ok});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.valid && b.valid)
            return a.number < b.number;
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
    names.clear();
    for (const Keyed& entry : keyed)
        names << entry.name;
    return names;
}

bool ServoParameterCompareDialog::fillTwoSideComparison(const QHash<QString, QString>& leftValues,
                                                        const QHash<QString, QString>& rightValues,
                                                        const QHash<QString, QString>& leftDescriptions,
                                                        const QHash<QString, QString>& rightDescriptions,
                                                        const QHash<QString, QString>* sortKeys)
{
    const QStringList names = mergedDisplayKeys(leftValues, rightValues, sortKeys);
    if (names.isEmpty()) {
        m_model->setFullRows({}, compareFilterMode());
        QMessageBox::information(this, windowTitle(), tr("No parameters on either side，Nothing to compare"),
                                 QMessageBox::Ok);
        return false;
    }
    QVector<CompareRowData> rows;
    rows.reserve(names.size());
    for (const QString& name : names) {
        CompareRowData row;
        row.name = name;
        row.present1 = leftValues.contains(name);
        row.present2 = rightValues.contains(name);
        const QString left = leftValues.value(name);
        const QString right = rightValues.value(name);
        row.value1 = row.present1 ? left : QStringLiteral("--");
        row.value2 = row.present2 ? right : QStringLiteral("--");
        row.same = row.present1 && row.present2
                   && normalizeComparableValue(left).compare(normalizeComparableValue(right), Qt::CaseInsensitive) == 0;
        row.description1 = leftDescriptions.value(name);
        row.description2 = rightDescriptions.value(name);
        const auto options = m_comboItems.constFind(name.toUpper());
        if (options != m_comboItems.constEnd()) {
            for (const auto& option : options.value()) {
                if (row.present1 && option.first == left)
                    row.value1 += QStringLiteral("[%1]").arg(option.second);
                if (row.present2 && option.first == right)
                    row.value2 += QStringLiteral("[%1]").arg(option.second);
            }
        }
        rows.push_back(std::move(row));
    }
    tableViewCompare->setUpdatesEnabled(false);
    m_model->setFullRows(std::move(rows), compareFilterMode());
    tableViewCompare->setUpdatesEnabled(true);
    resetTableViewAfterFilterChange();
    return true;
}

ServoCompareTableModel::FilterMode ServoParameterCompareDialog::compareFilterMode() const
{
    if (radioButtonShowAll->isChecked())
        return ServoCompareTableModel::ShowAll;
    if (radioShowSame->isChecked())
        return ServoCompareTableModel::ShowSame;
    return ServoCompareTableModel::ShowDifferent;
}

void ServoParameterCompareDialog::onFilterRadioChanged()
{
    if (m_model->fullRowCount() == 0)
        return;
    tableViewCompare->setUpdatesEnabled(false);
    const auto mode = compareFilterMode();
    if (mode != m_model->filterMode()) {
        QVector<CompareRowData> rows;
        rows.reserve(m_model->fullRowCount());
        for (int i = 0; i < m_model->fullRowCount(); ++i)
            rows.push_back(m_model->fullRow(i));
        m_model->setFullRows(std::move(rows), mode);
    }
    tableViewCompare->setUpdatesEnabled(true);
    resetTableViewAfterFilterChange();
}

void ServoParameterCompareDialog::resetTableViewAfterFilterChange()
{
    tableViewCompare->scrollToTop();
    tableViewCompare->horizontalScrollBar()->setValue(0);
}

bool ServoParameterCompareDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tableViewCompare->viewport() && event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = tableViewCompare->indexAt(help->pos());
        const QString text = index.isValid() ? index.data(Qt::DisplayRole).toString() : QString();
        if (!text.isEmpty()) {
            const QRect rect = tableViewCompare->visualRect(index);
            static const QFontMetrics metrics(tableViewCompare->font());
            bool tooLarge = metrics.horizontalAdvance(text) > rect.width() - 8;
            if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
                QTextDocument document;
                document.setDefaultFont(tableViewCompare->font());
                document.setPlainText(text);
                document.setTextWidth(rect.adjusted(4, 2, -4, -2).width());
                tooLarge = tooLarge || document.size().height() >= rect.height() - 3;
            }
            if (tooLarge)
                QToolTip::showText(help->globalPos(), text, tableViewCompare);
            else
                QToolTip::hideText();
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ZELStudio
