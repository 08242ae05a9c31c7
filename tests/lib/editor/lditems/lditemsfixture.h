#pragma once

// What the LD/FBD item tests share: the library entries handed to the
// library panel, a scene in each mode, a variable manager that records
// what the items ask, a project store holding one POU body, built drops
// and rendering an item to read its colours.

#include "basegraphicsscene.h"
#include "libmanagerviewer.h"
#include "project/storefixture.h"
#include "variablemanager.h"

#include <QGraphicsSceneDragDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QWidget>

#include <memory>

namespace LdItemsFixture {

using LibFuncDetailsData = LibManager::LibFuncDetailsData;
using LibTypeData = LibManager::LibTypeData;

inline LibFuncDetailsData pin(const QString& declare, const QString& name, const QString& type,
                              const QString& attribute = QStringLiteral("none"))
{
    return LibFuncDetailsData(declare, QString(), name, type, attribute);
}

inline LibTypeData entry(const QString& kind, const QString& name, const QVector<LibFuncDetailsData>& pins)
{
    LibTypeData data;
    data.funcType = kind;
    data.funcName = name;
    data.funcDetailsData = pins;
    return data;
}

inline QVector<LibTypeData> libraryEntries()
{
    const QString in = QStringLiteral("Input"), out = QStringLiteral("Output");
    return {
        entry(QStringLiteral("functionblock"), QStringLiteral("TON"),
              {pin(in, "IN", "BOOL"), pin(in, "PT", "TIME"), pin(out, "Q", "BOOL"), pin(out, "ET", "TIME")}),
        entry(QStringLiteral("function"), QStringLiteral("ADD"),
              {pin(in, "EN", "BOOL"), pin(in, "IN1", "INT/DINT/REAL"), pin(in, "IN2", "INT/DINT/REAL"),
               pin(out, "ENO", "BOOL"), pin(out, "OUT", "INT/DINT/REAL")}),
        entry(QStringLiteral("function"), QStringLiteral("INT_TO_REAL"),
              {pin(in, "EN", "BOOL"), pin(in, "IN", "INT"), pin(out, "ENO", "BOOL"), pin(out, "OUT", "REAL")}),
        entry(QStringLiteral("function"), QStringLiteral("???_TO_???"),
              {pin(in, "IN", "BOOL/INT/DINT/REAL/TIME/DT/DATE_AND_TIME/CONSTANT", "ConversionInput"),
               pin(out, "OUT", "BOOL/INT/DINT/REAL/TIME/DATE_AND_TIME", "ConversionOutput")}),
    };
}

// Answers the items' online look-ups from values the test holds, and
// records every look-up made.
class RecordingVariableManager : public ZELEditor::VariableManager
{
public:
    QString getCurrentVarValue(const QString& instance, const QString& name) override
    {
        currentAsked.append(name);
        return m_current.value(valueKey(instance, name));
    }
    std::pair<QString, int> getVarPreparedValue(const QString& instance, const QString& key) const override
    {
        preparedAsked.append(key);
        return {m_prepared.value(valueKey(instance, key)), 0};
    }
    void setCurrentVarValue(const QString& instance, const QString& name, const QString& value)
    {
        m_current.insert(valueKey(instance, name), value);
    }
    // Hides the manager's own, which hands the value to the debugger.
    void setVarPreparedValue(const QString& instance, const QString& name, const QString& value, int = 0,
                             bool = false)
    {
        m_prepared.insert(valueKey(instance, name), value);
    }
    mutable QStringList currentAsked;
    mutable QStringList preparedAsked;

private:
    static QString valueKey(const QString& instance, const QString& name)
    {
        if (name.startsWith(QLatin1String("CONFIG__"), Qt::CaseInsensitive))
            return QStringLiteral("CONFIG.") + name.toUpper();
        return instance.toUpper() + QLatin1Char('.') + name.toUpper();
    }
    QHash<QString, QString> m_current;
    QHash<QString, QString> m_prepared;
};

const QString DeviceName = QStringLiteral("PLC1");
const QString PouName = QStringLiteral("Prg");

// A scene of the POU "Prg" of "PLC1"; online when `instName` is set.
struct SceneFixture
{
    explicit SceneFixture(int lanType = ZELEditor::BaseGraphicsScene::LD, const QString& instName = QString(),
                          bool refactor = false)
    {
        LibManager::LibType group;
        group.libTypeName = QStringLiteral("Test library");
        group.libTypeData = libraryEntries();
        library.getManager()->addUserDIYLib(group);
        scene = std::make_unique<ZELEditor::BaseGraphicsScene>(nullptr, &variables, 0, DeviceName, PouName, QString(),
                                                               std::list<std::shared_ptr<ZELStudio::LDParagraph>>(),
                                                               &library, lanType, instName, refactor);
        scene->addSection(-1);
    }
    ZELEditor::Section* section() const { return scene->getListSection().first(); }

    ZELLibManage::LibManagerViewer library;
    RecordingVariableManager variables;
    std::unique_ptr<ZELEditor::BaseGraphicsScene> scene;
};

// A fresh store project with the POU "Prg" and one empty network.
inline std::shared_ptr<ZELStudio::LDParagraph> freshBody()
{
    using namespace StoreFixture;
    freshProject({DeviceName});
    store()->addPou(DeviceName, named<ZELStudio::Pou>(PouName), {});
    auto network = std::make_shared<ZELStudio::LDParagraph>();
    store()->addParagraphByLD(DeviceName, PouName, network, QString());
    return network;
}

// A drop of `name` (the format's data) and `text` (the plain text), as
// the palette, the library tree or the variable table make it.
struct Drop
{
    Drop(const QString& name, const QString& text, bool fromThisProgram = true)
        : event(QEvent::GraphicsSceneDrop)
    {
        QByteArray bytes = name.toUtf8();
        bytes.append('\0');
        bytes.append("trailing row data");
        mime.setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), bytes);
        mime.setText(text);
        event.setMimeData(&mime);
        event.setSource(fromThisProgram ? &source : nullptr);
        event.setProposedAction(Qt::CopyAction);
    }
    QMimeData mime;
    QWidget source;
    QGraphicsSceneDragDropEvent event;
};

// The item drawn alone on white (scene coordinates of its bounds, scale 1).
inline QImage render(QGraphicsItem* item, const QRectF& area)
{
    QImage image(area.size().toSize() + QSize(2, 2), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(-area.topLeft() + QPointF(1, 1));
    painter.setTransform(item->sceneTransform(), true);
    QStyleOptionGraphicsItem option;
    item->paint(&painter, &option, nullptr);
    painter.end();
    return image;
}

inline int countColor(const QImage& image, const QColor& color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() == color.rgb())
                ++count;
        }
    }
    return count;
}

} // namespace LdItemsFixture
