#include "sim/zeroed_block.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <utility>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#define QUORVANE_HAS_MMAN 1
#else
#define QUORVANE_HAS_MMAN 0
#endif

namespace sim {

namespace {

#if QUORVANE_HAS_MMAN
// The transparent huge page size on x86-64 and most arm64 kernels; a mapping aligned to it lets
// the kernel back every 2 MiB of the block by one page.
constexpr std::size_t huge_page_bytes = std::size_t{2} << 20;

// A private anonymous mapping of `bytes` (a multiple of huge_page_bytes) that starts on a huge
// page boundary: map one huge page more than needed, then give back the ends around the aligned
// middle. Throws std::bad_alloc when the system refuses.
void* map_aligned(std::size_t bytes)
{
    const std::size_t reserved = bytes + huge_page_bytes;
    void* raw = mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + huge_page_bytes - 1) & ~(huge_page_bytes - 1);
    const std::size_t head = aligned - start;
    const std::size_t tail = reserved - head - bytes;
    // Unmapping whole pages of our own mapping cannot fail short of a kernel fault; should it,
    // those pages merely stay reserved and untouched.
    if (head > 0)
        munmap(raw, head);
    if (tail > 0)
        munmap(reinterpret_cast<void*>(aligned + bytes), tail);
    void* block = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
    madvise(block, bytes, MADV_HUGEPAGE); // only a hint: 4 KiB pages still work without it
#endif
    return block;
}
#endif

} // namespace

ZeroedBlock::ZeroedBlock(std::size_t count)
{
    if (count == 0)
        return;
    if (count > std::numeric_limits<std::size_t>::max() / sizeof(double))
        throw std::bad_alloc();
    const std::size_t bytes = count * sizeof(double);
#if QUORVANE_HAS_MMAN
    if (bytes >= mapping_threshold_bytes) {
        // Whole huge pages, with room for the alignment slack, must still fit in a size_t.
        if (bytes > std::numeric_limits<std::size_t>::max() - 2 * huge_page_bytes)
            throw std::bad_alloc();
        const std::size_t mapped = (bytes + huge_page_bytes - 1) & ~(huge_page_bytes - 1);
        data_ = static_cast<double*>(map_aligned(mapped));
        mapped_bytes_ = mapped;
        size_ = count;
        return;
    }
#endif
    heap_ = std::make_unique<double[]>(count); // value-initialised: all zero
    data_ = heap_.get();
    size_ = count;
}

ZeroedBlock::~ZeroedBlock()
{
    release();
}

ZeroedBlock::ZeroedBlock(ZeroedBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      mapped_bytes_(std::exchange(other.mapped_bytes_, 0)), heap_(std::move(other.heap_))
{
}

ZeroedBlock& ZeroedBlock::operator=(ZeroedBlock&& other) noexcept
{
    if (this != &other) {
        release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapped_bytes_ = std::exchange(other.mapped_bytes_, 0);
        heap_ = std::move(other.heap_);
    }
    return *this;
}

void ZeroedBlock::release() noexcept
{
#if QUORVANE_HAS_MMAN
    if (mapped_bytes_ > 0)
        munmap(data_, mapped_bytes_);
#endif
    heap_.reset();
    data_ = nullptr;
    size_ = 0;
    mapped_bytes_ = 0;
}

} // namespace sim
