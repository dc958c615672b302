// Starting the readings outlet for a run, the same for the desktop program and headless: the
// database the settings name (or --db), the password from its file, the lines told through
// `report` on the main thread, and settings that cannot work told once.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/application.h"
#include "transfer/database/database_outlet.h"

namespace tessaron {

struct DatabaseStartPorts {
    std::function<void(const std::string& line)> Report;
    std::function<void(const std::string& line)> ReportAtEnd;  // null: Report
    std::function<void(const std::string& state)> StateChanged;
};

// Null: no database set, or one that cannot work. `topic` is the data-exchange topic.
std::unique_ptr<DatabaseOutlet> StartDatabase(Application& app, const std::string& urlOverride,
                                              const std::string& topic, const DatabaseStartPorts& ports);

}  // namespace tessaron
