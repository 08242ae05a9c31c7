// The tree's add-device and change-device commands with the real add-device
// dialog behind them: what the user types and picks in the dialog is what
// the tree adds or changes, and a refused name leaves the dialog open.

#include "adddevicechoice.h"
#include "adddevicedialog.h"
#include "treefixture.h"

#include "boxwatcher.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

using namespace ZELStudio;

namespace {

// Runs `act` on the add-device dialog once it is shown.
void whenDialogShows(std::function<void(addDeviceDialog*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<addDeviceDialog*>(widget);
            if (dialog && dialog->isVisible()) {
                timer->stop();
                timer->deleteLater();
                act(dialog);
                return;
            }
        }
    });
    timer->start();
}

void typeAndPress(addDeviceDialog* dialog, const QString& name, const char* button)
{
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("lineEditName"));
    if (edit->isEnabled())
        edit->setText(name);
    dialog->findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

} // namespace

class TestAddDeviceChoice : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::shared_ptr<PLCOPENProject> m_project;
    std::unique_ptr<ZELProjectTreeViewer> m_tree;
    std::unique_ptr<BoxWatcher> m_boxes;

    void build()
    {
        StoreFixture::freshProject({});
        m_project = std::make_shared<PLCOPENProject>();
        m_project->contentHeader.name = QStringLiteral("P");
        m_project->configurations.configurations.push_back(
            TreeFixture::device(QStringLiteral("Drive1"), TreeFixture::model(QStringLiteral("SRV-A"), 51101,
                                                                             QStringLiteral("SERVO"))));
        StoreFixture::store()->setProjectInfo(m_project, QString(), m_dir.path());
        m_tree.reset(new ZELProjectTreeViewer);
        m_tree->initProjectTree(m_project);
        m_tree->setValidDevices(
            {{QStringLiteral("SRV-A"), TreeFixture::model(QStringLiteral("SRV-A"), 51101, QStringLiteral("SERVO"))},
             {QStringLiteral("SRV-B"), TreeFixture::model(QStringLiteral("SRV-B"), 51102, QStringLiteral("SERVO"))},
             {QStringLiteral("PLC-M"), TreeFixture::model(QStringLiteral("PLC-M"), 50001, QStringLiteral("PLC"))}});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        ZELProjectTreeViewer::addDeviceDialog = &AddDeviceChoice::ask;
    }

    void init()
    {
        m_boxes.reset(new BoxWatcher);
        build();
    }

    void cleanup()
    {
        m_tree.reset();
        m_boxes.reset();
    }

    void addDeviceTakesTheNameAndModelPicked()
    {
        m_tree->setCurrentItem(m_tree->getProjectItem());
        QStringList listed;
        whenDialogShows([&](addDeviceDialog* dialog) {
            QTreeWidget* list = dialog->candidateList();
            for (int row = 0; row < list->topLevelItemCount(); ++row)
                listed << list->topLevelItem(row)->data(0, Qt::UserRole).toString();
            list->setCurrentItem(list->topLevelItem(1));
            // A name the project has, in other letter case, is refused and
            // the dialog stays open for another one.
            typeAndPress(dialog, QStringLiteral("DRIVE1"), "pushButtonOk");
            QVERIFY(dialog->isVisible());
            typeAndPress(dialog, QStringLiteral("Drive2"), "pushButtonOk");
        });
        m_tree->addDevice();
        QCOMPARE(listed, (QStringList{QStringLiteral("SRV-A"), QStringLiteral("SRV-B")}));
        QCOMPARE(m_boxes->boxes.size(), 1);
        QCOMPARE(m_boxes->boxes.first().text,
                 QStringLiteral("An object with the specified name already exists, please choose another name"));
        const auto added = StoreFixture::store()->getMainConfiguration(QStringLiteral("Drive2"));
        QVERIFY(added);
        QCOMPARE(added->device.info.name, QStringLiteral("SRV-B"));
        QVERIFY(m_tree->getDeviceNode(QStringLiteral("Drive2")));
    }

    void cancelAddsNothing()
    {
        m_tree->setCurrentItem(m_tree->getProjectItem());
        whenDialogShows([](addDeviceDialog* dialog) { typeAndPress(dialog, QStringLiteral("Drive3"), "pushButtonCancel"); });
        m_tree->addDevice();
        QVERIFY(!StoreFixture::store()->getMainConfiguration(QStringLiteral("Drive3")));
        QVERIFY(!m_tree->getDeviceNode(QStringLiteral("Drive3")));
    }

    void changeDeviceKeepsTheName()
    {
        bool nameLocked = false;
        QString title;
        const auto savedAsk = ZELProjectTreeViewer::askYesNo;
        ZELProjectTreeViewer::askYesNo = [](QWidget*, const QString&, const QString&) { return true; };
        m_tree->setCurrentItem(m_tree->getDeviceNode(QStringLiteral("Drive1")));
        whenDialogShows([&](addDeviceDialog* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("lineEditName"));
            nameLocked = !edit->isEnabled() && edit->text() == QStringLiteral("Drive1");
            title = dialog->windowTitle();
            dialog->candidateList()->setCurrentItem(dialog->candidateList()->topLevelItem(1));
            typeAndPress(dialog, QString(), "pushButtonOk");
        });
        m_tree->changeDevice();
        ZELProjectTreeViewer::askYesNo = savedAsk;
        QVERIFY(nameLocked);
        QCOMPARE(title, QStringLiteral("Change device"));
        QCOMPARE(StoreFixture::store()->getMainConfiguration(QStringLiteral("Drive1"))->device.info.name,
                 QStringLiteral("SRV-B"));
    }
};

QTEST_MAIN(TestAddDeviceChoice)
#include "tst_adddevicechoice.moc"
