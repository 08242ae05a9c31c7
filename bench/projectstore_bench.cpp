// Open and save times of the project store for a generated project of
// 1,000 POUs and 10,000 variables, beside reading and writing the same
// number of bytes with a plain QFile, and reading the same fields with a
// plain QDataStream, in the same run.
//
//   projectstore_bench [pous] [variables per POU] [runs]   (1000 10 5)
//
// Saving writes a complete new file and renames it over the old one
// (checked writes, fsync by the save file); opening checks the whole
// stream. The ratios show what those guarantees and the model's stream
// form cost over raw file I/O.

#include "configuration.h"
#include "passwordverifier.h"
#include "plcopenproject.h"
#include "qsingleton.h"
#include "store/messagesink.h"
#include "store/zelparsermanager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace ZELStudio;

namespace {

std::shared_ptr<PLCOPENProject> generatedProject(int pouCount, int variablesPerPou)
{
    auto project = std::make_shared<PLCOPENProject>();
    project->contentHeader.name = QStringLiteral("Bench");
    auto device = std::make_shared<Configuration>();
    device->name = QStringLiteral("PLC1");
    for (int p = 0; p < pouCount; ++p) {
        auto pou = std::make_shared<Pou>();
        pou->name = QStringLiteral("Pou%1").arg(p);
        pou->stBody = QStringLiteral("(* step %1 *)\nIF start THEN\n    counter := counter + 1;\nEND_IF;\n").arg(p);
        for (int v = 0; v < variablesPerPou; ++v) {
            auto variable = std::make_shared<Variable>();
            variable->name = QStringLiteral("var%1_%2").arg(p).arg(v);
            variable->type = v % 2 ? QStringLiteral("INT") : QStringLiteral("BOOL");
            variable->variableClass = QStringLiteral("VAR");
            variable->comment = QStringLiteral("variable %1 of POU %2").arg(v).arg(p);
            variable->initialValueText = QStringLiteral("0");
            pou->addVariable(variable, -1);
        }
        device->addPou(pou);
    }
    project->addDevice(device);
    project->users.addAdministratorUser();
    return project;
}

// The fields of the project file as the store writes them: each write of
// the stream is one field, a length followed by that many bytes being one
// text. The peer reads the same file along this list with a plain
// QDataStream into plain values, so it pays for the fields and nothing of
// the model (no objects, no indexes, no checks).
class FieldRecorder : public QIODevice
{
public:
    struct Field
    {
        int size;      // bytes of a number, or of a text's contents
        bool text;     // a length and its bytes
    };
    std::vector<Field> fields;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        writes.push_back({int(size), false});
        if (size == 4) {
            lengths.push_back(qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(data)));
        } else {
            lengths.push_back(0);
        }
        // A write of exactly the length just written is that text's body.
        const size_t n = writes.size();
        if (n >= 2 && writes[n - 2].size == 4 && !writes[n - 2].text && lengths[n - 2] == quint32(size)) {
            writes[n - 2] = {int(size), true};
            writes.pop_back();
            lengths.pop_back();
        }
        fields = writes;
        return size;
    }

private:
    std::vector<Field> writes;
    std::vector<quint32> lengths;
};

struct PlainFields
{
    std::vector<QString> texts;
    std::vector<QByteArray> blobs;
    std::vector<qint64> numbers;
};

