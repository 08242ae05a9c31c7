#pragma once

// Answers the message boxes a test provokes: records each box's title and
// text and presses the next queued button (the box's default otherwise).

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QTimer>

class MessageBoxAnswerer : public QObject
{
public:
    MessageBoxAnswerer()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, &MessageBoxAnswerer::poll);
        m_timer.start();
    }

    void queue(QMessageBox::StandardButton button) { m_answers.enqueue(button); }

    QStringList titles;
    QStringList texts;
    int count() const { return texts.size(); }

private:
    void poll()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible() || m_seen.contains(box))
                continue;
            m_seen.append(box);
            titles << box->windowTitle();
            texts << box->text();
            QAbstractButton* button = nullptr;
            if (!m_answers.isEmpty())
                button = box->button(m_answers.dequeue());
            if (!button)
                button = box->defaultButton();
            if (!button && !box->buttons().isEmpty())
                button = box->buttons().first();
            if (button)
                button->click();
        }
    }

    QTimer m_timer;
    QQueue<QMessageBox::StandardButton> m_answers;
    QList<QPointer<QMessageBox>> m_seen;
};
