#include "servoparametercomparedialog.h"
#include "servoparameterfilereader.h"

#include "../common/messageboxcatcher.h"
#include "paramfileselectdialog.h"
#include "parameterfileloaddialog.h"
#include "toastWidget.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using ZELStudio::ServoCompareBaseline;
using ZELStudio::ServoParameterCompareDialog;
using ZELStudio::XmlParamRows;

namespace {

// Lines "name value [address]" of a baseline.
ServoCompareBaseline baselineOf(const QStringList& lines)
{
    ServoCompareBaseline baseline;
    for (const QString& line : lines) {
        const QStringList parts = line.split(QLatin1Char(' '));
        baseline.insert(parts.value(0).toUpper(), {parts.value(1), parts.value(2), QString(), QStringLiteral("d")});
    }
    return baseline;
}

// The rows as "NAME=value1|value2|same", in shown order.
QString shownRows(const ServoParameterCompareDialog& dialog)
{
    QStringList rows;
    const auto* model = dialog.model();
    for (int r = 0; r < model->rowCount(); ++r) {
        rows << QStringLiteral("%1=%2|%3|%4")
                    .arg(model->index(r, 1).data().toString(), model->index(r, 3).data().toString(),
                         model->index(r, 5).data().toString())
                    .arg(model->index(r, 5).data(Qt::ForegroundRole).isValid() ? 0 : 1);
    }
    return rows.join(QLatin1Char(';'));
}

// Answers the next modal tip of the file choice dialog and keeps its text.
struct ToastCatcher : QObject {
    QStringList texts;
    QTimer timer;
    ToastCatcher()
    {
        timer.setInterval(5);
        connect(&timer, &QTimer::timeout, this, [this] {
            // The tip runs its own loop inside the dialog it stands over.
            for (QWidget* widget : QApplication::allWidgets()) {
                if (widget->objectName() != QLatin1String("ParamFileSelectTip") || !widget->isVisible())
                    continue;
                texts << static_cast<ToastWidget*>(widget)->textLabel()->text();
                static_cast<QDialog*>(widget)->done(0);
                return;
            }
        });
        timer.start();
    }
};

} // namespace

class TestServoParameterCompareDialog : public QObject
{
    Q_OBJECT
private slots:
    void compareRows_data();
    void compareRows();
    void fileReadingAndChoice_data();
    void fileReadingAndChoice();
    void filterRegroupsRows();

private:
    QTemporaryDir m_dir;
    QString write(const QString& name, const QByteArray& content)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(content);
        return path;
    }
};

void TestServoParameterCompareDialog::compareRows_data()
{
    // left: baseline lines ("table" mode) or ssv text ("files" mode); right:
    // ssv text; stops: compares the upload handler stops before one goes on.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QByteArray>("right");
    QTest::addColumn<int>("stops");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("messages");
    const QStringList done{"Parameter compare completed"};
    QTest::newRow("hex and decimal") << "files" << QStringList{"A 0x1A"} << QByteArray("A 26") << 0 << "A=0x1A|26|1" << done;
    QTest::newRow("trailing zero") << "files" << QStringList{"A 10.50"} << QByteArray("A 10.5") << 0 << "A=10.50|10.5|1" << done;
    QTest::newRow("point zero") << "files" << QStringList{"A 10.0"} << QByteArray("A 10") << 0 << "A=10.0|10|1" << done;
    QTest::newRow("leading zeros") << "files" << QStringList{"A 007"} << QByteArray("A 7") << 0 << "A=007|7|1" << done;
    QTest::newRow("plus sign") << "files" << QStringList{"A +5"} << QByteArray("A 5") << 0 << "A=+5|5|1" << done;
    QTest::newRow("letter case") << "files" << QStringList{"A ON"} << QByteArray("a on") << 0 << "A=ON|on|1" << done;
    QTest::newRow("exponent kept") << "files" << QStringList{"A 1e3"} << QByteArray("A 1000.0") << 0 << "A=1e3|1000.0|0" << done;
    QTest::newRow("bad hex kept") << "files" << QStringList{"A 0x1G"} << QByteArray("A 27") << 0 << "A=0x1G|27|0" << done;
    QTest::newRow("missing on the left") << "files" << QStringList{"A 1"} << QByteArray("A 1\nB 2") << 0
                                         << "A=1|1|1;B=--|2|0" << done;
    QTest::newRow("address order") << "table" << QStringList{"P10 1 0x10", "P9 1 0x9", "X 1 zz"}
                                   << QByteArray("P10 1\nP9 1\nX 2") << 0 << "P9=1|1|1;P10=1|1|1;X=1|2|0" << done;
    QTest::newRow("nothing on either side") << "files" << QStringList{"; only a comment"} << QByteArray("; none") << 0
                                            << QString() << QStringList{"No parameters on either side，Nothing to compare"};
    QTest::newRow("a stopped upload ends one compare") << "table" << QStringList{"A 1 0x1"} << QByteArray("A 2") << 1
                                                       << "A=1|2|0" << done;
}

