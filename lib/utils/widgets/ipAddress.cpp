#include "ipAddress.h"

#include "base/haldenuimanager.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QRegularExpression>
#include <QVBoxLayout>

IPAddress::IPAddress(QWidget* parent)
    : QWidget(parent)
{
    bgColor = HaldenUIManager::instance()->getColorValue(QStringLiteral("IP_ADDRESS_WIDGET_BKGROUND"));
    borderColor = HaldenUIManager::instance()->getColorValue(QStringLiteral("IP_ADDRESS_WIDGET_BORDER_BKGROUND"));

    auto makeDot = [this] {
        auto* label = new QLabel(QStringLiteral("."), this);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    labDot1 = makeDot();
    labDot2 = makeDot();
    labDot3 = makeDot();

    // One to two digits, or three digits from 100 to 255.
    auto* validator = new QRegExpValidator(QRegExp(QStringLiteral("(2[0-5]{2}|2[0-4][0-9]|1?[0-9]{1,2})")), this);
    auto makeEdit = [this, validator](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setAlignment(Qt::AlignCenter);
        edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        edit->setValidator(validator);
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, &IPAddress::textChanged);
        return edit;
    };
    txtIP1 = makeEdit("txtIP1");
    txtIP2 = makeEdit("txtIP2");
    txtIP3 = makeEdit("txtIP3");
    txtIP4 = makeEdit("txtIP4");

    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frameIP"));
    applyStyleSheet();

    // One line high wherever it is placed: its fields grow in both
    // directions inside the frame, and without this the field would take a
    // share of a page's spare height.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(frame);

    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(txtIP1);
    row->addWidget(labDot1);
    row->addWidget(txtIP2);
    row->addWidget(labDot2);
    row->addWidget(txtIP3);
    row->addWidget(labDot3);
    row->addWidget(txtIP4);

    // The focus chain follows the fields left to right.
    setTabOrder(txtIP1, txtIP2);
    setTabOrder(txtIP2, txtIP3);
    setTabOrder(txtIP3, txtIP4);
}

void IPAddress::applyStyleSheet()
{
    QString sheet;
    sheet += QStringLiteral("QFrame#frameIP{border:1px solid %1;border-radius:%2px;}")
                 .arg(borderColor)
                 .arg(borderRadius);
    sheet += QStringLiteral("QLabel{min-width:15px;background-color:%1;}").arg(bgColor);
    sheet += QStringLiteral("QLineEdit{background-color:%1;border:none;}").arg(bgColor);
    sheet += QStringLiteral("QLineEdit#txtIP1{border-top-left-radius:%1px;border-bottom-left-radius:%1px;}")
                 .arg(borderRadius);
    sheet += QStringLiteral("QLineEdit#txtIP4{border-top-right-radius:%1px;border-bottom-right-radius:%1px;}")
                 .arg(borderRadius);
    frame->setStyleSheet(sheet);
}

QLineEdit* IPAddress::numberEdit(int index) const
{
    switch (index) {
    case 0:
        return txtIP1;
    case 1:
        return txtIP2;
    case 2:
        return txtIP3;
    case 3:
        return txtIP4;
    default:
        return nullptr;
    }
}

QString IPAddress::getIP() const
{
    return ip;
}

QSize IPAddress::sizeHint() const
{
    return QSize(200, 20);
}

QSize IPAddress::minimumSizeHint() const
{
    return QSize(30, 10);
}

void IPAddress::textChanged(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (text.size() == 3 && ok && value >= 100 && value <= 255)
        focusNextPrevChild(true);
    ip = QStringLiteral("%1.%2.%3.%4").arg(txtIP1->text(), txtIP2->text(), txtIP3->text(), txtIP4->text());
    emit textChangedSignals(ip);
}

bool IPAddress::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress
        && (watched == txtIP1 || watched == txtIP2 || watched == txtIP3 || watched == txtIP4)) {
        auto* edit = static_cast<QLineEdit*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->text() != QLatin1String(".")) {
            if (key->key() == Qt::Key_Right || key->key() == Qt::Key_Space)
                focusNextPrevChild(true);
        } else if (!edit->text().isEmpty()) {
            focusNextPrevChild(true);
        }
        if ((key->key() == Qt::Key_Left || key->key() == Qt::Key_Backspace) && edit->text().size() <= 1)
            focusNextPrevChild(false);
    }
    return QWidget::eventFilter(watched, event);
}

void IPAddress::setIP(const QString& address)
{
    static const QRegularExpression pattern(
        QStringLiteral("^((2[0-4]\\d|25[0-5]|[01]?\\d\\d?)\\.){3}(2[0-4]\\d|25[0-5]|[01]?\\d\\d?)$"));
    if (!pattern.match(address).hasMatch())
        return;
    if (address == ip)
        return;
    ip = address;
    const QStringList parts = address.split(QLatin1Char('.'));
    txtIP1->setText(parts.at(0));
    txtIP2->setText(parts.at(1));
    txtIP3->setText(parts.at(2));
    txtIP4->setText(parts.at(3));
}

void IPAddress::clear()
{
    txtIP1->clear();
    txtIP2->clear();
    txtIP3->clear();
    txtIP4->clear();
    txtIP1->setFocus(Qt::OtherFocusReason);
}

void IPAddress::setBgColor(const QString& color)
{
    if (bgColor == color)
        return;
    bgColor = color;
    applyStyleSheet();
}

void IPAddress::setBorderColor(const QString& color)
{
    if (borderColor == color)
        return;
    borderColor = color;
    applyStyleSheet();
}

void IPAddress::setBorderRadius(int radius)
{
    if (borderRadius == radius)
        return;
    borderRadius = radius;
    applyStyleSheet();
}
