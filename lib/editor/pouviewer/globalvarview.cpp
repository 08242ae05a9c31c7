#include "globalvarview.h"

#include "iectables.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "variablelists.h"

#include <QSet>

namespace ZELEditor {

namespace {

QString externalText(const QString& device, const QString& exceptType)
{
    const auto lists = ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance()->getGlobalVariables(device);
    QString text;
    QString section;
    for (auto list = lists.cbegin(); list != lists.cend(); ++list) {
        for (const auto& variable : list.value()) {
            if (!variable || (!exceptType.isEmpty() && variable->type.compare(exceptType, Qt::CaseInsensitive) == 0))
                continue;
            const QString header = variable->attributeText.contains(QLatin1String("CONSTANT"))
                ? QStringLiteral("VAR_EXTERNAL CONSTANT")
                : QStringLiteral("VAR_EXTERNAL");
            if (header != section) {
                if (!section.isEmpty())
                    text += QStringLiteral("END_VAR\n");
                text += header + QLatin1Char('\n');
                section = header;
            }
            text += QStringLiteral("    ") + list.key() + QLatin1Char('.') + variable->name + QStringLiteral(" : ")
                + variable->type + QStringLiteral(";\n");
        }
    }
    if (!section.isEmpty())
        text += QStringLiteral("END_VAR\n");
    return text;
}

void raiseAlignment(std::shared_ptr<ZELStudio::CustomDataTypeList> type, int& alignment, const QString& device,
                    QSet<QString>& path)
{
    if (!type || path.contains(type->name.toUpper()))
        return;
    path.insert(type->name.toUpper());
    static const QSet<QString> four{"DINT", "LINT", "UDINT", "ULINT", "DWORD", "LWORD", "REAL",
                                    "LREAL", "TIME", "LTIME", "TOD", "TIME_OF_DAY", "DATE", "DT",
                                    "DATE_AND_TIME"};
    static const QSet<QString> two{"INT", "UINT", "WORD"};
    auto* store = ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance();
    for (const auto& member : type->variables) {
        if (!member)
            continue;
        const QString memberType = member->dimensions.empty() ? member->type : member->arrayBaseType;
        if (const auto nested = store->getCustomDataType(device, memberType)) {
            if (nested->customDataType == ZELStudio::CustomStructType)
                raiseAlignment(nested, alignment, device, path);
            else
                alignment = qMax(alignment, 4);
            continue;
        }
        const QString upper = memberType.toUpper();
        if (four.contains(upper))
            alignment = qMax(alignment, 4);
        else if (two.contains(upper))
            alignment = qMax(alignment, 2);
    }
    path.remove(type->name.toUpper());
}

} // namespace

QString GlobalVarView::getIecCode(const QString& device, QStringList&, bool, unsigned int)
{
    return externalText(device, QString());
}

QString GlobalVarView::getIecCodeForFB(const QString& pou, const QString& device, QStringList&, bool, unsigned int)
{
    return externalText(device, pou);
}

int GlobalVarView::handleAddress(const QString& address)
{
    if (address.isEmpty())
        return 0;
    int start = 0;
    if (address.size() >= 2) {
        for (int i = 1; i < address.size(); ++i) {
            if (address.at(i).isDigit()) {
                start = i;
                break;
            }
        }
    }
    int end = address.indexOf(QLatin1Char('.'), start);
    if (end < 0)
        end = address.size();
    const int number = address.mid(start, end - start).toInt();
    const QChar size = address.size() >= 2 ? address.at(1) : QChar();
    if (size == QLatin1Char('W'))
        return number * 2;
    if (size == QLatin1Char('D'))
        return number * 4;
    if (size == QLatin1Char('L'))
        return number * 8;
    return number;
}

void GlobalVarView::parseStructType(std::shared_ptr<ZELStudio::CustomDataTypeList> type, int& alignment,
                                    const QString& device)
{
    QSet<QString> path;
    raiseAlignment(type, alignment, device, path);
}

} // namespace ZELEditor
