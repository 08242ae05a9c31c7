#pragma once

namespace ZELEditor {

// Makes the editor's shipped resources (styles, language and block files,
// fold keywords) reachable under ":/resource/...". The library is static, so
// its compiled-in resources are registered explicitly; safe to call often.
void ensureEditorResources();

} // namespace ZELEditor
