#pragma once

// The records of the library catalogue: one function or function block
// with its pins. Only the records are here so far; the catalogue that
// loads and serves them belongs to the libraries area, which replaces this
// header with the whole class.

#include "builtinstructmanager.h"

#include <QList>
#include <QString>
#include <QVector>

class LibManager
{
public:
    // One pin of a function or function block.
    class LibFuncDetailsData
    {
    public:
        LibFuncDetailsData() = default;
        LibFuncDetailsData(const QString& declare, const QString& message, const QString& paragram,
                           const QString& type, const QString& pinAttribute)
            : declare(declare)
            , message(message)
            , paragram(paragram)
            , type(type)
            , pinAttribute(pinAttribute)
        {
        }

        QString declare; // "Input", "Output", "InOut"
        QString message;
        QString paragram; // the pin name
        QString type;
        QString pinAttribute;
    };

    // One function or function block. An empty record (empty texts, no
    // pins) means "not in the catalogue".
    class LibTypeData
    {
    public:
        QString funcType; // "function" or "functionblock"
        QString funcName;
        QString funcMessage;
        QString funcPos;
        QString funcOutputData;
        QString generationEnable;
        QString funcbody;
        QVector<LibFuncDetailsData> funcDetailsData;
    };

    // One entry of a type group: its name and its kind text ("Type",
    // "FUNCTION", "FUNCTION_BLOCK").
    class Attr
    {
    public:
        Attr() = default;
        Attr(const QString& name, const QString& type)
            : name(name)
            , type(type)
        {
        }
        QString name;
        QString type;
    };

    // One group of a type list.
    class TypeName
    {
    public:
        QString name;
        QList<Attr> attrs;
    };

    // The built-in structure types as the group "Application", one entry
    // (name, "Type") each, in the table's key order.
    static TypeName getInternalDutLibList()
    {
        TypeName group;
        group.name = QStringLiteral("Application");
        for (const auto& entry : ZELStudio::INTERNALSTRUCT)
            group.attrs.append(Attr(QString::fromStdString(entry.second.name), QStringLiteral("Type")));
        return group;
    }
};
