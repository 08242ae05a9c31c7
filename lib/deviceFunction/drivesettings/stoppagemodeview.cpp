#include "stoppagemodeview.h"

#include "log.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <climits>

namespace ZELStudio {

namespace {

const QString kSection = QStringLiteral("StoppagemodeParameter");

struct RowText {
    const char* label;
    const char* prefix;
    const char* source;
    const char* suffix;
    const char* edit;
    const char* identifier;
};

// Hold-brake rows first, then the stopping rows, in the order of the form.
const RowText kRows[] = {
    {"label_rundelay", "P030B ", QT_TRANSLATE_NOOP("ZELStudio::StoppagemodeView",
                                                   "Delay of motor lock release to run instruction acceptance"),
     "(ms)", "edit_rundelay", "DelayRelease2run"},
    {"label_offdelay", "P030C ",
     QT_TRANSLATE_NOOP("ZELStudio::StoppagemodeView",
                       "The delay of holding the brake to the motor power off when the motor is stopped"),
     "(ms)", "edit_offdelay", "DelayHold2offele"},
    {"label_engagedelay", "P030D ",
     QT_TRANSLATE_NOOP("ZELStudio::StoppagemodeView", "Time delay from servo OFF to lock shutdown under motor rotation"),
     "(ms)", "edit_engagedelay", "DelayHold2Engage"},
    {"label_speedthresold", "P030E ",
     QT_TRANSLATE_NOOP("ZELStudio::StoppagemodeView",
                       "The speed threshold of the motor when holding the brake in the rotating state"),
     "(r/min)", "edit_speedthresold", "ThresoldHoldSpeed"},
    {"label_p0306", "P0306 ", QT_TRANSLATE_NOOP("ZELStudio::StoppagemodeView", "Stopping speed"), "(r/min)",
     "edit_p0306", "StoppageSpeed"},
    {"label_p0307", "P0307 ", QT_TRANSLATE_NOOP("ZELStudio::StoppagemodeView", "Scram torque"), "(0.1%)",
     "edit_p0307", "QuickStopTorque"},
    {"label_p0308", "P0308 ", QT_TRANSLATE_NOOP("ZELStudio::StoppagemodeView", "Ramp 1 downtime"), "(ms)",
     "edit_p0308", "Slop1Time"},
    {"label_p030e", "P030e ", QT_TRANSLATE_NOOP("ZELStudio::StoppagemodeView", "Ramp 2 downtime"), "(ms)",
     "edit_p030e", "Slop2Time"},
};

struct ListText {
    const char* box;
    const char* title;
    const char* list;
    const char* item;
    int count;
};

const ListText kLists[] = {{"gbSevoOffStop", "SevoOffStoppageSelect", "cbServoOff", "SevoOffStoppageSelectItem", 9},
                           {"gbErrorno1", "ErrorNo1StoppageSelect", "cbErrorno1", "ErrorNo1StoppageSelectItem", 2},
                           {"gbErrorno2", "ErrorNo2StoppageSelect", "cb_Errorno2", "ErrorNo2StoppageSelectItem", 9},
                           {"gbOverrun", "OverRunStoppageSelect", "cbOverrun", "OverRunStoppageSelectItem", 16}};

} // namespace

BaseStoppagemodeView* BaseStoppagemodeView::getStoppagemodeView(const QString& deviceName,
                                                                std::shared_ptr<HardwareConfiguration> device,
                                                                std::shared_ptr<Connector> connector, QWidget* parent)
{
    return openPage<BaseStoppagemodeView>(FunctionId, deviceName, std::move(device), std::move(connector), parent,
                                          &StoppagemodeFactory::createStoppagemodeView);
}

BaseStoppagemodeView* StoppagemodeFactory::createStoppagemodeView(const QString& deviceName, const QString& type,
                                                                  const QString& id, const QString& version,
                                                                  QWidget* parent)
{
    return DriveSettingsView::createVersionZero<StoppagemodeView>(deviceName, type, id, version, parent);
}

StoppagemodeView::StoppagemodeView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> function,
                                   QWidget* parent)
    : BaseStoppagemodeView(deviceName, std::move(function), kSection, parent)
{
    setObjectName(QStringLiteral("StoppagemodeView"));
    resize(736, 608);
    auto text = [this](const QString& key) { return getLanguageString(key, key); };
    auto* layout = new QVBoxLayout(this);
    auto* brake = new QGroupBox(text(QStringLiteral("HoldbrakesSetting")), this);
    brake->setObjectName(QStringLiteral("gbHoldbrakesSetting"));
    auto* brakeGrid = new QGridLayout(brake);
    auto* start = new QCheckBox(text(QStringLiteral("StartHoldbrakes")), brake);
    start->setObjectName(QStringLiteral("startholdbrakes"));
    brakeGrid->addWidget(start, 0, 0, 1, 2);
    auto* stopping = new QGroupBox(text(QStringLiteral("StoppageSetting")), this);
    stopping->setObjectName(QStringLiteral("gbStoppageSetting"));
    auto* stopGrid = new QGridLayout(stopping);
    layout->addWidget(brake);
    layout->addWidget(stopping);

    for (int i = 0; i < int(std::size(kRows)); ++i) {
        const RowText& row = kRows[i];
        QWidget* group = i < 4 ? brake : stopping;
        QGridLayout* grid = i < 4 ? brakeGrid : stopGrid;
        const int line = i < 4 ? i + 1 : i - 4;
        auto* label = new QLabel(QLatin1String(row.prefix) + tr(row.source) + QLatin1String(row.suffix), group);
        label->setObjectName(QLatin1String(row.label));
        auto* edit = new QLineEdit(group);
        edit->setObjectName(QLatin1String(row.edit));
        edit->setValidator(new QIntValidator(INT_MIN, INT_MAX, edit));
        grid->addWidget(label, line, 0);
        grid->addWidget(edit, line, 1);
        m_rows.append({edit, QLatin1String(row.identifier)});
    }

    for (const ListText& list : kLists) {
        auto* box = new QGroupBox(text(QLatin1String(list.title)), this);
        box->setObjectName(QLatin1String(list.box));
        auto* boxLayout = new QVBoxLayout(box);
        auto* combo = new QComboBox(box);
        combo->setObjectName(QLatin1String(list.list));
        for (int item = 1; item <= list.count; ++item) {
            // The second error list names its first item without a number.
            const QString key = (list.count == 2 && item == 1) ? QLatin1String(list.item)
                                : list.count == 2 ? QLatin1String(list.item) + QLatin1Char('1')
                                                  : QLatin1String(list.item) + QString::number(item);
            combo->addItem(text(key));
        }
        boxLayout->addWidget(combo);
        layout->addWidget(box);
    }
    auto* apply = new QPushButton(text(QStringLiteral("Stoppage_Apply")), this);
    apply->setObjectName(QStringLiteral("btn_apply"));
    layout->addWidget(apply, 0, Qt::AlignRight);
    connect(apply, &QPushButton::clicked, this, &StoppagemodeView::slot_click_apply);
    insertCommParameterItems(kSection, true);
}

