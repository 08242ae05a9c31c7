#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The process-wide source of theme colours. Code asks for a colour by its
// key (for example "MAIN_FRAME_COLOR"), never writes a colour itself, so one
// setting ("UIStyle/TypeId": 0 green, 1 blue, 2 black) restyles the whole
// program. The style is read once, when the instance is first used; a new
// style takes effect at the next start.
class HaldenUIManager
{
public:
    static HaldenUIManager* instance();

    // All colours of the current style, key to colour text.
    QMap<QString, QString>& getColorMap();
    // The colour of key; an empty text for a key that is not in the tables
    // (logged once; the map is left as it is). GUI thread only.
    QString getColorValue(const QString& key);

    // Ready-made style sheets for tree and table views in the program's
    // common look, built once from the current colours.
    static QString getCommonTreeViewQss();
    static QString getCommonTableViewQss();

    // The constant colour table of a style (0, 1 or 2); empty for any other
    // id. Every style holds the same keys.
    static QMap<QString, QString> colorsForStyle(int styleId);
    // Every colour key, in table order.
    static QStringList colorKeys();

    // Builders of the two common sheets from a given colour map.
    static QString buildTreeViewQss(const QMap<QString, QString>& colors);
    static QString buildTableViewQss(const QMap<QString, QString>& colors);

    ~HaldenUIManager();

    HaldenUIManager(const HaldenUIManager&) = delete;
    HaldenUIManager& operator=(const HaldenUIManager&) = delete;

private:
    HaldenUIManager();

    QMap<QString, QString> colorMap;
};
