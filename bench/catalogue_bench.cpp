// Catalogue load time for a generated library of descriptions, beside
// `xmllint --noout` over the same files in the same run.
//
//   catalogue_bench [count]      (default 2000)
//
// The descriptions are copies of the shipped library's files with their
// model names and versions changed, so they are as large and as varied as
// real ones.

#include "devicelibraryroots.h"
#include "devicelistmanager.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

using namespace ZELStudio;

namespace {

QStringList shippedDescriptions()
{
    QStringList files;
    QDirIterator it(QCoreApplication::applicationDirPath() + QStringLiteral("/devices"),
                    QStringList{QStringLiteral("device.xml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
    QTextStream out(stdout);

    const QStringList templates = shippedDescriptions();
    if (templates.isEmpty() || count <= 0) {
        out << "no shipped descriptions beside the program (build the catalogue_devices target)\n";
        return 1;
    }
    QList<QByteArray> contents;
    for (const QString& path : templates) {
        QFile file(path);
        // Only descriptions whose model name can be varied serve as
        // templates; the others would become damaged copies.
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray xml = file.readAll();
            if (xml.contains("<Name name=\"local:ModelName\">"))
                contents << xml;
        }
    }
    if (contents.isEmpty()) {
        out << "no shipped description names its model\n";
        return 1;
    }

    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("devices"));
    QStringList generated;
    for (int i = 0; i < count; ++i) {
        QByteArray xml = contents.at(i % contents.size());
        const int start = xml.indexOf("<Name name=\"local:ModelName\">") + 29;
        const int end = xml.indexOf("</Name>", start);
        xml.replace(start, end - start, "Model" + QByteArray::number(i / 3));
        xml.replace("<Version>1.0</Version>", "<Version>1." + QByteArray::number(i % 3) + "</Version>");
        const QString folder = QStringLiteral("%1/g%2/m%3").arg(root).arg(i / 100).arg(i);
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/device.xml"));
        if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size()) {
            out << "cannot write " << file.fileName() << "\n";
            return 1;
        }
        generated << file.fileName();
    }

    DeviceLibraryRoots::setRoots({root});
    QElapsedTimer timer;
    timer.start();
    int filed = 0;
    {
        DeviceListManager catalogue;
        for (const auto& models : catalogue.deviceDescriptions())
            for (const auto& versions : models)
                filed += versions.size();
    }
    const qint64 catalogueMs = timer.elapsed();

    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    qint64 xmllintMs = -1;
    if (!xmllint.isEmpty()) {
        timer.restart();
        QProcess process;
        process.start(xmllint, QStringList{QStringLiteral("--noout")} + generated);
        process.waitForFinished(-1);
        xmllintMs = timer.elapsed();
        if (process.exitCode() != 0)
            out << "xmllint reported problems: " << process.readAllStandardError().left(400) << "\n";
    }

    out << "descriptions:          " << count << " (" << filed << " filed)\n";
    out << "catalogue load:        " << catalogueMs << " ms\n";
    if (xmllintMs >= 0) {
        out << "xmllint --noout:       " << xmllintMs << " ms\n";
        out << "ratio catalogue/xmllint: "
            << QString::number(double(catalogueMs) / double(qMax<qint64>(1, xmllintMs)), 'f', 2) << " (goal <= 2.00)\n";
    } else {
        out << "xmllint not found (Debian package libxml2-utils)\n";
    }
    return 0;
}
