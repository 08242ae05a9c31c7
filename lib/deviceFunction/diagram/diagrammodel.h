#pragma once

// A limit diagram as read from its JSON file: parameter nodes and minimum
// bars arranged in layers and joined by edges. Plain values, copied freely;
// member names equal the file keys they come from.

#include <QList>
#include <QString>
#include <QStringList>

struct DiagramNodeDef {
    QString id;
    QString type;
    QString title;
    QString label;
    QString value;
    bool readOnly = false;
    QString valueBinding;
    QString editorType = QStringLiteral("lineedit");
    QString unit = QStringLiteral("A");
    bool showUnit = true;
    QString buttonText;
    QStringList options;
    double minimum = 0.0;
    double maximum = 100.0;
    double step = 0.001;
    int decimals = 3;
    bool showSpinButtons = true;
};

struct DiagramNodePlacement {
    QString node;
    QStringList between;
    QString align;
};

struct DiagramLayerDef {
    QStringList nodes;
    QString placement = QStringLiteral("spread");
    QList<DiagramNodePlacement> placements;
};

struct DiagramEdgeDef {
    QStringList from;
    QString to;
    QString type = QStringLiteral("vertical");
};

struct DiagramModel {
    QString templateName; // the file key "template" (a C++ keyword)
    double sceneWidth = 900;
    double topMargin = 20;
    double sideMargin = 20;
    double verticalLineLength = 18;
    double verticalStubLength = 12;
    double arrowSize = 8;
    double horizontalSpacing = 40;
    QString nodeBorderColor = QStringLiteral("#008080");
    int titleHeight = 25;
    int editHeight = 25;
    QString connectorColor = QStringLiteral("#8C8C8C");
    QList<DiagramNodeDef> nodes;
    QList<DiagramLayerDef> layers;
    QList<DiagramEdgeDef> edges;

    bool isValid() const { return !nodes.isEmpty() && !layers.isEmpty(); }
    // The first node with exactly this id, or null.
    const DiagramNodeDef* findNode(const QString& id) const;
};
