// The problems list: one row per problem of the last build and a closing
// row with the counts; activating a row leads to the problem's source.

#include "debugmanager.h"
#include "debugsolution.h"
#include "qsingleton.h"
#include "questionviewer.h"

#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

using namespace ZELStudio;

namespace {

std::shared_ptr<CompileErrorLineInfo> record(int type, const QString& device, const QString& message, quint64 stLine,
                                             bool check = false)
{
    auto r = std::make_shared<CompileErrorLineInfo>();
    r->type = type;
    r->deviceName = device;
    r->message = message;
    r->stLine = stLine;
    r->isCheckItem = check;
    if (check)
        r->infoList = QStringList{QStringLiteral("3"), device, QStringLiteral("TaskA"), QStringLiteral("TaskB")};
    return r;
}

} // namespace

class TestQuestionViewer : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        auto* manager = QSingleton<DebugManager>::getInstance();
        manager->clearDebugSolution();
        // The debugger is on another device: a problem leads into its own.
        manager->setCurDeviceName("OTHER");
        auto solution = std::make_shared<DebugSolution>();
        BreakPointInfo origin;
        origin.pouName = "PLC_PRG";
        origin.position = 3;
        solution->setIecToOrigin({{12, origin}});
        solution->setIecToPouVar({{20, ZELEditor::PouVarInfo{QStringLiteral("GVL"), 4}}});
        solution->setIecToPouVarEditor({{30, ZELEditor::PouVarInfo{QStringLiteral("FB1"), 9}}});
        manager->addOneDebugSolution("PLC1", solution);
    }

    void rowsAndCounts()
    {
        QuestionViewer viewer;
        viewer.showErrorInfo(QStringLiteral("PLC1"),
                             {record(2, "PLC1", "C0046: Identifier 'x' not defined.", 12), nullptr,
                              record(1, "PLC1", "C0800: Tasks", 0, true), record(2, "PLC1", "C0001: too large", 40)});
        QTableWidget* table = viewer.table();
        QCOMPARE(table->columnCount(), 4);
        QCOMPARE(table->rowCount(), 5);
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Description"));
        QCOMPARE(table->horizontalHeaderItem(3)->text(), QStringLiteral("Pos"));
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("C0046: Identifier 'x' not defined."));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("PLC1"));
        QVERIFY(!table->item(0, 0)->icon().isNull());
        QVERIFY(!table->item(1, 0)); // an empty record leaves its row empty
        QCOMPARE(table->item(4, 0)->text(), QStringLiteral("Compile Finished: 2 errors, 1 warnings."));

        viewer.clearAllMsg();
        QCOMPARE(table->rowCount(), 5);
        QVERIFY(!table->item(0, 0));
        QVERIFY(viewer.records().empty());
    }

    void activatingARowLeadsToItsSource_data()
    {
        QTest::addColumn<int>("stLine");
        QTest::addColumn<bool>("check");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QVariantList>("arguments");
        QTest::newRow("POU body") << 12 << false << "line" << QVariantList{"PLC1", "PLC_PRG", 0u, 3ull};
        QTest::newRow("declaration row") << 20 << false << "varIndex" << QVariantList{"PLC1", "GVL", 4ull, true};
        QTest::newRow("declaration text") << 30 << false << "varLine" << QVariantList{"PLC1", "FB1", 9ull, false};
        QTest::newRow("line without origin") << 44 << false << "" << QVariantList{};
        QTest::newRow("check") << 0 << true << "warning"
                               << QVariantList{"PLC1", QStringList{"3", "PLC1", "TaskA", "TaskB"}};
    }
    void activatingARowLeadsToItsSource()
    {
        QFETCH(int, stLine);
        QFETCH(bool, check);
        QFETCH(QString, signal);
        QFETCH(QVariantList, arguments);
        QuestionViewer viewer;
        QSignalSpy line(&viewer, &QuestionViewer::errorLine);
        QSignalSpy varIndex(&viewer, &QuestionViewer::errorVarIndex);
        QSignalSpy varLine(&viewer, &QuestionViewer::errorVarLine);
        QSignalSpy warning(&viewer, &QuestionViewer::warningString);
        viewer.showErrorInfo(QStringLiteral("PLC1"), {record(check ? 1 : 2, "PLC1", "problem", quint64(stLine), check)});
        emit viewer.table()->itemDoubleClicked(viewer.table()->item(0, 0));
        // The closing row leads nowhere.
        emit viewer.table()->itemDoubleClicked(viewer.table()->item(1, 0));
        QSignalSpy* spy = signal == QLatin1String("line")       ? &line
                          : signal == QLatin1String("varIndex") ? &varIndex
                          : signal == QLatin1String("varLine")  ? &varLine
                          : signal == QLatin1String("warning")  ? &warning
                                                                : nullptr;
        QCOMPARE(line.size() + varIndex.size() + varLine.size() + warning.size(), spy ? 1 : 0);
        if (!spy)
            return;
        QCOMPARE(spy->at(0).size(), arguments.size());
        for (int i = 0; i < arguments.size(); ++i) {
            if (arguments.at(i).type() == QVariant::StringList)
                QCOMPARE(spy->at(0).at(i).toStringList(), arguments.at(i).toStringList());
            else
                QCOMPARE(spy->at(0).at(i).toString(), arguments.at(i).toString());
        }
    }
};

QTEST_MAIN(TestQuestionViewer)
#include "tst_questionviewer.moc"
