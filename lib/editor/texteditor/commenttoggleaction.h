#pragma once

class QAction;

namespace ZELEditor {

// The program-wide "toggle block comment" action, menu action id 76 with the
// shortcut entry "toggleCommentSelection" (Ctrl+/). The action registered
// under 76 is used when there is one; otherwise one is made and registered,
// so that the focused code editor's comment toggle is always reachable.
// Null before the application object exists.
QAction* commentToggleAction();

} // namespace ZELEditor
