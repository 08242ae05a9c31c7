#pragma once

// The table form of a declaration list. So far only the test, shared with
// the declaration text, of whether a type is or holds a function block (an
// address may not be given to a function block instance).

#include "libmanager.h"

#include <QList>
#include <QString>

#include <functional>

namespace ZELEditor {

class VariableTableViewer
{
public:
    // Whether `type` is a function block of `functionBlocks` (names compared
    // in upper case) or a structure of the device holding one, directly or
    // in a member, an array member's element type included. Elementary
    // types are none. A structure met again on the path from the type (one
    // that holds itself, directly or through another) adds nothing.
    static bool hasFunctionBlock(const QString& type, const QList<LibManager::Attr>& functionBlocks,
                                 const QString& device);
    // The same with the function block look-up given as a test of a name.
    static bool hasFunctionBlock(const QString& type, const std::function<bool(const QString&)>& isFunctionBlock,
                                 const QString& device);
};

} // namespace ZELEditor
