// Two timings of the parameter facade, each beside a reference in the
// same run:
//
//   1. every name of a generated description (parameters in the host set
//      and in sections three levels deep) looked up through
//      getParameterByName, beside a QHash index of the same names;
//   2. getEtherCATInfo on a generated ESI file of about 2.5 MB, beside
//      `xmllint --noout` on the same file.
//
//   deviceparse_bench [parameters]      (default 5000)

#include "deviceparsemanage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

using namespace ZELStudio;

namespace {

std::shared_ptr<Parameter> makeParameter(int id)
{
    auto parameter = std::make_shared<Parameter>();
    parameter->parameterId = QString::number(id);
    parameter->name = QStringLiteral("Parameter_%1").arg(id);
    parameter->type = QStringLiteral("std:INT");
    parameter->valueElements.push_back(ParameterValueElement(QStringLiteral("Value"), QStringLiteral("Value"), "0"));
    return parameter;
}

// A fifth of the parameters in the host set, the rest spread over
// sections of three levels.
std::shared_ptr<HardwareConfiguration> makeDescription(int count)
{
    auto description = std::make_shared<HardwareConfiguration>();
    description->device.identification.type = QStringLiteral("50701");
    auto connector = std::make_shared<Connector>();
    connector->moduleType = QStringLiteral("50701");
    int id = 1;
    for (; id <= count / 5; ++id)
        connector->hostParameterSet.addParameter(makeParameter(id));
    while (id <= count) {
        auto top = std::make_shared<ParameterSection>();
        top->name = QStringLiteral("Section_%1").arg(id);
        for (int middleCount = 0; middleCount < 4 && id <= count; ++middleCount) {
            auto middle = std::make_shared<ParameterSection>();
            middle->name = top->name + QStringLiteral("_%1").arg(middleCount);
            for (int leafCount = 0; leafCount < 4 && id <= count; ++leafCount) {
                auto leaf = std::make_shared<ParameterSection>();
                leaf->name = middle->name + QStringLiteral("_%1").arg(leafCount);
                for (int i = 0; i < 10 && id <= count; ++i)
                    leaf->addParameter(makeParameter(id++));
                middle->addParameterSection(leaf);
            }
            if (id <= count)
                middle->addParameter(makeParameter(id++));
            top->addParameterSection(middle);
        }
        connector->hostParameterSet.addParameterSection(top);
    }
    description->device.addConnector(connector);
    return description;
}

QByteArray makeEsi(int targetBytes)
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<EtherCATInfo><Vendor><Id>#x5A4C</Id><Name>Bench</Name></Vendor>"
                     "<Descriptions><Devices><Device><Type ProductCode=\"#x1\" RevisionNo=\"#x1\">B</Type>"
                     "<Profile><Dictionary><DataTypes><DataType><Name>UINT</Name><BitSize>16</BitSize></DataType>"
                     "</DataTypes><Objects>\n";
    for (int index = 0; xml.size() < targetBytes; ++index) {
        xml += "<Object><Index>#x" + QByteArray::number(0x2000 + index % 0xD000, 16) + "</Index><Name>Object "
            + QByteArray::number(index) + "</Name><Type>UINT</Type><BitSize>16</BitSize><Info><DefaultData>"
            + "0000</DefaultData></Info><Flags><Access>rw</Access><PdoMapping>R</PdoMapping></Flags></Object>\n";
    }
    return xml + "</Objects></Dictionary></Profile></Device></Devices></Descriptions></EtherCATInfo>\n";
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    QTextStream out(stdout);
    if (count <= 0)
        return 1;

    // 1. Names.
    const auto description = makeDescription(count);
    DeviceParseManage facade(description, QString());
    const auto parameters = facade.getParameters();
    QStringList names;
    for (const auto& parameter : parameters)
        names << parameter->name.toLower();

    QElapsedTimer timer;
    timer.start();
    int found = 0;
    for (const QString& name : names)
        found += facade.getParameterByName(name) ? 1 : 0;
    const qint64 facadeNs = timer.nsecsElapsed();

    timer.restart();
    QHash<QString, std::shared_ptr<Parameter>> index;
    for (const auto& parameter : parameters)
        index.insert(parameter->name.toLower(), parameter);
    int hashed = 0;
    for (const QString& name : names)
        hashed += index.value(name) ? 1 : 0;
    const qint64 hashNs = timer.nsecsElapsed();
    out << "names: " << parameters.size() << " parameters, found " << found << "/" << hashed << "\n"
        << "  facade " << facadeNs / 1000000.0 << " ms, hash " << hashNs / 1000000.0 << " ms, ratio "
        << double(facadeNs) / qMax<qint64>(1, hashNs) << " (goal <= 5)\n";

    // 2. ESI file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(makeEsi(2500 * 1024)) < 0)
        return 1;
    file.close();
    description->devicePath = dir.path();
    description->device.info.additionalFiles.addFile(QStringLiteral("bench.xml"));

    const int rounds = 5;
    timer.restart();
    int objects = 0;
    for (int i = 0; i < rounds; ++i) {
        const auto info = facade.getEtherCATInfo();
        objects = info ? info->descriptions.devices.value(0).profile.dictionary.objects.size() : -1;
    }
    const qint64 readerNs = timer.nsecsElapsed() / rounds;

    timer.restart();
    for (int i = 0; i < rounds; ++i)
        QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
    const qint64 xmllintNs = timer.nsecsElapsed() / rounds;
    out << "esi: " << QFileInfo(path).size() / 1024 << " KiB, " << objects << " objects\n"
        << "  getEtherCATInfo " << readerNs / 1000000.0 << " ms, xmllint --noout " << xmllintNs / 1000000.0
        << " ms, ratio " << double(readerNs) / qMax<qint64>(1, xmllintNs) << " (goal <= 2)\n";
    return 0;
}
