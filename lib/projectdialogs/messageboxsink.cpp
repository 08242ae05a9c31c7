#include "messageboxsink.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QThread>

namespace ZELStudio {

namespace {

void showBox(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    box.exec();
}

void showOnGuiThread(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    // Without a widget application there is nobody to show a box to.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (QThread::currentThread() == qApp->thread()) {
        showBox(icon, title, text);
        return;
    }
    QMetaObject::invokeMethod(qApp, [icon, title, text] { showBox(icon, title, text); }, Qt::QueuedConnection);
}

} // namespace

void MessageBoxSink::critical(const QString& title, const QString& text)
{
    showOnGuiThread(QMessageBox::Critical, title, text);
}

void MessageBoxSink::information(const QString& title, const QString& text)
{
    showOnGuiThread(QMessageBox::Information, title, text);
}

bool MessageBoxSink::opensWindows() const
{
    return true;
}

} // namespace ZELStudio
