// Shows the crash report of a program that has faulted. The crashing process
// starts this helper rather than drawing a dialog itself, since nothing in a
// faulted process can be trusted to run a GUI.
//
//   VelmoraCrashReport --title <title> --text <text>

#include <QApplication>
#include <QMessageBox>
#include <QStringList>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QString title;
    QString text;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--title"))
            title = args.at(++i);
        else if (args.at(i) == QLatin1String("--text"))
            text = args.at(++i);
    }
    if (text.isEmpty())
        return 2;
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.raise();
    box.activateWindow();
    box.exec();
    return 0;
}