bool readPlain(const QByteArray& bytes, const std::vector<FieldRecorder::Field>& fields, PlainFields& out)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    out.texts.reserve(fields.size());
    out.numbers.reserve(fields.size());
    for (const FieldRecorder::Field& field : fields) {
        if (field.text && field.size % 2 == 0) {
            QString text;
            in >> text;
            out.texts.push_back(std::move(text));
        } else if (field.text) {
            QByteArray blob;
            in >> blob;
            out.blobs.push_back(std::move(blob));
        } else if (field.size == 1) {
            qint8 v;
            in >> v;
            out.numbers.push_back(v);
        } else if (field.size == 2) {
            qint16 v;
            in >> v;
            out.numbers.push_back(v);
        } else if (field.size == 4) {
            qint32 v;
            in >> v;
            out.numbers.push_back(v);
        } else if (field.size == 8) {
            qint64 v;
            in >> v;
            out.numbers.push_back(v);
        } else {
            QByteArray raw(field.size, Qt::Uninitialized);
            in.readRawData(raw.data(), field.size);
            out.blobs.push_back(std::move(raw));
        }
    }
    return in.status() == QDataStream::Ok && in.atEnd();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double millis(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    ProjectMessages::setSink(std::make_shared<HeadlessMessageSink>());
    PasswordVerifier::setIterations(1000);
    const QStringList args = app.arguments();
    const int pous = args.size() > 1 ? args.at(1).toInt() : 1000;
    const int perPou = args.size() > 2 ? args.at(2).toInt() : 10;
    const int runs = std::max(1, args.size() > 3 ? args.at(3).toInt() : 5);

    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
    const QString directory = root.path() + QStringLiteral("/Bench");
    QDir().mkpath(directory);
    if (!store->newProject(directory, QStringLiteral("Bench")))
        return 1;
    const QString path = store->getProjectPath();
    store->setProjectInfo(generatedProject(pous, perPou), path, directory);

    // The file's fields, once.
    FieldRecorder recorder;
    recorder.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    store->serializeData(&recorder);
    recorder.close();

    std::vector<double> saves, opens, plainWrites, plainReads, peerOpens;
    bool peerOk = true;
    qint64 bytes = 0;
    QByteArray firstContent;
    bool identical = true;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        if (!store->saveProject())
            return 2;
        saves.push_back(millis(timer));

        timer.restart();
        if (!store->openProject(path))
            return 3;
        opens.push_back(millis(timer));

        // The peer of the open: the whole file read, its fields read with
        // a plain QDataStream into plain values.
        {
            QFile peerFile(path);
            timer.restart();
            peerFile.open(QIODevice::ReadOnly);
            PlainFields plainFields;
            peerOk = readPlain(peerFile.readAll(), recorder.fields, plainFields) && peerOk;
            peerOpens.push_back(millis(timer));
        }

        QFile file(path);
        file.open(QIODevice::ReadOnly);
        timer.restart();
        const QByteArray content = file.readAll();
        plainReads.push_back(millis(timer));
        bytes = content.size();
        // Every save of the re-opened project writes the very same bytes.
        if (run == 0)
            firstContent = content;
        else if (content != firstContent)
            identical = false;

        // The same bytes written plainly: a QSaveFile too, so both sides
        // pay for the rename and the sync to disk.
        const QString plainPath = root.path() + QStringLiteral("/plain.bin");
        timer.restart();
        QSaveFile plain(plainPath);
        plain.open(QIODevice::WriteOnly);
        plain.write(content);
        plain.commit();
        plainWrites.push_back(millis(timer));
    }

    const double save = median(saves), open = median(opens);
    const double write = std::max(median(plainWrites), 0.001), read = std::max(median(plainReads), 0.001);
    std::printf("project: %d POUs, %d variables, %lld bytes, %d runs (medians)\n", pous, pous * perPou,
                static_cast<long long>(bytes), runs);
    std::printf("save %.1f ms, plain write %.1f ms, ratio %.1f\n", save, write, save / write);
    std::printf("open %.1f ms, plain read %.1f ms, ratio %.1f\n", open, read, open / read);
    const double peer = std::max(median(peerOpens), 0.001);
    std::printf("open %.1f ms, plain QDataStream read of the same %zu fields %.1f ms%s, ratio %.2f\n", open,
                recorder.fields.size(), peer, peerOk ? "" : " (FIELDS OUT OF STEP)", open / peer);
    std::printf("saved files byte-identical across runs: %s\n", identical ? "yes" : "NO");
    return identical ? 0 : 4;
}
