#pragma once

// Where the library help pages are: loose HTML pages below the "html"
// folder (built-in and user entries) and below an installed library's
// folder under "lib". Each is looked up in the per-user data folder first,
// then beside the program. A page counts only when it is a file that,
// with every link and "../" resolved, still lies inside the folder it was
// looked up in: entry names come from installed files and must not lead
// anywhere else.

#include <QString>

namespace ZELLibManage {

class LibHelpPages
{
public:
    // The existing page `relative` below `folder` ("html" or "lib"), as a
    // canonical path; empty when there is none or it leaves the folder.
    static QString find(const QString& folder, const QString& relative);
    // <folder>/<name>/<name>.html below "html", "???" written as "ANY".
    static QString builtInPage(const QString& folder, const QString& name);
    // The page of an imported library's entry, below "lib".
    static QString importedPage(const QString& company, const QString& libName, const QString& version,
                                const QString& name);
    // Opens the page `relative` below "html" with the system's browser;
    // false (nothing opened) for an empty or missing page.
    static bool open(const QString& relative);
};

} // namespace ZELLibManage
