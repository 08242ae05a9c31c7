// The widget form of the exchange commands' questions: the directory
// chooser of the import target and the installed export selection dialog.

#include "exchange/exchangedialogs.h"
#include "plcopenproject.h"
#include "widgetexchangedialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace ZELStudio;

class TestWidgetExchangeDialogs : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

private slots:
    // The folder to import into is chosen with a directory chooser.
    void importTargetIsADirectoryChooser()
    {
        const QString start = m_root.filePath("start");
        const QString target = m_root.filePath("start/target");
        QVERIFY(QDir().mkpath(target));
        QString title;
        int mode = -1;
        int accept = -1;
        QString shownDirectory;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll.stop();
            title = dialog->windowTitle();
            mode = dialog->fileMode();
            accept = dialog->acceptMode();
            shownDirectory = dialog->directory().absolutePath();
            dialog->selectFile(target);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        poll.start(20);
        WidgetExchangeDialogs widgets;
        const QString chosen = widgets.askImportTarget(start);
        QCOMPARE(title, QStringLiteral("Select Directory"));
        // Folders only (Qt 5 names that mode DirectoryOnly).
        QVERIFY2(mode == QFileDialog::Directory || mode == QFileDialog::DirectoryOnly, qPrintable(QString::number(mode)));
        QCOMPARE(accept, int(QFileDialog::AcceptOpen));
        QCOMPARE(QDir(shownDirectory), QDir(start));
        QCOMPARE(QDir(chosen), QDir(target));
    }

    // The widget dialogs ask the installed selection dialog; without one the
    // objects are exported as flagged.
    void exportSelectionHook()
    {
        const auto project = std::make_shared<PLCOPENProject>();
        WidgetExchangeDialogs widgets;
        ExportSelection::setChooser(nullptr);
        QVERIFY(widgets.askExportSelection(project));
        std::shared_ptr<PLCOPENProject> seen;
        ExportSelection::setChooser([&seen](std::shared_ptr<PLCOPENProject> chosen) {
            seen = chosen;
            return false;
        });
        QVERIFY(!widgets.askExportSelection(project));
        QCOMPARE(seen, project);
        ExportSelection::setChooser(nullptr);
    }
};

QTEST_MAIN(TestWidgetExchangeDialogs)
#include "tst_widgetexchangedialogs.moc"
