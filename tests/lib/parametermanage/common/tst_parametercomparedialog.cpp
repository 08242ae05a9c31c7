#include "parametercomparedialog.h"

#include "parametertableuserpermissionsmanager.h"
#include "qsingleton.h"
#include "treemodel.h"

#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

using ZELStudio::ParameterCompareDialog;
using ZELStudio::ParameterCompareInfo;
using ZELStudio::ParameterTableUserPermissionsManager;
using ZELStudio::TreeModel;

namespace {

const QStringList kHeaders{"Pr-No", "Address", "Description", "Value", "ReadOnly", "AccessLevel", "ErrorFlag"};

QString line(const QString& number, const QString& address, const QString& value, const QString& readOnly,
             const QString& access = QStringLiteral("REG_ACCLVL_USER"), const QString& flag = QStringLiteral("1"))
{
    return QStringList{number, address, QStringLiteral("d"), value, readOnly, access, flag}.join(QLatin1Char('\t'));
}

QString text(TreeModel* model, int row, const QString& header)
{
    return model->data(model->index(row, model->findIndexByName(header)), Qt::EditRole).toString();
}

QList<QPair<bool, QString>>* tips = nullptr;

} // namespace

class TestParameterCompareDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        tips = &m_tips;
        ParameterCompareDialog::setTipSeam([](QWidget*, bool success, const QString& t) { *tips << qMakePair(success, t); });
    }
    void init() { m_tips.clear(); }

    void onlyTheDifferingEntryIsMarked()
    {
        TreeModel a(kHeaders, QStringList{line("A", "0001", "1", "RW")}, {});
        TreeModel b(kHeaders, QStringList{line("B", "0002", "1", "RW")}, {});
        TreeModel c(kHeaders, QStringList{line("C", "0003", "1", "RW")}, {});
        ParameterCompareDialog dialog(QStringLiteral("drive"));
        dialog.setParameterCompareInfo({{&a, &a, "One", false}, {&b, &b, "Two", true}, {&c, nullptr, "Three", false}});
        QTRY_COMPARE_WITH_TIMEOUT(dialog.leftTabs()->count(), 3, 5000);
        for (QTabWidget* tabs : {dialog.leftTabs(), dialog.rightTabs()}) {
            QCOMPARE(tabs->tabText(0), QStringLiteral("One"));
            QCOMPARE(tabs->tabText(1), QStringLiteral("Two*"));
            QCOMPARE(tabs->tabText(2), QStringLiteral("Three"));
            QCOMPARE(tabs->tabBar()->tabTextColor(1), QColor(Qt::red));
            QVERIFY(tabs->tabBar()->tabTextColor(0) != QColor(Qt::red));
            QVERIFY(!tabs->tabIcon(1).isNull());
            QVERIFY(tabs->tabIcon(0).isNull() && tabs->tabIcon(2).isNull());
        }
        // An entry without right model shows an empty right view.
        QVERIFY(!dialog.rightView(2)->model());
        dialog.leftTabs()->setCurrentIndex(2);
        QCOMPARE(dialog.rightTabs()->currentIndex(), 2);
        QVERIFY(dialog.topFrame()->isVisibleTo(&dialog));
    }

    void rowsHiddenByTheUsersRole_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QList<bool>>("hidden");
        QTest::newRow("ordinary user") << ParameterTableUserPermissionsManager::OrdinaryUser << QList<bool>{false, true, true};
        QTest::newRow("super administrator") << ParameterTableUserPermissionsManager::SuperAdministrator
                                             << QList<bool>{false, false, true};
    }

    void rowsHiddenByTheUsersRole()
    {
        QFETCH(int, role);
        QFETCH(QList<bool>, hidden);
        ZELStudio::QSingleton<ParameterTableUserPermissionsManager>::getInstance()->setUserRole(QStringLiteral("roles"), role);
        TreeModel model(kHeaders,
                        QStringList{line("A", "0001", "1", "RW"), line("B", "0002", "1", "RW", "reg_acclvl_eng"),
                                    line("C", "0003", "1", "RW", "REG_ACCLVL_REV")},
                        {});
        ParameterCompareDialog dialog(QStringLiteral("roles"));
        dialog.setParameterCompareInfo({{&model, &model, "One", false}});
        dialog.fillTabs();
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(dialog.leftView(0)->isRowHidden(row, QModelIndex()), hidden.at(row));
            QCOMPARE(dialog.rightView(0)->isRowHidden(row, QModelIndex()), hidden.at(row));
        }
    }

    void takingValuesOver()
    {
        TreeModel left(kHeaders, QStringList{line("A", "0001", "1", "RO"), line("B", "0002", "2", "RW")}, {});
        TreeModel right(kHeaders,
                        QStringList{line("A", "0001", "10", "RW"), line("B", "0002", "20", "RW"),
                                    line("X", "0009", "90", "RW")},
                        {});
        ParameterCompareDialog dialog(QStringLiteral("drive"));
        dialog.setParameterCompareInfo({{&left, &right, "One", true}});
        dialog.fillTabs();
        QSignalSpy taken(&dialog, &ParameterCompareDialog::updateParameterValueSignals);
        dialog.on_pushButtonUpdateSelectItem_clicked();
        QCOMPARE(m_tips, (QList<QPair<bool, QString>>{{false, QStringLiteral("Please select parameter")}}));
        for (int row : {0, 1})
            right.setData(right.index(row, right.checkBoxColumn()), Qt::Checked, Qt::CheckStateRole);
        dialog.on_pushButtonUpdateSelectItem_clicked();
        // Both right rows are unchecked and cleared; only the "RW" row on the
        // left takes the value, at its own row.
        for (int row : {0, 1}) {
            QVERIFY(!right.isChecked(right.index(row, right.checkBoxColumn())));
            QCOMPARE(text(&right, row, "ErrorFlag"), QStringLiteral("0"));
        }
        QCOMPARE(text(&left, 0, "Value"), QStringLiteral("1"));
        QCOMPARE(text(&left, 0, "ErrorFlag"), QStringLiteral("1"));
        QCOMPARE(text(&left, 1, "Value"), QStringLiteral("20"));
        QCOMPARE(text(&left, 1, "ErrorFlag"), QStringLiteral("0"));
        QCOMPARE(taken.size(), 1);
        QCOMPARE(taken.at(0), (QVariantList{1, 1, QStringLiteral("0002"), QStringLiteral("20")}));
        QCOMPARE(m_tips.last(), qMakePair(true, QStringLiteral("Update completed, 1 of 2 taken over")));
        // A checked row the left lacks stops the update with its number.
        right.setData(right.index(2, right.checkBoxColumn()), Qt::Checked, Qt::CheckStateRole);
        dialog.on_pushButtonUpdateSelectItem_clicked();
        QCOMPARE(m_tips.last(), qMakePair(false, QStringLiteral("Update failed : X")));
    }

    void writableMarkOfTheCreator()
    {
        TreeModel left(kHeaders, QStringList{line("A", "0001", "1", "0"), line("B", "0002", "2", "1")}, {});
        TreeModel right(kHeaders, QStringList{line("A", "0001", "10", "0"), line("B", "0002", "20", "1")}, {});
        ParameterCompareDialog dialog(QStringLiteral("drive"));
        dialog.setWritableMark(QStringLiteral("0"));
        dialog.setParameterCompareInfo({{&left, &right, "One", true}});
        dialog.fillTabs();
        QSignalSpy taken(&dialog, &ParameterCompareDialog::updateParameterValueSignals);
        dialog.on_pushButtonUpdateAllItem_clicked();
        QCOMPARE(taken.size(), 1);
        QCOMPARE(text(&left, 0, "Value"), QStringLiteral("10"));
        QCOMPARE(text(&left, 1, "Value"), QStringLiteral("2"));
        QCOMPARE(m_tips.last(), qMakePair(true, QStringLiteral("Update completed, 1 of 2 taken over")));
    }

    void fileComparisonOnlyShows()
    {
        TreeModel model(kHeaders, QStringList{line("A", "0001", "1", "RW")}, {});
        ParameterCompareDialog dialog(QStringLiteral("drive"));
        dialog.setFileCompare(true);
        dialog.setParameterCompareInfo({{&model, &model, "One", false}});
        dialog.fillTabs();
        QVERIFY(!dialog.topFrame()->isVisibleTo(&dialog));
        QCOMPARE(dialog.rightView(0)->contextMenuPolicy(), Qt::DefaultContextMenu);
    }

private:
    QList<QPair<bool, QString>> m_tips;
};

QTEST_MAIN(TestParameterCompareDialog)
#include "tst_parametercomparedialog.moc"
