// The program as started by main: the window is up, in English, with its
// menus, before any road is walked.
#include "e2eprogram.h"
#include "zelstudiodockviewer.h"

#include <QAction>
#include <QMenuBar>
#include <QTest>

class TestWindowStarts : public QObject
{
    Q_OBJECT
private slots:
    void windowIsUpWithItsMenus()
    {
        ZELStudio::ZelStudioDockViewer* w = E2E::window();
        QVERIFY(w);
        QTRY_VERIFY_WITH_TIMEOUT(w->isVisible(), 10000);
        QVERIFY(w->menuBar());
        QStringList titles;
        for (QAction* a : w->menuBar()->actions())
            titles << a->text();
        QVERIFY2(titles.contains(QStringLiteral("Project")), qPrintable(titles.join(',')));
        QVERIFY(E2E::action(0));   // Project > New
    }
};

VELMORA_E2E_MAIN(TestWindowStarts)
#include "tst_windowstarts.moc"
