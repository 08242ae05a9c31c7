#pragma once

// Translation of the texts of diagram files in the "DiagramText" context.
// Views localise a fresh copy of their model each time they show it, so a
// language change translates again from the file's own texts.

#include <QString>

struct DiagramModel;
struct LoopDiagramModel;

class DiagramText
{
public:
    DiagramText() = delete;

    static QString translate(const QString& text);
    // Titles, minimum bar labels and button captions of every node.
    static void localizeModel(DiagramModel* model);
    // The same for loop blocks, plus the label drawn below each wire.
    static void localizeModel(LoopDiagramModel* model);
};
