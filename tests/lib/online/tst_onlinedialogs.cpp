// The version and network adapter dialogs.

#include "versiondialog.h"

#include "base/versioninfomanager.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace ZELStudio;

class TestOnlineDialogs : public QObject
{
    Q_OBJECT
private slots:
    void releaseNotes_data();
    void releaseNotes();
    void warningLineHasText();
    void versionDialogClosesWithOkOnly();
    void adaptersListedNewestFirst();
};

void TestOnlineDialogs::releaseNotes_data()
{
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<QStringList>("fixes");
    QTest::addColumn<QString>("text");
    const QString pad(8, QLatin1Char(' '));
    QTest::newRow("notes and a fix") << QStringList{"a", "b"} << QStringList{"f"}
                                     << QStringLiteral("【Version notes】:\n") + pad + "1. a\n" + pad + "2. b\n\n"
                                            + QStringLiteral("【Bug fixing】:\n") + pad + "1. f\n";
    QTest::newRow("blank items skipped") << QStringList{"a", "  ", "b"} << QStringList{}
                                         << QStringLiteral("【Version notes】:\n") + pad + "1. a\n" + pad + "2. b\n\n";
    QTest::newRow("blanks kept around text") << QStringList{"  x "} << QStringList{}
                                             << QStringLiteral("【Version notes】:\n") + pad + "1.   x \n\n";
    QTest::newRow("all blank") << QStringList{" "} << QStringList{""} << QString();
}

void TestOnlineDialogs::releaseNotes()
{
    QFETCH(QStringList, notes);
    QFETCH(QStringList, fixes);
    QFETCH(QString, text);
    SoftwareVersionInfo info;
    info.versionNotes = notes;
    info.bugModify = fixes;
    QCOMPARE(VersionDialog::releaseNotesText(info), text);
}

void TestOnlineDialogs::warningLineHasText()
{
    VersionInfoManager none;
    VersionDialog dialog(nullptr, &none);
    QVERIFY(dialog.warningText().startsWith(QLatin1String("Warning : ")));
    QVERIFY(dialog.warningText().size() > 12);
}

// The dialog only informs: one button closes it, Escape as well.
void TestOnlineDialogs::versionDialogClosesWithOkOnly()
{
    VersionInfoManager none;
    VersionDialog dialog(nullptr, &none);
    auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QVERIFY(box);
    QCOMPARE(box->standardButtons(), QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    box->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

void TestOnlineDialogs::adaptersListedNewestFirst()
{
    SelectNICDialog dialog(nullptr, {{"1", "first card", "eth0", "a"}, {"2", "second card", "eth1", "b"},
                                     {"3", "third card", "eth2", "c"}});
    QCOMPARE(dialog.tree()->topLevelItemCount(), 3);
    QCOMPARE(dialog.tree()->topLevelItem(0)->text(0), QStringLiteral("eth2 - third card"));
    QCOMPARE(dialog.tree()->topLevelItem(2)->text(0), QStringLiteral("eth0 - first card"));
    QVERIFY(dialog.getSelectedIndex().empty());
    dialog.tree()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    const auto selected = dialog.getSelectedIndex();
    QCOMPARE(int(selected.size()), 1);
    QCOMPARE(selected.front().id, QStringLiteral("3"));
    QCOMPARE(selected.front().address, QStringLiteral("c"));
}

QTEST_MAIN(TestOnlineDialogs)
#include "tst_onlinedialogs.moc"
