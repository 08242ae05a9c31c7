#pragma once

// Answers the next parameter-table login dialogs: types the password and
// presses Ok, or cancels when the password is empty (or after the login
// reported a wrong password in its own message box).

#include "inputpassworddialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

class LoginAnswer : public QObject
{
public:
    explicit LoginAnswer(const QString& password) : password(password)
    {
        timer.setInterval(5);
        connect(&timer, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                refused = true; // the login's own report of a wrong password
                box->done(QMessageBox::Ok);
                return;
            }
            auto* dialog = qobject_cast<ZELStudio::InputPasswordDialog*>(modal);
            if (!dialog)
                return;
            if (dialog != answered) {
                answered = dialog;
                ++shown;
            }
            if (refused || this->password.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->findChild<QLineEdit*>(QStringLiteral("lineEditPwd"))->setText(this->password);
            QMetaObject::invokeMethod(dialog->findChild<QPushButton*>(QStringLiteral("pushButtonOk")), "click",
                                      Qt::QueuedConnection);
        });
        timer.start();
    }
    // Login dialogs seen.
    int shown = 0;
    bool refused = false;

private:
    QString password;
    QTimer timer;
    QPointer<QWidget> answered;
};
