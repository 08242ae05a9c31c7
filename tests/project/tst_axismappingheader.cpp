// The axis mapping header written for a motion controller's build.

#include "motionstorefixture.h"

#include <QTemporaryDir>

using namespace ZELStudio;
using namespace MotionStoreFixture;

namespace {

std::shared_ptr<Parameter> mapping(const QString& objIndex, const QString& address, const QString& dataType)
{
    return parameter("Map" + objIndex + address, "PROCESSDATAMAPPINGSET",
                     {{"ObjIndex", objIndex}, {"Address", address}, {"DataType", dataType}});
}

// An axis whose types declare the output and input options with English
// (table 1) and Chinese (table 0) labels.
std::shared_ptr<HardwareConfiguration> mappedAxis(const QString& name, const Values& outputs, const Values& inputs,
                                                  const std::vector<std::shared_ptr<Parameter>>& mappings)
{
    auto axis = description(name, "51401", mappings);
    std::map<QString, QString> english;
    std::map<QString, QString> chinese;
    const auto addType = [&](const QString& typeName, const Values& options) {
        Values ids;
        for (int i = 0; i < options.size(); ++i) {
            const QString id = typeName + QString::number(i);
            ids.append({id, options[i].first});
            english[id] = options[i].second;
            chinese[id] = QStringLiteral("控制字") + QString::number(i);
        }
        auto type = enumType(typeName, ids);
        axis->typeNode.extendTypes.insert(typeName, type);
    };
    addType("OutputMappingOption", outputs);
    addType("InputMappingOption", inputs);
    axis->languageStrings.insertLanguageType(1, english);
    axis->languageStrings.insertLanguageType(0, chinese);
    return axis;
}

QString readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    return QString::fromLocal8Bit(file.readAll());
}

} // namespace

class TestAxisMappingHeader : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString headerPath() const { return m_dir.filePath("AxisMappingDefine.h"); }

private slots:
    void initTestCase()
    {
        initStoreTests();
        QVERIFY(m_dir.isValid());
    }
    void cleanup()
    {
        store()->clearProject();
        QFile::remove(headerPath());
    }

    void writesOneLinePerAxisAndOption()
    {
        auto plc = device(description("MC1", "51201"));
        plc->axes.push_back(mappedAxis("Axis_1", {{"1", "Control word"}, {"2", "Set position"}},
                                       {{"0x3", "Status word"}},
                                       {mapping("1", "%QW0", "UINT"), mapping("3", "%ID3", "DINT")}));
        // The second axis declares other options: the first axis's are used.
        plc->axes.push_back(mappedAxis("Axis 2", {{"9", "Other"}}, {}, {mapping("2", "%QW10", "UDINT")}));

        QStringList clashes;
        QVERIFY(store()->generateAxisMappingFileByMC(m_dir.path(), "mc1", &clashes));
        QVERIFY(clashes.isEmpty());
        QCOMPARE(readAll(headerPath()),
                 QStringLiteral(
                     "#define _AXISOBJECT__AXIS_1_OUT_TO_DRIVE_CONTROL_WORD "
                     "SYS_MEM_GET_BY_ID(IEC_OUTPUT_PARAMETER_ID,0,2,&result)\n"
                     "#define _AXISOBJECT__AXIS_1_OUT_TO_DRIVE_SET_POSITION 0\n"
                     "#define _AXISOBJECT__AXIS_1_IN_FROM_DRIVE_STATUS_WORD "
                     "SYS_MEM_GET_BY_ID(IEC_INPUT_PARAMETER_ID,12,4,&result)\n"
                     "#define _AXISOBJECT__AXIS_2_OUT_TO_DRIVE_CONTROL_WORD 0\n"
                     "#define _AXISOBJECT__AXIS_2_OUT_TO_DRIVE_SET_POSITION "
                     "SYS_MEM_GET_BY_ID(IEC_OUTPUT_PARAMETER_ID,20,4,&result)\n"
                     "#define _AXISOBJECT__AXIS_2_IN_FROM_DRIVE_STATUS_WORD 0\n"));
    }

    // Labels that differ only in characters a C name cannot hold make one
    // name: it is written once and the clash is reported.
    void clashingNamesAreReported()
    {
        auto plc = device(description("MC1", "51201"));
        plc->axes.push_back(mappedAxis("A", {{"1", "Torque-limit"}, {"2", "Torque limit"}}, {}, {}));
        QStringList clashes;
        QVERIFY(store()->generateAxisMappingFileByMC(m_dir.path(), "MC1", &clashes));
        QCOMPARE(clashes.size(), 1);
        QVERIFY(clashes.front().contains("_AXISOBJECT__A_OUT_TO_DRIVE_TORQUE_LIMIT"));
        QCOMPARE(readAll(headerPath()), QStringLiteral("#define _AXISOBJECT__A_OUT_TO_DRIVE_TORQUE_LIMIT 0\n"));
    }

    void otherDevicesAndFailures()
    {
        {
            QFile existing(headerPath());
            QVERIFY(existing.open(QIODevice::WriteOnly));
            existing.write("keep");
        }
        auto plc = device(description("PLC", "50001"));
        plc->axes.push_back(mappedAxis("A", {{"1", "Control word"}}, {}, {}));
        QVERIFY(store()->generateAxisMappingFileByMC(m_dir.path(), "PLC"));
        QCOMPARE(readAll(headerPath()), QStringLiteral("keep"));
        QVERIFY(!store()->generateAxisMappingFileByMC(m_dir.path(), "Nobody"));

        device(description("MC1", "51202"));
        QVERIFY(store()->generateAxisMappingFileByMC(m_dir.path(), "MC1"));
        QCOMPARE(readAll(headerPath()), QString()); // no axes: an empty file
        QVERIFY(!store()->generateAxisMappingFileByMC(m_dir.filePath("missing/dir"), "MC1"));
    }
};

QTEST_GUILESS_MAIN(TestAxisMappingHeader)
#include "tst_axismappingheader.moc"
