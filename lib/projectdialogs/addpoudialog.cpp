#include "addpoudialog.h"

#include "entryhelperdialog.h"
#include "languageparser.h"
#include "namerules.h"
#include "zelconfig.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ZELStudio {

AddPouDialog::AddPouDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Add POU"));
    auto* layout = new QGridLayout(this);
    auto named = [](QWidget* widget, const char* name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    layout->addWidget(named(new QLabel(tr("Name") + QStringLiteral(":"), this), "label"), 0, 0);
    lineEditName = new QLineEdit(this);
    layout->addWidget(named(lineEditName, "lineEditName"), 0, 1, 1, 2);

    auto* groupBox = new QGroupBox(tr("Type") + QStringLiteral(":"), this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto* kinds = new QVBoxLayout(groupBox);
    radioButtonPrg = new QRadioButton(tr("Program"), groupBox);
    radioButtonFb = new QRadioButton(tr("Function Block"), groupBox);
    radioButtonFun = new QRadioButton(tr("Function"), groupBox);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (auto pair : {std::make_pair(radioButtonPrg, "radioButtonPrg"), std::make_pair(radioButtonFb, "radioButtonFb"),
                      std::make_pair(radioButtonFun, "radioButtonFun")}) {
        named(pair.first, pair.second);
        group->addButton(pair.first);
        kinds->addWidget(pair.first);
    }
    auto* returnRow = new QHBoxLayout;
    returnRow->addWidget(named(new QLabel(tr("Return type") + QStringLiteral(":"), groupBox), "label_2"));
    lineEditRtType = new QLineEdit(groupBox);
    returnRow->addWidget(named(lineEditRtType, "lineEditRtType"));
    pushButtonRtType = new QPushButton(QStringLiteral("..."), groupBox);
    returnRow->addWidget(named(pushButtonRtType, "pushButtonRtType"));
    kinds->addLayout(returnRow);
    layout->addWidget(groupBox, 1, 0, 1, 3);

    layout->addWidget(named(new QLabel(tr("Language") + QStringLiteral(":"), this), "label_3"), 2, 0);
    comboBoxLan = new QComboBox(this);
    layout->addWidget(named(comboBoxLan, "comboBoxLan"), 2, 1, 1, 2);

    auto* ok = new QPushButton(tr("Ok"), this);
    ok->setDefault(true);
    layout->addWidget(named(ok, "pushButtonOk"), 3, 1);
    layout->addWidget(named(new QPushButton(tr("Cancel"), this), "pushButtonCancel"), 3, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    radioButtonPrg->setChecked(true);
    enableReturnType(false);
    QMetaObject::connectSlotsByName(this);
    InitLanguage();
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    runPicker = [](ZELEditor::EntryHelperDialog& picker) { return picker.exec(); };
    ZELConfig::setQSS(this);
}

void AddPouDialog::InitLanguage()
{
    comboBoxLan->clear();
    const QMap<int, QString> languages{{StLanguage, tr("Structured text (ST)")},
                                       {LdLanguage, tr("Ladder diagram (LD)")}};
    for (auto it = languages.cbegin(); it != languages.cend(); ++it)
        comboBoxLan->addItem(it.value(), it.key());
    comboBoxLan->setCurrentIndex(1);
}

void AddPouDialog::setPousName(QSet<QString>& names)
{
    m_names = names;
}

void AddPouDialog::setPouType(PouType type)
{
    if (type == FunctionPou)
        radioButtonFun->setChecked(true);
    else if (type == FunctionBlockPou)
        radioButtonFb->setChecked(true);
}

void AddPouDialog::setLibNames(QStringList names)
{
    m_libNames = std::move(names);
}

void AddPouDialog::setDataTypeList(QStringList& names)
{
    m_dataTypes = names;
}

void AddPouDialog::setLibCategoryList(QList<LibManager::TypeName>& groups)
{
    m_groups = groups;
}

QString AddPouDialog::getPouName() const
{
    return lineEditName->text();
}

int AddPouDialog::getPouType() const
{
    if (radioButtonFun->isChecked())
        return FunctionPou;
    if (radioButtonFb->isChecked())
        return FunctionBlockPou;
    return ProgramPou;
}

int AddPouDialog::getPouLanguage() const
{
    bool ok = false;
    const int language = comboBoxLan->currentData().toInt(&ok);
    return ok ? language : 0;
}

QString AddPouDialog::getFunctionReturnValue() const
{
    return lineEditRtType->text().trimmed();
}

void AddPouDialog::enableReturnType(bool enabled)
{
    lineEditRtType->setEnabled(enabled);
    pushButtonRtType->setEnabled(enabled);
}

void AddPouDialog::on_radioButtonPrg_toggled(bool)
{
    enableReturnType(false);
}

void AddPouDialog::on_radioButtonFb_toggled(bool)
{
    enableReturnType(false);
}

void AddPouDialog::on_radioButtonFun_toggled(bool checked)
{
    enableReturnType(checked);
}

void AddPouDialog::on_pushButtonRtType_clicked()
{
    ZELEditor::EntryHelperDialog picker;
    if (!m_groups.isEmpty() && m_groups.first().name == QLatin1String("Application"))
        m_groups.removeFirst();
    if (ZELEditor::LanguageParser* words = ZELEditor::LanguageParser::getDefaultParserVarEditor())
        picker.setStandard(words->baseNames(QStringLiteral("BaseType")));
    LibManager::TypeName application = LibManager::getInternalDutLibList();
    for (const QString& name : m_dataTypes)
        application.attrs.append(LibManager::Attr(name, QStringLiteral("Type")));
    m_groups.prepend(application);
    picker.setStruct(m_groups);
    picker.setCategory({ZELEditor::EntryHelperDialog::StandardType, ZELEditor::EntryHelperDialog::StructType});
    if (runPicker(picker) != QDialog::Accepted)
        return;
    QString chosen;
    picker.currentVar(chosen);
    if (!chosen.isEmpty())
        lineEditRtType->setText(chosen);
}

QString AddPouDialog::refusal() const
{
    const QString name = getPouName();
    if (name.isEmpty())
        return NameRules::emptyMessage();
    if (NameRules::isKeyword(name, m_libNames))
        return NameRules::keywordMessage(name);
    // A return type of blanks only would be stored empty.
    if (radioButtonFun->isChecked() && lineEditRtType->text().trimmed().isEmpty())
        return tr("Please specify the return type of the function");
    if (NameRules::isTaken(name, m_names))
        return NameRules::takenMessage();
    return NameRules::isIdentifier(name) ? QString() : NameRules::invalidMessage();
}

void AddPouDialog::on_pushButtonOk_clicked()
{
    const QString message = refusal();
    if (!message.isEmpty()) {
        NameRules::refuse(message);
        return;
    }
    accept();
}

void AddPouDialog::on_pushButtonCancel_clicked()
{
    reject();
}

} // namespace ZELStudio
