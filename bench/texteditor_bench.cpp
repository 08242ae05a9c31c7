// Code editor costs beside a plain identifier-tokenising pass over the same
// text, measured in one run so that the ratios hold on any machine:
//  - rehighlight() of a generated 5,000-line ST text with 600, 3,000 and
//    10,000 word rules,
//  - one keystroke on a 200-character line (the re-highlighting of that
//    line), also as a share of a 16 ms frame,
//  - the fold computation over 10,000 lines.
// Run: build-*/bin/texteditor_bench
#include "basehighlighter.h"
#include "basestyle.h"
#include "editorfold.h"
#include "languageparser.h"
#include "texteditorviewer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdio>

using namespace ZELEditor;

namespace {

QStringList generatedProgram(int lines)
{
    QStringList out;
    for (int i = 0; out.size() < lines; ++i) {
        out << QString("IF counter_%1 > 10 THEN").arg(i)
            << QString("    motor_%1.speed := INT_TO_REAL(value_%1) * 1.5e3; (* scale %1 *)").arg(i)
            << QString("    TON_%1(IN := start_%1, PT := T#1S);").arg(i)
            << QString("    out_%1 := %IX0.1 AND flag_%1;").arg(i)
            << "ELSE"
            << QString("    FOR i := 1 TO 10 DO arr[i] := LIMIT(IN := x_%1, MN := 0, MX := 100); END_FOR;").arg(i)
            << "END_IF;";
    }
    return out.mid(0, lines);
}

// The baseline: find every identifier of every line once.
double tokenisingPass(const QStringList& lines, int* count = nullptr)
{
    static const QRegularExpression identifier(QStringLiteral("\\b[A-Za-z_]\\w*\\b"));
    QElapsedTimer timer;
    timer.start();
    int found = 0;
    for (const QString& line : lines) {
        QRegularExpressionMatchIterator it = identifier.globalMatch(line.toUpper());
        while (it.hasNext()) {
            it.next();
            ++found;
        }
    }
    if (count)
        *count = found;
    return timer.nsecsElapsed() / 1e6;
}

LanguageParser* parserWithWords(int words)
{
    auto* parser = new LanguageParser;
    QHash<QString, QStringList> sections = LanguageParser::getDefaultParserSTEditor()->getHashBaseList();
    QStringList extra;
    for (int i = 0; extra.size() + 531 < words; ++i)
        extra << QString("USER_WORD_%1").arg(i);
    sections.insert("GlobalVariable", extra);
    parser->setHashBaseList(sections);
    return parser;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const QStringList lines = generatedProgram(5000);
    const QString text = lines.join('\n');
    const double baseline = tokenisingPass(lines);
    std::printf("tokenising pass over 5000 lines: %.2f ms\n", baseline);

    const QString longLine = QString("    value := a_1 + b_2 * c_3 - d_4 / e_5 + f_6 * g_7 - h_8 / i_9 + j_10; (* note *)")
                                 .leftJustified(200, ' ');
    for (int words : {600, 3000, 10000}) {
        LanguageParser* parser = parserWithWords(words);
        BaseHighlighter highlighter(parser);
        highlighter.setBaseStyle(BaseStyle::defaultStyle());
        const int rules = highlighter.allKeywords().size();
        QTextDocument doc;
        doc.setPlainText(text);
        highlighter.setDocument(&doc);
        QElapsedTimer timer;
        timer.start();
        highlighter.rehighlight();
        const double whole = timer.nsecsElapsed() / 1e6;

        // One keystroke re-highlights the edited line.
        QTextCursor cursor(doc.findBlockByNumber(2500));
        cursor.insertText(longLine + "\n");
        const QTextBlock edited = doc.findBlockByNumber(2500);
        timer.restart();
        highlighter.rehighlightBlock(edited);
        const double key = timer.nsecsElapsed() / 1e6;
        const double keyBaseline = tokenisingPass({longLine});
        std::printf("%5d word rules (%d): rehighlight %.1f ms (%.0fx tokenising); keystroke on a 200-char line "
                    "%.3f ms (%.0fx tokenising that line, %.1f%% of a 16 ms frame)\n",
                    words, rules, whole, whole / baseline, key, key / qMax(keyBaseline, 1e-6), key / 16.0 * 100.0);
        highlighter.setDocument(nullptr);
        delete parser;
    }

    TextEditorViewer::loadFoldKeyWord();
    const QStringList foldLines = generatedProgram(10000);
    FoldInput input;
    input.lines = foldLines;
    input.hidden = QVector<bool>(foldLines.size(), false);
    input.startKeys = QStringList{"IF", "ELSIF", "ELSE", "CASE", "WHILE", "FOR", "REPEAT"};
    input.stopKeys = TextEditorViewer::foldKeyWordTable();
    QElapsedTimer timer;
    timer.start();
    const FoldResult result = computeFoldRegions(input);
    const double fold = timer.nsecsElapsed() / 1e6;
    const double foldBaseline = tokenisingPass(foldLines);
    std::printf("folding 10000 lines: %.2f ms, %d regions (%.1fx tokenising the same lines, %.1f ms)\n", fold,
                int(result.regions.size()), fold / foldBaseline, foldBaseline);
    return 0;
}
