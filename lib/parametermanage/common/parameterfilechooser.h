#pragma once

// The open and save file dialogs of the parameter tables, in one place so
// that every caller offers the same filter and tests can answer them.

#include <QString>

#include <functional>

namespace ZELStudio {

class ParameterFileChooser
{
public:
    // Workbooks as the xlsx layer reads them: file names are case-sensitive
    // here, so both spellings of the suffix; old ".xls" files are not offered
    // because the layer cannot read them.
    static QString workbookFilter();

    // (caption, directory or default name, filter) → chosen path, empty when
    // cancelled.
    using Chooser = std::function<QString(const QString& caption, const QString& directory, const QString& filter)>;
    static QString openFile(const QString& caption, const QString& directory, const QString& filter);
    static QString saveFile(const QString& caption, const QString& directory, const QString& filter);
    // Empty choosers put the file dialogs back.
    static void setChoosers(Chooser open, Chooser save);
};

} // namespace ZELStudio
