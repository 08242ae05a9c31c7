#pragma once

// The widget form of the exchange commands' questions: the standard file
// dialogs and the export selection dialog. The main window hands it to
// its project commands object.

#include "exchange/exchangedialogs.h"

namespace ZELStudio {

class WidgetExchangeDialogs : public ExchangeDialogs
{
public:
    QString askImportFile(const QString& startDirectory) override;
    QString askImportTarget(const QString& startDirectory) override;
    bool askExportSelection(std::shared_ptr<PLCOPENProject> project) override;
    QString askExportFile(const QString& proposedFile) override;
    QString askOpcUaFile(const QString& startDirectory) override;
};

} // namespace ZELStudio
