#pragma once

#include <QObject>

namespace ZELEditor {

// A comment object of a network; it carries nothing of its own.
class CommentItem : public QObject
{
    Q_OBJECT
};

} // namespace ZELEditor
