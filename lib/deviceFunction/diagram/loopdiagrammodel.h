#pragma once

// A control loop block diagram as read from its JSON file: blocks in
// columns, wires, parameter-dependent visibility, compact stacks and layout
// hints. Plain values, copied freely; the queries never change the model.

#include "diagrammodel.h"

#include <QList>
#include <QString>
#include <QStringList>

struct LoopLayoutRule {
    double sceneWidth = 780;
    double sceneHeight = 300;
    double columnSpacing = 70;
    double rowSpacing = 72;
    double leftMargin = 30;
    double topMargin = 40;
    double lineStubLength = 18;
    double arrowSize = 8;
    double compactStackLineGap = 2;
};

struct LoopStyleRule {
    QString nodeBorderColor = QStringLiteral("#008080");
    QString connectorColor = QStringLiteral("#8C8C8C");
    int titleHeight = 25;
    int editHeight = 25;
    int nodeMinWidth = 200;
};

struct LoopAlignedHiddenOutputDef {
    QString from;
    QString to;
};

struct LoopLayoutHints {
    QString feedbackOutputNode;
    bool placeFeedbackLabel = true;
    double feedbackBusGap = 36;
    QList<LoopAlignedHiddenOutputDef> alignedHiddenOutputs;
};

struct LoopNodeDef {
    QString id;
    QString type;
    QString title;
    QString label; // the parser fills in the title when the file has none
    QString value;
    bool readOnly = false;
    QString valueBinding;
    QString unit;
    bool showUnit = false;
    bool hidden = false;
    QString editorType = QStringLiteral("lineedit");
    QString buttonText;
    QStringList options;
    double minimum = 0.0;
    double maximum = 100.0;
    double step = 0.001;
    int decimals = 3;
    bool showSpinButtons = true;
    QStringList inputs;
    QStringList inputSides;
    QString layoutRole;
};

struct LoopColumnDef {
    QStringList nodes;
};

struct LoopConnectionDef {
    QString from;
    QString to;
    QString type; // the parser fills in "forward" when the file has none
    int toPort = -1;
    QString entrySide;
    QString wireLabel;
    QString route;
    QString viaNode;
    QString altFromIfHidden;
    QStringList spurSumIds;
    QString branchRefId;
    QString implicitToId;
};

struct LoopVisibilityRule {
    QString nodeId;
    QString watchBinding;
    QStringList showWhen; // empty: always shown
};

struct LoopCompactStack {
    QStringList nodes;
};

struct LoopAlignmentDef {
    QString op;
    QString target;
    QStringList refs;
    QString ref;
    double gap = 16;
};

struct LoopFeedbackBusStackDef {
    QString anchor;
    QStringList nodes;
};

struct LoopDiagramModel {
    QString loopKind;
    LoopLayoutRule layout;
    LoopStyleRule style;
    LoopLayoutHints layoutHints;
    QList<LoopNodeDef> nodes;
    QList<LoopColumnDef> columns;
    QList<LoopConnectionDef> connections;
    QList<LoopVisibilityRule> visibilityRules;
    QList<LoopCompactStack> compactStacks;
    QList<LoopAlignmentDef> alignments;
    QList<LoopFeedbackBusStackDef> feedbackBusStacks;

    bool isValid() const { return !nodes.isEmpty() && !columns.isEmpty(); }
    // The first block / rule with exactly this id, or null. The pointers
    // live as long as the model is neither changed nor destroyed.
    const LoopNodeDef* findNode(const QString& id) const;
    const LoopVisibilityRule* findVisibilityRule(const QString& nodeId) const;
    // Slots the compact stack with these members needs: one per always
    // visible member, plus for each watched parameter the most members any
    // one of its values shows.
    int maxConcurrentVisibleCount(const QStringList& stackNodeIds) const;
    // The slot of nodeId within that stack; 0 for ids it does not place.
    int layoutSlotIndex(const QString& nodeId, const QStringList& stackNodeIds) const;
};

// A loop parameter block as the parameter-block item of the diagrams
// wants it: always of type "param", the unit exactly as the file gave it.
DiagramNodeDef toDiagramNodeDef(const LoopNodeDef& node);
