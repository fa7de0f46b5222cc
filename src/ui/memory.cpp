/*
 * Reads MemAvailable from /proc/meminfo and turns byte counts into short text scaled in powers of
 * 1024.
 */
#include "ui/memory.h"

#include <fstream>
#include <string>

namespace ui {

std::optional<std::uint64_t> available_memory_bytes()
{
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    std::uint64_t kib = 0;
    std::string unit;
    // Each read takes a key, a number and a unit, with the number in KiB, so "MemAvailable: 2048
    // kB" gives 2097152 bytes. If the file cannot be opened, the loop never runs and the result is
    // nullopt.
    while (meminfo >> key >> kib >> unit) {
        if (key == "MemAvailable:")
            return kib * 1024;
    }
    return std::nullopt;
}

QString byte_text(std::uint64_t bytes)
{
    static const char* const units[] = {"bytes", "KB", "MB", "GB", "TB", "PB", "EB"};
    double value = static_cast<double>(bytes);
    int unit = 0;
    while (value >= 1024.0 && unit < 6) {
        value /= 1024.0;
        ++unit;
    }
    if (unit == 0)
        return QStringLiteral("%1 bytes").arg(bytes);
    // Sizes under 10 units keep one decimal and larger ones keep none: 1536 bytes gives "1.5 KB",
    // and 524288000 bytes gives "500 MB".
    return QStringLiteral("%1 %2").arg(value, 0, 'f', value < 10 ? 1 : 0).arg(units[unit]);
}

}  // namespace ui
