// The widget half of ZELConfig: the settings helpers stay in utils_base,
// which links no widget module, while applying a style sheet needs QWidget.

#include "base/haldenuimanager.h"
#include "base/zelconfig.h"

#include <QFile>
#include <QTextStream>
#include <QWidget>

void ZELConfig::applyStyleSheet(QWidget* widget, const QString& resourcePath)
{
    if (!widget)
        return;
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Style sheet %s is missing; the widget keeps its style",
                 qUtf8Printable(resourcePath));
        return;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    const QMap<QString, QString> colors = HaldenUIManager::instance()->getColorMap();
    widget->setStyleSheet(fillStyleSheet(stream.readAll(), colors));
}

void ZELConfig::setQSS(QWidget* widget)
{
    applyStyleSheet(widget, QStringLiteral(":/resource/skins/main.qss"));
}

void ZELConfig::setDockQSS(QWidget* widget)
{
    applyStyleSheet(widget, QStringLiteral(":/resource/skins/dock_main.qss"));
}
