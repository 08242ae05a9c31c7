#include "parameterfilechooser.h"

#include <QFileDialog>

namespace ZELStudio {

namespace {

ParameterFileChooser::Chooser& openChooser()
{
    static ParameterFileChooser::Chooser chooser;
    return chooser;
}

ParameterFileChooser::Chooser& saveChooser()
{
    static ParameterFileChooser::Chooser chooser;
    return chooser;
}

} // namespace

QString ParameterFileChooser::workbookFilter()
{
    return QStringLiteral("*.xlsx *.XLSX");
}

QString ParameterFileChooser::openFile(const QString& caption, const QString& directory, const QString& filter)
{
    if (openChooser())
        return openChooser()(caption, directory, filter);
    return QFileDialog::getOpenFileName(nullptr, caption, directory, filter);
}

QString ParameterFileChooser::saveFile(const QString& caption, const QString& directory, const QString& filter)
{
    if (saveChooser())
        return saveChooser()(caption, directory, filter);
    return QFileDialog::getSaveFileName(nullptr, caption, directory, filter);
}

void ParameterFileChooser::setChoosers(Chooser open, Chooser save)
{
    openChooser() = std::move(open);
    saveChooser() = std::move(save);
}

} // namespace ZELStudio
