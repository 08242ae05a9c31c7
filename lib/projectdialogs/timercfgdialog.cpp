#include "timercfgdialog.h"

#include "parser/iecduration.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace ZELStudio {

namespace {

constexpr qint64 kUsPerMs = 1000;
constexpr qint64 kUsPerSecond = 1000 * kUsPerMs;
constexpr qint64 kUsPerMinute = 60 * kUsPerSecond;
constexpr qint64 kUsPerHour = 60 * kUsPerMinute;
constexpr qint64 kUsPerDay = 24 * kUsPerHour;

} // namespace

TimerCfgDialog::TimerCfgDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("编辑时间"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto spin = [this](const char* name, int maximum) {
        auto* box = new QSpinBox(this);
        box->setObjectName(QLatin1String(name));
        box->setRange(0, maximum);
        return box;
    };
    auto label = [this](const QString& text, const char* name) {
        auto* widget = new QLabel(text + QStringLiteral(":"), this);
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    lineEdit_day = new QLineEdit(this);
    lineEdit_day->setObjectName(QStringLiteral("lineEdit_day"));
    spinBox_hour = spin("spinBox_hour", 23);
    spinBox_minute = spin("spinBox_minute", 59);
    spinBox_second = spin("spinBox_second", 59);
    spinBox_ms = spin("spinBox_ms", 999);
    lineEdit_us = new QLineEdit(this);
    lineEdit_us->setObjectName(QStringLiteral("lineEdit_us"));
    QLabel* dayLabel = label(tr("Day"), "label_day");
    QLabel* usLabel = label(tr("Microsecond"), "label_us");
    form->addRow(dayLabel, lineEdit_day);
    form->addRow(label(tr("Hour"), "label_hour"), spinBox_hour);
    form->addRow(label(tr("Minute"), "label_minute"), spinBox_minute);
    form->addRow(label(tr("Second"), "label_second"), spinBox_second);
    form->addRow(label(tr("Millisecond"), "label_ms"), spinBox_ms);
    form->addRow(usLabel, lineEdit_us);
    layout->addLayout(form);
    for (QWidget* hidden : std::initializer_list<QWidget*>{dayLabel, lineEdit_day, usLabel, lineEdit_us})
        hidden->hide();
    auto* buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (QSpinBox* box : {spinBox_hour, spinBox_minute, spinBox_second, spinBox_ms})
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, &TimerCfgDialog::markEdited);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setInterval(QString());
}

void TimerCfgDialog::markEdited()
{
    if (!m_loading)
        m_edited = true;
}

void TimerCfgDialog::setInterval(const QString& text)
{
    m_loading = true;
    m_edited = false;
    m_unshown.clear();
    // The fields hold whole microseconds; anything finer, or a text that is
    // no duration, is kept as given.
    qint64 nanoseconds = 0;
    const bool shown = IecDuration::parseIec(text.trimmed(), nanoseconds) && nanoseconds % 1000 == 0;
    qint64 total = shown ? nanoseconds / 1000 : 0;
    if (!shown) {
        total = 0;
        m_unshown = text;
    }
    lineEdit_day->setText(QString::number(total / kUsPerDay));
    spinBox_hour->setValue(int(total % kUsPerDay / kUsPerHour));
    spinBox_minute->setValue(int(total % kUsPerHour / kUsPerMinute));
    spinBox_second->setValue(int(total % kUsPerMinute / kUsPerSecond));
    spinBox_ms->setValue(int(total % kUsPerSecond / kUsPerMs));
    lineEdit_us->setText(QString::number(total % kUsPerMs));
    m_loading = false;
}

QString TimerCfgDialog::getInterval() const
{
    if (!m_unshown.isEmpty() && !m_edited)
        return m_unshown;
    QString text = QStringLiteral("t#");
    const qint64 values[] = {lineEdit_day->text().toLongLong(), spinBox_hour->value(), spinBox_minute->value(),
                             spinBox_second->value(),           spinBox_ms->value(),   lineEdit_us->text().toLongLong()};
    const char* const units[] = {"d", "h", "m", "s", "ms", "us"};
    bool any = false;
    for (int part = 0; part < 6; ++part) {
        if (values[part] == 0)
            continue;
        text += QString::number(values[part]) + QLatin1String(units[part]);
        any = true;
    }
    return any ? text : QStringLiteral("t#0ms");
}

} // namespace ZELStudio
