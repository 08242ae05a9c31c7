#pragma once

// Writes a small device library for catalogue tests: one description file
// per device (<root>/<name>/1.0/device.xml) with one connector of the given
// interface and role and one parameter per "input"/"output" channel; and
// reads a tree widget back as indented lines.

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTreeWidget>
#include <QtTest>

namespace DeviceLibraryWriter {

// `modelName` non-empty adds it as the "ModelName" text of both languages.
inline void writeDevice(const QString& root, const QString& name, int type, const QString& interface,
                        const QString& role, const QStringList& channels, const QString& modelName = QString())
{
    const QString folder = root + QLatin1Char('/') + name + QStringLiteral("/1.0");
    QVERIFY(QDir().mkpath(folder));
    QString parameters;
    int id = 1;
    for (const QString& channel : channels)
        parameters += QStringLiteral("<Parameter ParameterId=\"%1\" type=\"std:BYTE\"><Attributes channel=\"%2\"/>"
                                     "<Name>P%1</Name></Parameter>")
                          .arg(id++)
                          .arg(channel);
    QString strings;
    if (!modelName.isEmpty())
        strings = QStringLiteral("<Strings namespace=\"local\">"
                                 "<Language lang=\"en\"><String identifier=\"ModelName\">%1</String></Language>"
                                 "<Language lang=\"zh-chs\"><String identifier=\"ModelName\">%1</String></Language>"
                                 "</Strings>")
                      .arg(modelName);
    const QString xml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><DeviceDescription>%6<Types namespace=\"local\"/>"
                       "<Device><DeviceIdentification><Type>%1</Type><Id>1</Id><Version>1.0</Version>"
                       "</DeviceIdentification><DeviceInfo><Name>%2</Name><Vendor>V</Vendor></DeviceInfo>"
                       "<Connector moduleType=\"%1\" interface=\"%3\" role=\"%4\"><HostParameterSet>%5"
                       "</HostParameterSet></Connector></Device></DeviceDescription>")
            .arg(type)
            .arg(name, interface, role, parameters, strings);
    QFile file(folder + QStringLiteral("/device.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(xml.toUtf8());
}

inline QStringList tree(QTreeWidgetItem* item, int depth = 0)
{
    QStringList lines{QString(depth * 2, QLatin1Char(' ')) + item->text(0)};
    for (int i = 0; i < item->childCount(); ++i)
        lines += tree(item->child(i), depth + 1);
    return lines;
}

inline QTreeWidgetItem* find(QTreeWidget* widget, const QString& text)
{
    const auto found = widget->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace DeviceLibraryWriter
