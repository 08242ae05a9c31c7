#pragma once

// The right pane of the description tool: the current node's page above
// the XML text of its device description. The XML view enters the
// splitter the first time a node is shown.

#include <QSplitter>
#include <QString>

namespace ZELCONFIG {

struct DragNodeStruct;
class SectionCodeEditor;

class DisplayWidget : public QSplitter
{
    Q_OBJECT
public:
    explicit DisplayWidget(QWidget* parent = nullptr);
    ~DisplayWidget() override;

    // The text of a file, UTF-8 up to the first NUL; empty when it cannot be
    // read. A relative path is taken below the program's directory; an
    // absolute one as it is.
    QString loadCode(QString path);
    SectionCodeEditor* codeView() const { return m_codeView; }

public slots:
    void showProjectItem(DragNodeStruct& nodeInfo);

private:
    SectionCodeEditor* m_codeView = nullptr;
};

} // namespace ZELCONFIG
