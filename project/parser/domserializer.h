#pragma once

// Writes a DOM document as text in the layout QDomDocument::save uses
// (4-space indentation, text children kept on the line of their element),
// but with every element's attributes in name order. QDom keeps attributes
// in a hash whose order changes from run to run, so its own output differs
// between two saves of one document; files under version control and the
// repeatability of an export need the same bytes every time.

#include <QDomDocument>
#include <QString>

namespace ZELStudio {

class DomSerializer
{
public:
    static QString toText(const QDomDocument& doc, int indent = 4);
};

} // namespace ZELStudio
