#pragma once

// The chart of a POU written in Sequential Function Chart: every element
// under its 64-bit local id. The graph is kept the PLCopen way: each
// element lists the local ids of the elements connected above it.
//
// Elements are held as std::shared_ptr<SFCElement> (a polymorphic base).
// `kind` is the streamed tag; sfcElementCast<T>() reaches a derived class
// only when the object is one.

#include "localidelementmap.h"
#include "localidset.h"

#include <QDataStream>
#include <QPoint>
#include <QString>

#include <list>
#include <map>
#include <memory>

namespace ZELStudio {

enum SFCElementKind : qint32 {
    StepKind = 0,
    TransitionKind = 1,
    InVariableKind = 2,
    ActionBlockKind = 3,
    ActionKind = 4,
    SelectionDivergenceKind = 5,
    SelectionConvergenceKind = 6,
    SimultaneousDivergenceKind = 7,
    SimultaneousConvergenceKind = 8,
    JumpStepKind = 9,
};

// Whether an element of this tag is held in a chart and streamed with its
// form (every tag but 4 from 0 to 9).
bool isChartElementKind(qint32 kind);

class SFCElement
{
public:
    virtual ~SFCElement() = default;

    qint32 kind = 0;
    unsigned long long localId = 0;
    QPoint position;

protected:
    SFCElement() = default;
    SFCElement(const SFCElement&) = default;
    SFCElement& operator=(const SFCElement&) = default;
};

class StepElement : public SFCElement
{
public:
    bool addRefLocalId(unsigned long long id) { return LocalIds::add(refLocalIds, id); }
    bool deleteRefLocalId(unsigned long long id) { return LocalIds::remove(refLocalIds, id); }

    QString initialStep; // "true" for the initial step
    QString name;
    LocalIdSet refLocalIds;
};

class TransitionElement : public SFCElement
{
public:
    bool addRefLocalId(unsigned long long id) { return LocalIds::add(refLocalIds, id); }
    bool deleteRefLocalId(unsigned long long id) { return LocalIds::remove(refLocalIds, id); }
    bool addInVariable(unsigned long long id) { return LocalIds::add(inVariables, id); }
    bool deleteInVariable(unsigned long long id) { return LocalIds::remove(inVariables, id); }

    LocalIdSet refLocalIds;
    LocalIdSet inVariables;
};

class InVariableElement : public SFCElement
{
public:
    QString expression;
};

class ActionElement : public SFCElement
{
public:
    QString qualifier;
    QString duration;
    QString indicator;
    QString reference;
};

class ActionBlockElement : public SFCElement
{
public:
    ActionBlockElement() = default;
    // Deep: new actions.
    ActionBlockElement(const ActionBlockElement& other);
    ActionBlockElement& operator=(const ActionBlockElement& other) = default;

    bool addRefLocalId(unsigned long long id) { return LocalIds::add(refLocalIds, id); }
    bool deleteRefLocalId(unsigned long long id) { return LocalIds::remove(refLocalIds, id); }

    void addAction(std::shared_ptr<ActionElement> action);
    void insertAction(int index, std::shared_ptr<ActionElement> action);
    bool deleteAction(int index);
    void removeLast();
    std::shared_ptr<ActionElement> getAction(int index) const;

    LocalIdSet refLocalIds;
    std::list<std::shared_ptr<ActionElement>> actions;
};

// Divergences and convergences; the tag (5 to 8) tells them apart.
class BranchElement : public SFCElement
{
public:
    bool addRefLocalId(unsigned long long id) { return LocalIds::add(refLocalIds, id); }
    bool deleteRefLocalId(unsigned long long id) { return LocalIds::remove(refLocalIds, id); }

    QString name;
    LocalIdSet refLocalIds;
};

class JumpStepElement : public SFCElement
{
public:
    bool addRefLocalId(unsigned long long id) { return LocalIds::add(refLocalIds, id); }
    bool deleteRefLocalId(unsigned long long id) { return LocalIds::remove(refLocalIds, id); }

    QString targetName;
    LocalIdSet refLocalIds;
};

template <class T>
std::shared_ptr<T> sfcElementCast(const std::shared_ptr<SFCElement>& element)
{
    return std::dynamic_pointer_cast<T>(element);
}

// A new element of the same class with the same fields; null for an
// element that a chart does not hold (an action, an unknown tag).
std::shared_ptr<SFCElement> copySFCElement(const std::shared_ptr<SFCElement>& element);

class SFCElementMap : public LocalIdElementMap<SFCElement>
{
public:
    SFCElementMap() = default;
    // Deep: every chart element is copied under its own local id.
    SFCElementMap(const SFCElementMap& other);
    SFCElementMap& operator=(const SFCElementMap& other) = default;
};

// Each element reader keeps a kind that suits its class: the tag read when
// it does, the class's own tag otherwise.
QDataStream& operator<<(QDataStream& stream, const StepElement& element);
QDataStream& operator>>(QDataStream& stream, StepElement& element);
QDataStream& operator<<(QDataStream& stream, const TransitionElement& element);
QDataStream& operator>>(QDataStream& stream, TransitionElement& element);
QDataStream& operator<<(QDataStream& stream, const InVariableElement& element);
QDataStream& operator>>(QDataStream& stream, InVariableElement& element);
QDataStream& operator<<(QDataStream& stream, const ActionElement& element);
QDataStream& operator>>(QDataStream& stream, ActionElement& element);
QDataStream& operator<<(QDataStream& stream, const ActionBlockElement& element);
QDataStream& operator>>(QDataStream& stream, ActionBlockElement& element);
QDataStream& operator<<(QDataStream& stream, const BranchElement& element);
QDataStream& operator>>(QDataStream& stream, BranchElement& element);
QDataStream& operator<<(QDataStream& stream, const JumpStepElement& element);
QDataStream& operator>>(QDataStream& stream, JumpStepElement& element);
QDataStream& operator<<(QDataStream& stream, const SFCElementMap& chart);
QDataStream& operator>>(QDataStream& stream, SFCElementMap& chart);

} // namespace ZELStudio
