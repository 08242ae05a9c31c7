#pragma once

// Picks the mechanical analysis page of a function version: 0 is the page
// that computes the response from a recorded file; other versions have no
// page yet and give null (no tree node).

#include <QString>

class QWidget;

namespace ZELStudio {

class BaseMechanicalCharacteristicsAnalysisView;

class MechanicalCharacteristicsAnalysisFactory
{
public:
    static BaseMechanicalCharacteristicsAnalysisView* createMechanicalCharacteristicsAnalysisFunctionView(
        const QString& deviceName, const QString& type, const QString& id, const QString& version,
        QWidget* parent);
};

} // namespace ZELStudio
