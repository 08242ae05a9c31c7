#pragma once

// Closes every message box as soon as it appears and keeps its title and
// text, so a test can check what a dialog reported without anyone there to
// press OK (or, for a question, the next of the queued answers). Polls the
// top-level widgets while it exists.

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>

struct ShownBox
{
    QString title;
    QString text;
};

class BoxWatcher : public QObject
{
public:
    BoxWatcher()
    {
        connect(&timer, &QTimer::timeout, this, [this] { poll(); });
        timer.start(15);
    }
    QList<ShownBox> boxes;
    // Given in turn to the boxes that show; OK once they are used up.
    QList<QMessageBox::StandardButton> answers;

    // Every box seen so far, each as " [title: text]" (for failure messages).
    QString texts() const
    {
        QString text;
        for (const ShownBox& box : boxes)
            text += QStringLiteral(" [%1: %2]").arg(box.title, box.text);
        return text;
    }

private:
    void poll()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible() || box->property("seen").toBool())
                continue;
            box->setProperty("seen", true);
            boxes << ShownBox{box->windowTitle(), box->text()};
            // A question's answer is the button clicked, not the result code.
            QAbstractButton* answer = answers.isEmpty() ? nullptr : box->button(answers.takeFirst());
            if (answer)
                answer->click();
            else
                box->done(QMessageBox::Ok);
        }
    }
    QTimer timer;
};