void TestServoParameterCompareDialog::compareRows()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, left);
    QFETCH(QByteArray, right);
    QFETCH(int, stops);
    QFETCH(QString, rows);
    QFETCH(QStringList, messages);
    MessageBoxCatcher boxes;
    ServoParameterCompareDialog dialog;
    const QString rightPath = write(QStringLiteral("right.ssv"), right);
    if (mode == QLatin1String("files")) {
        dialog.setModeCompareTwoXml({}, QStringLiteral("SSV (*.ssv)"));
        dialog.setLeftPath(write(QStringLiteral("left.ssv"), left.join(QLatin1Char('\n')).toUtf8()));
        dialog.setRightPath(rightPath);
    } else {
        dialog.setModeCurrentTableVersusXml(QStringLiteral("drive"), {}, QString());
        dialog.setImportPath(rightPath);
    }
    dialog.radioButtonShowAll->setChecked(true);
    int uploads = 0;
    connect(&dialog, &ServoParameterCompareDialog::uploadAllParametersSignal, &dialog, [&] {
        // Controls are off while the handler runs.
        QVERIFY(!dialog.btnStartCompare->isEnabled());
        if (uploads++ < stops)
            dialog.setBreakCompare(true);
        else
            dialog.setBaseline(baselineOf(left));
    });
    for (int i = 0; i <= stops; ++i) {
        QTest::mouseClick(dialog.btnStartCompare, Qt::LeftButton);
        if (i < stops)
            QCOMPARE(dialog.model()->rowCount(), 0);
    }
    QCOMPARE(uploads, mode == QLatin1String("table") ? stops + 1 : 0);
    QCOMPARE(shownRows(dialog), rows);
    QCOMPARE(boxes.texts, messages);
    QVERIFY(dialog.btnStartCompare->isEnabled());
}

void TestServoParameterCompareDialog::fileReadingAndChoice_data()
{
    // kind: "read" a file of that name and content into rows holding an
    // earlier file's parameter; "twofiles" compares a good left file with
    // it; "select"/"load" press OK in a file choice dialog whose fields hold
    // the content's lines. expected: a pattern of the outcome.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    QTest::newRow("name, number, value and note") << "read" << "a.ssv" << QByteArray("P01 5 100 [note]")
                                                  << "^ok P01 5=100\\|note$";
    QTest::newRow("name and two words") << "read" << "a.SSV" << QByteArray("P02  on   off") << "^ok P02=on off\\|$";
    QTest::newRow("signed number") << "read" << "a.ssv" << QByteArray("P03 -5 7\n; comment\n[only a note]")
                                   << "^ok P03 -5=7\\|$";
    QTest::newRow("last bracket pair") << "read" << "a.ssv" << QByteArray("P04 [x] 3 [y]") << "^ok P04=\\[x\\] 3\\|y$";
    QTest::newRow("nested collection") << "read" << "b.ssv.xml"
                                       << QByteArray("<Root><Parameter DisplayName='OUT' Value='9'/><ParameterCollection>"
                                                     "<Group><Parameter DisplayName=' P05 ' Value=' 1 ' Description='d'/>"
                                                     "</Group></ParameterCollection></Root>")
                                       << "^ok P05=1\\|d$";
    QTest::newRow("collection as root, later wins")
        << "read" << "c"
        << QByteArray("<ParameterCollection><Parameter DisplayName='P06' Value='1'/>"
                      "<Parameter DisplayName='P06' Value='2'/></ParameterCollection>")
        << "^ok P06=2\\|$";
    QTest::newRow("missing collection") << "read" << "d.xml" << QByteArray("<Root><Parameter DisplayName='A'/></Root>")
                                        << "^fail Missing ParameterCollection node$";
    QTest::newRow("invalid xml") << "read" << "e.xml" << QByteArray("<ParameterCollection>\n<Parameter")
                                 << "^fail Invalid XML \\(2:\\d+\\): .+$";
    QTest::newRow("missing file") << "read" << "" << QByteArray() << "^fail Cannot open file: .+$";
    QTest::newRow("failed read leaves the table empty")
        << "twofiles" << "f.xml" << QByteArray("<Root/>") << "^rows 0 Compare object2: Missing ParameterCollection node$";
    QTest::newRow("select with one field empty") << "select" << "" << QByteArray("left.xlsx\n") << "^File path can not be empty$";
    QTest::newRow("select the same file") << "select" << "" << QByteArray("a.xlsx\na.xlsx") << "^File path can not be same$";
    QTest::newRow("select typed paths") << "select" << "" << QByteArray("a.xlsx\nb.xlsx") << "^accepted a.xlsx b.xlsx$";
    QTest::newRow("load without file") << "load" << "" << QByteArray("typed.xlsx") << "^File is null$";
}

