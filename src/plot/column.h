#pragma once
// Column: a read-only sequence of doubles that an artist reads its coordinates from without copying
// them. Either the whole numbers 0, 1, 2, ... (no data), or every stride-th double starting at
// `data`, kept alive by `owner` (shared ownership of whatever holds the numbers).

#include <cstddef>
#include <memory>
#include <vector>

namespace plot {

struct Column {
    std::shared_ptr<const void> owner;
    const double* data = nullptr;
    std::ptrdiff_t stride = 1;

    double operator[](std::size_t i) const
    {
        return data ? data[static_cast<std::ptrdiff_t>(i) * stride] : static_cast<double>(i);
    }

    // 0, 1, 2, ...: the time-step axis of a walk.
    static Column indices() { return {}; }

    // A column that owns its values.
    static Column of(std::vector<double> values)
    {
        auto held = std::make_shared<const std::vector<double>>(std::move(values));
        return {held, held->data(), 1};
    }

    // A strided view into memory owned by `owner`.
    static Column view(std::shared_ptr<const void> owner, const double* first,
                       std::ptrdiff_t stride = 1)
    {
        return {std::move(owner), first, stride};
    }
};

}  // namespace plot
