// Replacing a file's content so that it holds either all of its old content or all of the
// new one, even when the program is killed or the machine stops during the save.
#pragma once

#include <string>

namespace tessaron {

// Writes bytes beside path under a temporary name ("." + name + ".<16 hex digits>.tmp"),
// created with the target's permissions from the start, syncs it, renames it over path and
// syncs the folder. A symbolic link is followed, so the link survives. An existing character
// device (/dev/full, /dev/null) is written directly; a FIFO or any other kind is refused.
// Temporaries of the same pattern that nobody is writing any more (left by a killed save)
// are removed first. False with reason set on failure; the old content is then untouched.
bool ReplaceFileContent(const std::string& path, const std::string& bytes, std::string& reason);

// True when name is one of the temporaries ReplaceFileContent makes for target's file name.
bool IsTemporaryNameFor(const std::string& name, const std::string& targetFileName);

}  // namespace tessaron
