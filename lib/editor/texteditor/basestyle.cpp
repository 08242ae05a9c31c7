#include "basestyle.h"

#include "editorresources.h"

#include <QColor>
#include <QDebug>
#include <QFile>
#include <QXmlStreamReader>

namespace ZELEditor {

BaseStyle BaseStyle::sm_style;

namespace {

// Text of a file's bytes as UTF-8, cut at the first NUL byte.
QString textUpToNul(const QByteArray& bytes)
{
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
}

QTextCharFormat::UnderlineStyle underlineFromName(const QString& name)
{
    static const QHash<QString, QTextCharFormat::UnderlineStyle> names = {
        {"SingleUnderline", QTextCharFormat::SingleUnderline},
        {"DashUnderline", QTextCharFormat::DashUnderline},
        {"DotLine", QTextCharFormat::DotLine},
        {"DashDotLine", QTextCharFormat::DashDotLine},
        {"DashDotDotLine", QTextCharFormat::DashDotDotLine},
        {"WaveUnderline", QTextCharFormat::WaveUnderline},
        {"SpellCheckUnderline", QTextCharFormat::SpellCheckUnderline},
    };
    const auto it = names.constFind(name);
    if (it != names.constEnd())
        return it.value();
    qDebug() << "Unknown underline value " << name;
    return QTextCharFormat::NoUnderline;
}

QColor colorOf(const QStringRef& text)
{
    QColor color;
    color.setNamedColor(text.toString());
    return color;
}

} // namespace

BaseStyle::BaseStyle(QObject* parent) : QObject(parent) {}

bool BaseStyle::loadAll(const QString& xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attrs = reader.attributes();
        if (reader.name() == QLatin1String("style-scheme")) {
            if (attrs.hasAttribute("name"))
                m_name = attrs.value("name").toString();
        } else if (reader.name() == QLatin1String("style")) {
            QTextCharFormat format;
            if (attrs.hasAttribute("background"))
                format.setBackground(QBrush(colorOf(attrs.value("background"))));
            if (attrs.hasAttribute("foreground"))
                format.setForeground(QBrush(colorOf(attrs.value("foreground"))));
            if (attrs.hasAttribute("bold") && attrs.value("bold") == QLatin1String("true"))
                format.setFontWeight(QFont::Bold);
            if (attrs.hasAttribute("italic") && attrs.value("italic") == QLatin1String("true"))
                format.setFontItalic(true);
            if (attrs.hasAttribute("underlineStyle"))
                format.setUnderlineStyle(underlineFromName(attrs.value("underlineStyle").toString()));
            if (attrs.hasAttribute("underlineColor"))
                format.setUnderlineColor(colorOf(attrs.value("underlineColor")));
            m_formats.insert(attrs.value("name").toString(), format);
        }
    }
    m_loaded = !reader.hasError();
    return m_loaded;
}

bool BaseStyle::loadFromFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return loadAll(textUpToNul(file.readAll()));
}

BaseStyle* BaseStyle::loadShipped(const QString& resource)
{
    if (sm_style.isLoaded())
        return &sm_style;
    ensureEditorResources();
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return &sm_style;
    if (!sm_style.loadAll(textUpToNul(file.readAll())))
        qDebug() << "Can't load default style.";
    file.close();
    return &sm_style;
}

BaseStyle* BaseStyle::defaultStyle()
{
    return loadShipped(QStringLiteral(":/resource/style/default_style.xml"));
}

BaseStyle* BaseStyle::blueStyle()
{
    return loadShipped(QStringLiteral(":/resource/style/blue_style.xml"));
}

BaseStyle* BaseStyle::blackStyle()
{
    return loadShipped(QStringLiteral(":/resource/style/black_style.xml"));
}

BaseStyle* BaseStyle::styleForUiType(int uiStyleType)
{
    switch (uiStyleType) {
    case 1:
        return blueStyle();
    case 2:
        return blackStyle();
    default:
        // 0, and any id a user may have typed into the settings file.
        return defaultStyle();
    }
}

QTextCharFormat BaseStyle::getTextFormat(const QString& name) const
{
    if (!m_loaded)
        return QTextCharFormat();
    return m_formats.value(name);
}

} // namespace ZELEditor
