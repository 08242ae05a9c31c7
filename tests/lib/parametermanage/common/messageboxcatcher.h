#pragma once

// Answers the next modal message box with OK and keeps its text, so tests
// can drive code that reports through a modal box.

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

class MessageBoxCatcher : public QObject
{
public:
    MessageBoxCatcher()
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            texts << box->text();
            titles << box->windowTitle();
            box->done(QMessageBox::Ok);
        });
        timer.start();
    }

    QStringList texts;
    QStringList titles;

private:
    QTimer timer;
};
