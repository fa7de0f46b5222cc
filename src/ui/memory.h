#pragma once
// What the machine can give a run: the memory available now, and sizes in words a user reads.

#include <cstdint>
#include <optional>

#include <QString>

namespace ui {

// Memory the system could hand out now without swapping (MemAvailable), or nothing if unknown.
std::optional<std::uint64_t> available_memory_bytes();

// "512 MB", "8.0 GB", ... in powers of 1024.
QString byte_text(std::uint64_t bytes);

}  // namespace ui
