// The toolkit's own warnings ("QStandardPaths: ...", "qt.qpa.xcb: ...") on stderr in the
// program's format: led by "tessaron: ", and in the journal by their syslog priority.
#pragma once

namespace tessaron {

void InstallQtMessageLog();

}  // namespace tessaron