void TestServoParameterCompareDialog::fileReadingAndChoice()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    QString outcome;
    if (kind == QLatin1String("read")) {
        const QString path = name.isEmpty() ? m_dir.filePath(QStringLiteral("absent.xml")) : write(name, content);
        XmlParamRows rows{{QStringLiteral("EARLIER"), {QStringLiteral("1"), QString()}}};
        QString error;
        if (ZELStudio::loadServoParameterFromFile(path, rows, error)) {
            QStringList parts;
            for (auto it = rows.cbegin(); it != rows.cend(); ++it)
                parts << it.key() + QLatin1Char('=') + it.value().value + QLatin1Char('|') + it.value().description;
            outcome = QStringLiteral("ok ") + parts.join(QLatin1Char(';'));
        } else {
            outcome = QStringLiteral("fail ") + error;
            QVERIFY(rows.isEmpty());
        }
    } else if (kind == QLatin1String("twofiles")) {
        MessageBoxCatcher boxes;
        ServoParameterCompareDialog dialog;
        dialog.setModeCompareTwoXml({}, QString());
        dialog.setLeftPath(write(QStringLiteral("good.ssv"), "A 1"));
        dialog.setRightPath(write(QStringLiteral("good2.ssv"), "A 2"));
        QTest::mouseClick(dialog.btnStartCompare, Qt::LeftButton);
        QCOMPARE(dialog.model()->rowCount(), 1);
        dialog.setRightPath(write(name, content));
        QTest::mouseClick(dialog.btnStartCompare, Qt::LeftButton);
        outcome = QStringLiteral("rows %1 %2").arg(dialog.model()->rowCount()).arg(boxes.texts.value(1));
    } else if (kind == QLatin1String("select")) {
        ToastCatcher tips;
        ParamFileSelectDialog dialog;
        const QStringList fields = QString::fromUtf8(content).split(QLatin1Char('\n'));
        dialog.lineEditLeft->setText(fields.value(0));
        dialog.lineEditRight->setText(fields.value(1));
        QTimer::singleShot(0, dialog.btnOk, &QPushButton::click);
        // A tip leaves the dialog open: it is closed here then.
        QTimer::singleShot(2000, &dialog, &QDialog::reject);
        if (dialog.exec() == QDialog::Accepted)
            outcome = QStringLiteral("accepted %1 %2").arg(dialog.LeftFilePath(), dialog.RightFilePath());
        else
            outcome = tips.texts.join(QLatin1Char(','));
    } else {
        MessageBoxCatcher boxes;
        ParameterFileLoadDialog dialog;
        dialog.lineEditFile->setText(QString::fromUtf8(content));
        QTimer::singleShot(0, dialog.btnOk, &QPushButton::click);
        QTimer::singleShot(2000, &dialog, &QDialog::reject);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        outcome = boxes.texts.join(QLatin1Char(','));
    }
    QVERIFY2(QRegularExpression(expected).match(outcome).hasMatch(), qPrintable(outcome));
}

void TestServoParameterCompareDialog::filterRegroupsRows()
{
    MessageBoxCatcher boxes;
    ServoParameterCompareDialog dialog;
    dialog.setModeCompareTwoXml({}, QString());
    dialog.setLeftPath(write(QStringLiteral("l.ssv"), "A 1\nB 2\nC 3"));
    dialog.setRightPath(write(QStringLiteral("r.ssv"), "A 1\nB 5"));
    QTest::mouseClick(dialog.btnStartCompare, Qt::LeftButton);
    QCOMPARE(shownRows(dialog), QStringLiteral("B=2|5|0;C=3|--|0"));
    dialog.radioShowSame->setChecked(true);
    QCOMPARE(shownRows(dialog), QStringLiteral("A=1|1|1"));
    QVERIFY(dialog.model()->index(0, 3).data(Qt::BackgroundRole).isNull());
    dialog.radioShowDifferent->setChecked(true);
    QCOMPARE(dialog.model()->index(1, 5).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 255, 153));
}

QTEST_MAIN(TestServoParameterCompareDialog)
#include "tst_servoparametercomparedialog.moc"
