// The running system's number conventions, as the session needs them.
#pragma once

namespace tessaron {

// The system's decimal separator: ',' where the system locale writes one, otherwise '.'.
// Read once at program start into Application::SetDecimalSeparator.
char SystemDecimalSeparator();

}  // namespace tessaron