void StoppagemodeView::loadData()
{
    QStringList identifiers;
    for (const Row& row : m_rows)
        identifiers.append(row.identifier);
    for (const ReadResult& result : readFromDevice(identifiers)) {
        if (result.ok)
            ZELLogger::writeLogInfo(
                0,
                tr("StoppagemodeView [%1] [%2] 读取成功 value[%3]  ")
                    .arg(result.identifier, result.address, getParameterValue(kSection, result.identifier)),
                false);
        else
            ZELLogger::writeLogInfo(
                0, tr("StoppagemodeView [%1] [%2]读取失败  ").arg(result.identifier, result.address), false);
    }
    const auto parameter = getParameter(kSection);
    for (const Row& row : m_rows) {
        row.edit->setText(getParameterValue(parameter, row.identifier));
        row.edit->setEnabled(parameter != nullptr);
    }
}

void StoppagemodeView::slot_click_apply()
{
    for (const Row& row : m_rows) {
        if (!isRegisterValue(row.edit->text())) {
            showRangeMessage();
            row.edit->setText(getParameterValue(kSection, row.identifier));
            return;
        }
    }
    for (const Row& row : m_rows)
        modifyParameterValue(kSection, row.identifier, row.edit->text());
    ZELLogger::writeLogInfo(0, QStringLiteral(" slot_click_apply "), false);
    downloadSection();
}

} // namespace ZELStudio
