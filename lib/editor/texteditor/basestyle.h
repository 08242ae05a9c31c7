#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QTextCharFormat>

namespace ZELEditor {

// A style scheme: style names ("Keyword", "Comment", "Margin", ...) mapped
// to character formats. Every code editor, its margin and its highlighter
// ask the scheme by name whenever they paint. One process-wide scheme,
// sm_style, is filled by the first shipped scheme that loads in a run.
class BaseStyle : public QObject
{
    Q_OBJECT
public:
    explicit BaseStyle(QObject* parent = nullptr);

    // Reads a scheme from XML text. Entries are added to (and replace) those
    // already held; they are kept even when the text breaks off. Returns
    // whether the text was read to its end without error.
    bool loadAll(const QString& xml);
    // False for an empty path or a file that cannot be read.
    bool loadFromFile(const QString& path);

    // The shared scheme, loaded from the named resource unless a scheme is
    // already loaded (then the argument does not matter).
    static BaseStyle* defaultStyle();
    static BaseStyle* blueStyle();
    static BaseStyle* blackStyle();
    // The scheme of a visual style id (0 default, 1 blue, 2 black). Any
    // other id falls back to the default scheme, so that editors never run
    // without one.
    static BaseStyle* styleForUiType(int uiStyleType);

    // A copy of the stored format; empty when the scheme is not loaded or
    // the name (case-sensitive) is not there.
    QTextCharFormat getTextFormat(const QString& name) const;
    bool isLoaded() const { return m_loaded; }
    QString styleName() const { return m_name; }

    static BaseStyle sm_style;

private:
    static BaseStyle* loadShipped(const QString& resource);

    QString m_name;
    QHash<QString, QTextCharFormat> m_formats;
    bool m_loaded = false;
};

} // namespace ZELEditor
